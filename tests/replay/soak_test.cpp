// Every generated mission played for a few thousand frames by a restless random
// player: no crash, no fault hidden by the guarded step, and the hero never
// leaves the world except by the fall that ends the mission.

#include "PlayerSetup.h"
#include "RandomPlayer.h"
#include "Session.h"
#include "WorldFile.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;

constexpr int SoakSteps = 5000;

// The missions are listed from their sources, so that a world the build failed
// to generate fails here instead of being skipped.
std::vector<int> GeneratedMissions()
{
    std::vector<int> missions;
    for (const auto& entry : std::filesystem::directory_iterator(TORVEL_SOURCE_DIR "/content/missions")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".mission" && stem.rfind("world", 0) == 0) {
            missions.push_back(std::stoi(stem.substr(5)));
        }
    }
    std::sort(missions.begin(), missions.end());
    return missions;
}

std::string WorldPath(int mission)
{
    return std::string(TORVEL_CONTENT_DIR "/../") + WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, mission);
}

// The hero's 60 x 60 icon overlaps the world, or he is falling out of its bottom
// without the controls (the fall that ends the mission).
::testing::AssertionResult InsideTheWorld(const Decor& d)
{
    const int width = d.m_dimDecor.X != 0 ? WindowsPhoneTorvelGlimo::kWorldPixelsX : Def::LXIMAGE;
    const int height = d.m_dimDecor.Y != 0 ? WindowsPhoneTorvelGlimo::kWorldPixelsY : Def::LYIMAGE;
    const WindowsPhoneTorvelGlimo::TinyPoint p = d.m_glimoPos;
    const bool inX = p.X + 60 > 0 && p.X < width;
    const bool inY = p.Y + 60 > 0 && p.Y < height;
    const bool fallingOut = !d.m_glimoFocus && p.Y >= height && inX;
    if ((inX && inY) || fallingOut) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the hero is at (" << p.X << ", " << p.Y << "), action "
                                         << d.m_glimoAction << ", in a world of " << width << " x " << height;
}

class MissionSoak : public ::testing::TestWithParam<int> {};

TEST_P(MissionSoak, RandomPlayHoldsTogether)
{
    const int mission = GetParam();
    const WindowsPhoneTorvelGlimo::Worlds::Lines world = Replay::ReadWorldFile(WorldPath(mission));
    Replay::RandomPlayer player(static_cast<std::uint32_t>(mission));
    Replay::Session session(static_cast<std::uint32_t>(mission) * 7919u);
    const WindowsPhoneTorvelGlimo::GameData newPlayer = Replay::NewPlayer({}, 3, 1);
    session.Start(world, mission, newPlayer);
    int ends = 0;
    for (int step = 0; step < SoakSteps; step++) {
        session.Step(player.Next());
        const Decor& d = session.World();
        ASSERT_EQ(d.getDiscardedStepsProperty(), 0) << "step " << step << " ended in an exception";
        ASSERT_TRUE(InsideTheWorld(d)) << "step " << step;
        if (session.Ended()) {
            // The game would start another mission here; the soak starts this one again.
            ends++;
            session.Start(world, mission, newPlayer);
        }
    }
    RecordProperty("missionEnds", ends);
}

INSTANTIATE_TEST_SUITE_P(GeneratedMissions, MissionSoak, ::testing::ValuesIn(GeneratedMissions()),
                         [](const ::testing::TestParamInfo<int>& mission) {
                             return "world" + std::to_string(mission.param);
                         });

} // namespace
