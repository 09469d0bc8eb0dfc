#include "SampleProgress.h"

#include <algorithm>
#include <array>

namespace Preview {

using WindowsPhoneTorvelGlimo::GameData;

namespace {

// Door bytes from this one on are the main gates.
constexpr int FirstMainDoor = 180;

void OpenDoors(GameData& gameData, int gamer, int lives, int mainDoors, int secondaryDoors)
{
    gameData.setSelectedGamerProperty(gamer);
    // Starts at all zeros, so only the two filled runs are open. For 3 and 11 these are bytes 180
    // to 182 and 0 to 10; secondaryDoors must stay within 180 to keep the runs apart.
    std::array<int, GameData::DoorsLength> doors{};
    std::fill_n(doors.begin(), secondaryDoors, 1);
    std::fill_n(doors.begin() + FirstMainDoor, mainDoors, 1);
    gameData.SetDoors(doors.data());
    gameData.setNbViesProperty(lives);
}

} // namespace

void FillSampleProgress(GameData& gameData)
{
    // Player 0 is filled last so that it remains the selected one.
    OpenDoors(gameData, 1, 3, 1, 4);
    OpenDoors(gameData, 0, 7, 3, 11);
    gameData.setAutoZoomProperty(false);
    gameData.setAccelActiveProperty(true);
    gameData.setAccelSensitivityProperty(0.65);
}

} // namespace Preview
