// The whole game played from a new player to the end, world by world, through
// the game's own mission start and progress keeping, with the scripts stored
// beside the missions.
#include "Progression.h"

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "XELO/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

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
    EXPECT_EQ(game.Steps().back().mission, 199) << Trail(game);
    EXPECT_EQ(game.LastTerm(), -2) << "the game is not finished\n" << Trail(game);
    EXPECT_GT(lives, 0);
}

// A place with no script, a script that stops short and one that leads
// elsewhere each stop the game with the mission and the script named.
TEST(Progression, NamesTheMissionAndScriptWhereTheGameCannotGoOn)
{
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("torvel_progression_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(kWorlds + "/world001.txt", dir / "world001.txt",
                               std::filesystem::copy_options::overwrite_existing);
    const struct {
        const char* script; // world001.door1.solution; nullptr: none
        const char* message;
    } cases[] = {
        {nullptr, "mission 1 (world001.door1.solution): there is no script"},
        {"# expect: term=10\n10 0 0\n", "mission 1 (world001.door1.solution): the script ends after 10 steps with "
                                        "the mission still running"},
        {"# expect: term=20\n6 1 0\n60 1 0\n",
         "mission 1 (world001.door1.solution): the door script should lead to term=20 but ended with term=10"},
        // The door leads on, but to a hub that has no world file here.
        {"# expect: term=10\n6 1 0\n60 1 0\n", "mission 10 (world010.door1.solution): the mission has no world file"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir / "world001.door1.solution");
        if (c.script) {
            std::ofstream(dir / "world001.door1.solution") << c.script;
        }
        Replay::Progression game(dir.string(), dir.string(), 0);
        try {
            game.Play(12);
            ADD_FAILURE() << c.message << ": the game went on";
        } catch (const Replay::Progression::Stuck& stuck) {
            EXPECT_NE(std::string(stuck.what()).find(c.message), std::string::npos) << stuck.what();
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
