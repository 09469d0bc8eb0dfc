// The hero's jumps, falls and landings, replayed frame by frame as the game runs
// them (world step, then the drawing) on small worlds loaded from world-file text.

#include "replay_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace ReplayTest;
using Replay::FrameInput;

namespace {

constexpr int FloorRow = 10;
constexpr int FloorTop = FloorRow * 64;
constexpr int StandY = FloorTop - 64 + Decor::GLIMOOFFY;

FrameInput Idle()
{
    return {};
}

FrameInput Jump()
{
    FrameInput input;
    input.keys = Def::KEY_JUMP;
    return input;
}

struct JumpCase {
    const char* name;
    int row;
    std::function<void(FixtureWorld&)> extra;
    int firstRise;
    std::optional<int> totalRise;
};

TEST(HeroPhysicsReplay, JumpFromRestRisesByTheHeadRoomFound)
{
    const JumpCase cases[] = {
        {"open sky", FloorRow - 1, [](FixtureWorld&) {}, 32, 144},
        // The hero faces right from column 2: the head-room test looks at column 2.
        {"low ceiling two cells up", FloorRow - 1, [](FixtureWorld& w) { w.Cell(2, FloorRow - 3, FixtureWorld::UpperHalf); },
         24, 84},
        // Rows are cells by truncating division: (70 - 96) / 64 is row 0, open sky.
        {"just under the top of the world", 1, [](FixtureWorld&) {}, 32, std::nullopt},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureWorld world;
        world.Row(0, 20, c.row + 1);
        world.StartOn(2, c.row);
        c.extra(world);
        Replay::Session session(0);
        Start(session, world);
        const int startY = session.World().m_glimoPos.Y;

        std::vector<int> ys;
        for (int frame = 0; frame < 60; frame++) {
            session.Step(frame < 4 ? Jump() : Idle());
            ys.push_back(session.World().m_glimoPos.Y);
        }
        // Three frames crouching, the take-off on the fourth.
        EXPECT_EQ(ys[2], startY);
        EXPECT_EQ(startY - ys[3], c.firstRise);
        if (c.totalRise) {
            EXPECT_EQ(startY - *std::min_element(ys.begin(), ys.end()), *c.totalRise);
            EXPECT_EQ(ys.back(), startY) << "lands back on the floor";
            EXPECT_FALSE(session.World().m_glimoAir);
        }
    }
}

TEST(HeroPhysicsReplay, FallingFromRestSpeedsUpByTwoUpToTwentyOne)
{
    FixtureWorld world;
    world.Row(0, 20, 60);
    world.StartAt({130, 100});
    Replay::Session session(0);
    Start(session, world);
    // The preparation's own step already fell the first 2 pixels.
    std::vector<int> drops{session.World().m_glimoPos.Y - 100};
    int y = session.World().m_glimoPos.Y;
    for (int frame = 0; frame < 14; frame++) {
        session.Step(Idle());
        drops.push_back(session.World().m_glimoPos.Y - y);
        y = session.World().m_glimoPos.Y;
    }
    const std::vector<int> expected{2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 42, 42, 42, 42};
    EXPECT_EQ(drops, expected);
}

TEST(HeroPhysicsReplay, EveryLandingStandsSixPixelsIntoTheCellAboveTheFloor)
{
    // Heights above the standing position: within one step, across several
    // steps, and long enough for the fastest fall.
    for (const int height : {1, 10, 37, 64, 197, 960, 1963}) {
        SCOPED_TRACE(height);
        FixtureWorld world;
        world.Row(0, 20, FloorRow);
        world.StartAt({130, StandY - height});
        Replay::Session session(0);
        Start(session, world);
        for (int frame = 0; frame < 80; frame++) {
            session.Step(Idle());
        }
        const Decor& d = session.World();
        EXPECT_EQ(d.m_glimoPos.Y, StandY);
        EXPECT_EQ(d.m_glimoPos.Y % 64, Decor::GLIMOOFFY);
        EXPECT_FALSE(d.m_glimoAir);
        EXPECT_EQ(d.m_glimoAction, Def::ACTION_STOP);
    }
}

} // namespace
