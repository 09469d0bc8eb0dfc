// The whole game played from a new player to the end, world by world, through
// the game's own mission start and progress keeping, with the scripts stored
// beside the missions.
#include "Progression.h"

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "XELO/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kWorlds = TORVEL_CONTENT_DIR "/../worlds";
const std::string kScripts = TORVEL_SOURCE_DIR "/content/missions";

// TORVEL_PROGRESSION_WORLDS=N stops after world N's key, for looking into a
// world while later ones are still being built; the registered test plays all.
int WorldsToPlay()
{
    const char* worlds = std::getenv("TORVEL_PROGRESSION_WORLDS");
    return worlds ? std::atoi(worlds) : 12;
}

std::string Trail(const Replay::Progression& game)
{
    std::string trail;
    for (const auto& step : game.Steps()) {
        trail += "  " + step.script + " -> term=" + std::to_string(step.term) + "\n";
    }
    return trail;
}

TEST(Progression, ANewPlayerWinsEveryWorldAndTheFinalMission)
{
    // The world's debug lines of some ninety missions would drown the report.
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
    const int worlds = WorldsToPlay();
    Replay::Progression game(kWorlds, kScripts, 0);
    try {
        game.Play(worlds);
    } catch (const Replay::Progression::Stuck& stuck) {
        FAIL() << stuck.what() << "\nplayed so far:\n" << Trail(game);
    }
    int lives = 0;
    int mainGates = 0;
    int secondaryGates = 0;
    game.Player().GetGamerInfo(0, lives, mainGates, secondaryGates);
    if (worlds < 12) {
        EXPECT_EQ(mainGates, worlds) << Trail(game);
        return;
    }
    EXPECT_EQ(mainGates, 12) << Trail(game);
    EXPECT_EQ(secondaryGates, 52) << Trail(game);
    EXPECT_EQ(game.LastTerm(), -2) << "the game is not finished\n" << Trail(game);
    EXPECT_GT(lives, 0);
}

} // namespace
