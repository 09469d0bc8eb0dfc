// A progress file of any bytes is read as the game reads it at start; every
// player's summary and settings are then asked for, as the menus do.
#include "FuzzSupport.h"

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using WindowsPhoneTorvelGlimo::GameData;
    TorvelFuzz::PutPlayerFile(WindowsPhoneTorvelGlimo::Worlds::getGameDataFilenameProperty(), data, size);
    GameData gameData;
    gameData.Read();
    std::size_t seen = 0;
    int doors[GameData::DoorsLength];
    for (int gamer = 0; gamer < GameData::MaxGamer; gamer++) {
        int nbVies = 0;
        int mainDoors = 0;
        int secondaryDoors = 0;
        gameData.GetGamerInfo(gamer, nbVies, mainDoors, secondaryDoors);
        gameData.setSelectedGamerProperty(gamer);
        gameData.GetDoors(doors);
        seen += static_cast<std::size_t>(nbVies + mainDoors + secondaryDoors + doors[0] +
                                         gameData.getNbViesProperty() + gameData.getLastWorldProperty());
    }
    seen += gameData.getSoundsProperty() + gameData.getJumpRightProperty() + gameData.getAutoZoomProperty() +
            gameData.getAccelActiveProperty();
    volatile double sensitivity = gameData.getAccelSensitivityProperty();
    (void)sensitivity;
    volatile std::size_t sink = seen;
    (void)sink;
    return 0;
}
