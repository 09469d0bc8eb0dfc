// The hero's side of boxes and carriers, replayed frame by frame: gripping and
// pulling a box, landing on a lift, and the edges of lifts and belts.

#include "replay_world.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ReplayTest;
using Replay::FrameInput;
using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::kHeroBox;

namespace {

// Cells are 64 pixels high, so the floor's top is at Y 640 and whatever stands on it is in row 9,
// starting at Y 576.
constexpr int FloorRow = 10;

// Steering for one frame and nothing else: dx 1 is right and -1 left, dy 1 is down.
FrameInput Input(int dx, int dy)
{
    FrameInput input;
    input.steerX = dx;
    input.steerY = dy;
    return input;
}

// The list is taken once so that both iterators belong to the same container. It covers the latest
// step only, which is why tests spanning many frames gather the answer in a flag.
bool Played(Replay::Session& session, SoundId sound)
{
    const auto played = session.Sound().Played();
    return std::find(played.begin(), played.end(), ToInt(sound)) != played.end();
}

// Gives the first slot holding the type, or -1 if there is none. Callers use the result as an
// index unchecked, so the world must contain such an object. Look it up after Start, because play
// preparation can reorder the slots.
int FirstOfType(const Decor& d, ObjectType type)
{
    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        if (d.m_moveObject[i].type == type) {
            return i;
        }
    }
    return -1;
}

struct GripCase {
    const char* name;
    int heroCell;
    int dir;
    int boxCell;
    int heldX; // the hero's X relative to the box once gripped
};

// In the left case the hero starts at 3 * 64 + 2 = 194, which is 66 to the right of the box at
// 128. The grip leaves him at 59, so it draws him 7 pixels nearer.
const GripCase gripCases[] = {
    {"box on the right", 5, Def::DIR_RIGHT, 6, -55},
    {"box on the left", 3, Def::DIR_LEFT, 2, 59},
};

TEST(BoxReplay, DownAloneGripsTheBoxInFrontAndStandsAgainstIt)
{
    for (const GripCase& c : gripCases) {
        SCOPED_TRACE(c.name);
        FixtureWorld world;
        world.Row(0, 20, FloorRow);
        world.StartOn(c.heroCell, FloorRow - 1, c.dir);
        world.Object(ObjectType::Box, {c.boxCell * 64, (FloorRow - 1) * 64}, Def::CHOBJECT, 43);
        Replay::Session session(0);
        Start(session, world);
        const Decor& d = session.World();
        const int box = FirstOfType(d, ObjectType::Box);

        // A single frame of down is enough to grip. The second one, with the same input, must
        // change nothing and stay silent.
        session.Step(Input(0, 1));
        EXPECT_EQ(d.m_glimoAction, Def::ACTION_STOPPOP);
        EXPECT_EQ(d.m_glimoPos.X - d.m_moveObject[box].posCurrent.X, c.heldX);
        EXPECT_TRUE(Played(session, SoundId::Pull));
        session.Step(Input(0, 1));
        EXPECT_EQ(d.m_glimoAction, Def::ACTION_STOPPOP) << "held, not gripped again";
        EXPECT_FALSE(Played(session, SoundId::Pull));
    }
}

TEST(BoxReplay, PullingDrawsTheBoxAlongAtThreePixelsOnceUnderWay)
{
    for (const GripCase& c : gripCases) {
        SCOPED_TRACE(c.name);
        FixtureWorld world;
        world.Row(0, 20, FloorRow);
        // Room to walk backwards.
        const int shift = c.dir == Def::DIR_RIGHT ? 5 : 0;
        // Hero and box move together by the same number of cells, so their distance at the start
        // is the same as in the grip test.
        world.StartOn(c.heroCell + shift, FloorRow - 1, c.dir);
        world.Object(ObjectType::Box, {(c.boxCell + shift) * 64, (FloorRow - 1) * 64}, Def::CHOBJECT, 43);
        Replay::Session session(0);
        Start(session, world);
        const Decor& d = session.World();
        const int box = FirstOfType(d, ObjectType::Box);
        // Points opposite to the way the hero faces. It is both the steering and the sign that
        // makes a backward step count as positive: from 640 to 637 with -1 gives 3.
        const int away = c.dir == Def::DIR_RIGHT ? -1 : 1;

        // The grip has to come first; pulling starts from a box already held, and is announced by
        // the sound a second time.
        session.Step(Input(0, 1));
        session.Step(Input(away, 1));
        EXPECT_EQ(d.m_glimoAction, Def::ACTION_POP);
        EXPECT_TRUE(Played(session, SoundId::Pull));
        int x = d.m_glimoPos.X;
        for (int frame = 0; frame < 30; frame++) {
            session.Step(Input(away, 1));
            ASSERT_EQ(d.m_glimoAction, Def::ACTION_POP) << "frame " << frame;
            EXPECT_EQ(d.m_glimoPos.X - d.m_moveObject[box].posCurrent.X, c.heldX) << "frame " << frame;
            const int step = (d.m_glimoPos.X - x) * away;
            x = d.m_glimoPos.X;
            EXPECT_GE(step, 1);
            // The pull gathers speed, so early frames only have to advance by at least one pixel.
            // The steady 3 is required once frame 20 is past.
            if (frame > 20) {
                EXPECT_EQ(step, 3) << "frame " << frame;
            }
        }
        EXPECT_EQ(d.m_glimoActionOuf, Def::ACTION_OUF3) << "a long pull ends with a wipe of the brow";
    }
}

