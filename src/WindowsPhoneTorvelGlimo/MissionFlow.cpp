/*
 * Carries lives and doors between the game data and the decor around a mission: Begin hands them
 * over before play is prepared and the sound starts, and Keep writes them back.
 */
#include "WindowsPhoneTorvelGlimo/MissionFlow.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"

namespace WindowsPhoneTorvelGlimo {

void MissionFlow::NoteVisit(GameData& gameData, int mission)
{
    // The main map leaves the last world as it was, for Begin to pass to MainSwitchInitialize.
    if (mission != kMainMapMission) {
        gameData.setLastWorldProperty(WorldOfMission(mission));
    }
}

void MissionFlow::Begin(Decor& decor, GameData& gameData, int mission)
{
    decor.LoadImages();
    decor.SetMission(mission);
    decor.SetNbVies(gameData.getNbViesProperty());
    decor.InitializeDoors(&gameData);
    decor.AdaptDoors(false);
    decor.MainSwitchInitialize(gameData.getLastWorldProperty());
    decor.PlayPrepare(false);
    decor.StartSound();
}

void MissionFlow::Keep(Decor& decor, GameData& gameData)
{
    gameData.setNbViesProperty(decor.GetNbVies());
    decor.MemorizeDoors(&gameData);
}

} // namespace WindowsPhoneTorvelGlimo
