// Starting, resuming and leaving missions, and what a mission's end keeps.

#include "WindowsPhoneTorvelGlimo/Game1.h"

#include "WindowsPhoneTorvelGlimo/MissionFlow.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;
using Cheat = Tables::CheatCodes;

void Game1::StartMission(int newMission)
{
    // Whatever mission starts, a won one's moment is over.
    winMomentMission = 0;
    mission = newMission;
    MissionFlow::NoteVisit(gameData, mission);
    decor.Read(0, mission, false);
    MissionFlow::Begin(decor, gameData, mission);
    inputPad.StartMission(mission);
}

// Picks up the mission that CurrentRead loaded during the Wait phase. The -2 skips both the
// fade-out and StartMission, so decor keeps its state and supplies the number. SetPhase stops the
// sound, so StartSound has to come after it.
void Game1::ContinueMission()
{
    SetPhase(Def::Phase::Play, -2);
    mission = decor.GetMission();
    MissionFlow::NoteVisit(gameData, mission);
    decor.LoadImages();
    decor.StartSound();
    inputPad.StartMission(mission);
}

void Game1::MissionBack()
{
    if (mission == kMainMapMission) {
        SetPhase(Def::Phase::Init);
        return;
    }
    // The final mission belongs to no world: its parent is the main map, not a
    // hub 190 that does not exist.
    const bool inAWorld = !IsHubMission(mission) && mission != kFinalMission;
    SetPhase(Def::Phase::Play, inAWorld ? HubOfMission(mission) : kMainMapMission);
}

void Game1::MemorizeGamerProgress()
{
    XELO::Logger::Debug("Game1::MemorizeGamerProgress begin mission=" + std::to_string(mission) +
                            " nbVies=" + std::to_string(decor.GetNbVies()),
                        XELO::LogCategory::APPLICATION);
    // Keep has to come before Write, which saves the block as it stands at that moment.
    MissionFlow::Keep(decor, gameData);
    gameData.Write();
    XELO::Logger::Debug("Game1::MemorizeGamerProgress end mission=" + std::to_string(mission),
                        XELO::LogCategory::APPLICATION);
}

// Most codes act on decor, Cheat5 on the save block. Cheat6 has no case, so pressing it does
// nothing.
void Game1::CheatAction(Glyph glyph)
{
    const auto world = [this](Cheat code) { decor.CheatAction(static_cast<int>(code)); };
    switch (glyph) {
    case Glyph::Cheat1:
        world(Cheat::OpenDoors);
        break;
    case Glyph::Cheat2:
        world(Cheat::SuperGlimo);
        break;
    case Glyph::Cheat3:
        world(Cheat::ShowSecret);
        break;
    case Glyph::Cheat4:
        world(Cheat::LayEgg);
        break;
    case Glyph::Cheat5:
        // Kept in memory only; the next write of the block saves it.
        gameData.Reset();
        break;
    case Glyph::Cheat7:
        world(Cheat::CleanAll);
        break;
    case Glyph::Cheat8:
        world(Cheat::AllTreasure);
        break;
    case Glyph::Cheat9:
        world(Cheat::EndGoal);
        break;
    default:
        break;
    }
}

} // namespace WindowsPhoneTorvelGlimo