TEST(BoxReplay, WalkingIntoABoxPushesItUnlessAWallHoldsIt)
{
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall behind the box" : "free box");
        FixtureWorld world;
        world.Row(0, 20, FloorRow);
        world.StartOn(2, FloorRow - 1, Def::DIR_RIGHT);
        world.Object(ObjectType::Box, {6 * 64, (FloorRow - 1) * 64}, Def::CHOBJECT, 43);
        if (wall) {
            // Cell 7 touches the right side of the box in cell 6, so the box has no room to move
            // at all.
            world.Cell(7, FloorRow - 1, FixtureWorld::Solid);
        }
        Replay::Session session(0);
        Start(session, world);
        const Decor& d = session.World();
        const int box = FirstOfType(d, ObjectType::Box);
        bool heard = false;
        for (int frame = 0; frame < 60; frame++) {
            session.Step(Input(1, 0));
            // The sound may come in any of the 60 frames and the next step would hide it, so one
            // hearing is remembered.
            heard = heard || Played(session, SoundId::Push);
        }
        EXPECT_TRUE(heard);
        // Holds in both rounds: the hero goes on pushing even when the box cannot give way.
        EXPECT_EQ(d.m_glimoAction, Def::ACTION_PUSH);
        const int boxX = d.m_moveObject[box].posCurrent.X;
        if (wall) {
            EXPECT_EQ(boxX, 6 * 64);
            // kHeroBox is relative to the hero's position, so this compares his right edge with
            // the box's left edge.
            EXPECT_LE(d.m_glimoPos.X + kHeroBox.right, boxX) << "the hero does not walk into the box";
        } else {
            EXPECT_GT(boxX, 6 * 64 + 60);
            // The same 55 pixels as when a box on the right is gripped.
            EXPECT_EQ(boxX - d.m_glimoPos.X, 55) << "the box goes just ahead of the hero";
        }
    }
}

TEST(LiftReplay, AFallingHeroLandsOnTheLiftItsOwnHeightBelow)
{
    // A lift at a height no cell edge shares, over an empty world.
    constexpr TinyPoint lift{256, 613};
    // A standing hero's position is 58 above the surface under him, so he must come to rest at 613
    // - 58 = 555 from any height. The drop of 1500 starts at Y -945, above the top of the world,
    // and has to average 25 pixels a frame to land within the 60 frames.
    for (const int height : {4, 40, 330, 1500}) {
        SCOPED_TRACE(height);
        FixtureWorld world;
        world.Object(ObjectType::Lift, lift, Def::CHOBJECT, 33);
        world.StartAt({lift.X + 2, lift.Y - 58 - height});
        Replay::Session session(0);
        Start(session, world);
        const Decor& d = session.World();
        bool heard = false;
        for (int frame = 0; frame < 60; frame++) {
            session.Step(Input(0, 0));
            heard = heard || Played(session, SoundId::Land);
        }
        EXPECT_EQ(d.m_glimoPos.Y, lift.Y - 58);
        EXPECT_FALSE(d.m_glimoAir);
        EXPECT_TRUE(heard);
        // Must stop the test on failure, since the next line uses the value as a slot index.
        ASSERT_NE(d.m_glimoTransport, -1);
        EXPECT_EQ(d.m_moveObject[d.m_glimoTransport].type, ToInt(ObjectType::Lift));
    }
}

TEST(LiftReplay, TheCarriersEdgesDecideTheVertigo)
{
    struct Case {
        const char* name;
        ObjectType type;
        int icon;
        int heroOffset; // the hero's X relative to the carrier's
        int action;
        bool thrownOff;
    };
    // Only the offset along the carrier and its kind differ between cases. At 30 the hero teeters,
    // at -26 he steps forward, and on the belt at -30 he steps back and is also thrown off.
    const Case cases[] = {
        {"middle of a lift", ObjectType::Lift, 33, 2, Def::ACTION_STOP, false},
        {"front foot over a lift's end", ObjectType::Lift, 33, 30, Def::ACTION_VERTIGO, false},
        {"back foot over a lift's end", ObjectType::Lift, 33, -26, Def::ACTION_ADVANCE, false},
        // A belt swaps the sides: its far end throws the hero back. It also
        // carries him 2 pixels forward in the frame.
        {"back foot over a belt's end", ObjectType::ConveyorRight, 311, -30, Def::ACTION_RECEDE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureWorld world;
        // The floor lies at Y 960, well below the carrier at 613, so only the carrier can hold the
        // hero up and its edges alone decide the action.
        world.Row(0, 20, FloorRow + 5);
        world.Object(c.type, {640, 613}, Def::CHOBJECT, c.icon);
        world.StartAt({640 + c.heroOffset, 613 - 58});
        Replay::Session session(0);
        Start(session, world);
        // The preparation's own step is the first frame on the carrier.
        const Decor& d = session.World();
        EXPECT_EQ(d.m_glimoAction, c.action);
        // A running m_glimoTimeNoAsc is the sign of having been thrown off; in the other cases it
        // must be zero.
        EXPECT_EQ(d.m_glimoTimeNoAsc > 0, c.thrownOff);
    }
}

} // namespace
