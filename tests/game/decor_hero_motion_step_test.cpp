/*
 * Plays whole frames with given steering and keys and compares the hero's position, action and
 * speeds afterwards. Most state carries over from frame to frame, so the number of Frame calls is
 * part of what each test expects, and table rows put the hero back to a known state first. Y grows
 * downwards, and StandY is his height when standing on the floor. The last tests call the
 * safe-position and scroll functions directly, without a frame.
 */
#include "decor_sound_recorder.h"
#include "decor_world.h"
#include <algorithm>

#include <vector>

namespace {

using TorvelTest::HeroMotionTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

// Gives the tests a floor under columns 0 to 20 and a hero standing on it at x 128, the left edge
// of column 2. Tests that need a gap or a ceiling change single cells afterwards.
class HeroStepTest : public HeroMotionTest {
  protected:
    HeroStepTest()
    {
        Floor(0, 20);
        decor->m_glimoPos = TinyPoint(128, StandY);
    }

    // The horizontal step of each of n frames at a fixed steering.
    std::vector<int> WalkSteps(double speedX, int n)
    {
        // The steps are differences, so they do not depend on where the walk starts, but the hero
        // is left where it ends.
        std::vector<int> steps;
        for (int i = 0; i < n; i++) {
            const int x = decor->m_glimoPos.X;
            Frame(speedX);
            steps.push_back(decor->m_glimoPos.X - x);
        }
        return steps;
    }
};

// Each of the first four frames adds a quarter of the top speed: 2, 4, 6, 8 at full steering, and
// half as much again with power, up to 12. Steering of 0.1 would be 0.8 pixels at the top, yet the
// hero still moves 1.
TEST_F(HeroStepTest, WalkAcceleratesOverFourFrames)
{
    struct Case {
        double speed;
        bool power;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {1.0, false, {2, 4, 6, 8, 8, 8}},
        {0.1, false, {1, 1, 1, 1, 1, 1}},
        {0.5, false, {1, 2, 3, 4, 4, 4}},
        {1.0, true, {3, 6, 9, 12, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.power ? " power" : ""));
        decor->m_glimoPos = TinyPoint(128, StandY);
        decor->m_glimoAction = Def::ACTION_STOP;
        // The speed reached in the row before must not carry over, or this walk would not begin at
        // its first quarter.
        decor->m_glimoLastSpeedX = 0.0;
        decor->m_glimoPower = c.power;
        decor->m_glimoTimeShield = 100; // a timed state lasts only while its time runs
        EXPECT_EQ(WalkSteps(c.speed, 6), c.steps);
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_MARCH);
        Frame();
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP); // a walk of at most 9 frames stops at once
    }
}

TEST_F(HeroStepTest, InvertedControlsWalkTheOtherWay)
{
    decor->m_glimoInvert = true; // steering left walks the hero, who faces right, to the right
    decor->m_glimoTimeShield = 100;
    // Had the raw steering counted, the hero would have spent these frames turning on the spot,
    // with steps of 0.
    EXPECT_EQ(WalkSteps(-1.0, 3), (std::vector<int>{2, 4, 6}));
}

// Six frames show the turn with the old direction, the seventh flips it without moving him, and
// only the eighth walks, with the first quarter step of 2 pixels from 128 to 126.
TEST_F(HeroStepTest, TurningOnFootFlipsOnlyAfterSixFrames)
{
    for (int i = 0; i < 6; i++) {
        Frame(-1.0);
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_TURN);
        EXPECT_EQ(decor->m_glimoDir, Def::DIR_RIGHT);
    }
    Frame(-1.0);
    EXPECT_EQ(decor->m_glimoDir, Def::DIR_LEFT);
    EXPECT_EQ(decor->m_glimoPos.X, 128);
    Frame(-1.0);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_MARCH);
    EXPECT_EQ(decor->m_glimoPos.X, 126);
}

TEST_F(HeroStepTest, TurningInTheAirFlipsAtOnce)
{
    // High enough above the floor that one frame cannot land him.
    decor->m_glimoPos = TinyPoint(128, 100);
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    Frame(-1.0);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_TURNAIR);
    EXPECT_EQ(decor->m_glimoDir, Def::DIR_LEFT);
    EXPECT_EQ(decor->m_glimoPos.X, 120); // steering in the air runs at full speed
}

TEST_F(HeroStepTest, JumpArcRisesAndLandsOnTheSameFloor)
{
    struct Case {
        bool power;
        bool lowCeiling;
        int rise;
    };
    const Case cases[] = {{false, false, 144}, {true, false, 364}, {false, true, 84}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << c.lowCeiling);
        decor->m_glimoPos = TinyPoint(128, StandY);
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPower = c.power;
        decor->m_glimoTimeShield = 100; // a timed state lasts only while its time runs
        // The same icon in the same cell makes IsNormalJump false for this position, and the jump
        // then rises 84 instead of 144. The other rows have to clear the cell.
        decor->m_decor[2][7].icon = c.lowCeiling ? 29 : -1;
        // The key is held for three frames on the ground, and the take-off comes in the fourth;
        // after that it is released for the whole flight.
        for (int i = 0; i < 3; i++) {
            Frame(0.0, 0.0, Def::KEY_JUMP);
            EXPECT_EQ(decor->m_glimoAction, Def::ACTION_JUMP);
            EXPECT_EQ(decor->m_glimoPos.Y, StandY);
        }
        Frame(0.0, 0.0, Def::KEY_JUMP);
        ASSERT_TRUE(decor->m_glimoAir);
        int top = decor->m_glimoPos.Y;
        // The limit of 60 keeps a jump that never lands from looping forever; the check on
        // m_glimoAir after the loop then fails.
        for (int i = 0; i < 60 && decor->m_glimoAir; i++) {
            Frame();
            top = std::min(top, decor->m_glimoPos.Y);
        }
        EXPECT_EQ(StandY - top, c.rise);
        EXPECT_FALSE(decor->m_glimoAir);
        EXPECT_EQ(decor->m_glimoPos, TinyPoint(128, StandY));
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOPJUMP);
    }
}

TEST_F(HeroStepTest, TakeOffAndLandingAreHeard)
{
    TorvelTest::SoundRecorder sound;
    decor->m_sound = &sound;
    decor->m_glimoPos = TinyPoint(128, StandY);
    for (int i = 0; i < 4; i++) {
        Frame(0.0, 0.0, Def::KEY_JUMP);
    }
    ASSERT_TRUE(decor->m_glimoAir);
    for (int i = 0; i < 60 && decor->m_glimoAir; i++) {
        Frame();
    }
    // The recorder is local to this test while decor belongs to the fixture and outlives it, so
    // the pointer must be cleared before the recorder is destroyed.
    decor->m_sound = nullptr;
    const std::vector<int> played = sound.Played();
    // Sound 1 marks the take-off. The search for the landing sound begins there, so an earlier
    // sound 3 would not count.
    const auto takeOff = std::find(played.begin(), played.end(), 1);
    ASSERT_NE(takeOff, played.end());
    // The plain floor has no material of its own: the common landing sound.
    EXPECT_NE(std::find(takeOff, played.end(), 3), played.end());
}

// Two frames of the key are too few for a take-off, so letting go returns the hero to standing
// without ever leaving the floor.
TEST_F(HeroStepTest, JumpKeyReleasedBeforeTakeOffFallsBackToStop)
{
    Frame(0.0, 0.0, Def::KEY_JUMP);
    Frame(0.0, 0.0, Def::KEY_JUMP);
    Frame();
    Frame();
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    EXPECT_FALSE(decor->m_glimoAir);
}

TEST_F(HeroStepTest, HeadBumpOnAFastJumpHurtsOnLanding)
{
    decor->m_decor[2][7].icon = 0;           // a ceiling at y 448 ... 512
    decor->m_glimoPos = TinyPoint(128, 501); // head strip 511 ... 521 touches it
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    decor->m_glimoVitesseY = -16.0;
    Frame();
    EXPECT_TRUE(decor->m_glimoJumpAie);
    EXPECT_EQ(decor->m_glimoPos.Y, 503); // the rise is cut and the fall starts at 1
    // A frame moves him by twice the speed and then adds 2: speed 1 gives 2 pixels, from 501 to
    // 503, and leaves 3.
    EXPECT_EQ(decor->m_glimoVitesseY, 3.0);
    // m_glimoJumpAie keeps the bump in mind during the fall. Landing turns it into ACTION_JUMPAIE
    // and clears the flag, and that action ends by itself within the 30 frames that follow.
    for (int i = 0; i < 30 && decor->m_glimoAir; i++) {
        Frame();
    }
    EXPECT_EQ(decor->m_glimoPos.Y, StandY);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_JUMPAIE);
    EXPECT_FALSE(decor->m_glimoJumpAie);
    for (int i = 0; i < 30; i++) {
        Frame();
    }
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
}

// At -10 the ceiling cuts the rise just as it does at -16, with the same end position, but no pain
// is remembered.
TEST_F(HeroStepTest, SlowRiseUnderACeilingOnlyStops)
{
    decor->m_decor[2][7].icon = 0;
    decor->m_glimoPos = TinyPoint(128, 501);
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    decor->m_glimoVitesseY = -10.0;
    Frame();
    EXPECT_FALSE(decor->m_glimoJumpAie);
    EXPECT_EQ(decor->m_glimoPos.Y, 503);
}

TEST_F(HeroStepTest, FallSpeedGrowsToTwentyOne)
{
    for (int x = 1; x <= 3; x++) {
        decor->m_decor[x][FloorRow].icon = -1;
    }
    // The air flag is not set here: having nothing underfoot is enough to start the fall in the
    // first frame.
    decor->m_glimoPos = TinyPoint(128, 0);
    std::vector<int> steps;
    for (int i = 0; i < 12; i++) {
        const int y = decor->m_glimoPos.Y;
        Frame();
        steps.push_back(decor->m_glimoPos.Y - y);
    }
    // Each step is twice the speed, which runs 1, 3, 5 and so on. The eleventh frame reaches 21
    // and moves 42 pixels, and the twelfth shows that it grows no further.
    EXPECT_EQ(steps, (std::vector<int>{2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 42}));
}

TEST_F(HeroStepTest, LandingWithTheFrontFootOverAGapRecedes)
{
    for (int x = 5; x <= 20; x++) {
        decor->m_decor[x][FloorRow].icon = -1; // the floor ends at x 320
    }
    // On foot the box spans 12 to 48, so here it runs from 302 to 338 and its front part hangs
    // past the floor's end at 320.
    decor->m_glimoPos = TinyPoint(290, 400);
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    decor->m_glimoVitesseY = 1.0;
    std::vector<int> actions;
    for (int i = 0; i < 60; i++) {
        Frame();
        // Only changes are stored, so the test fixes the order of the actions but not how many
        // frames each one lasts.
        if (actions.empty() || actions.back() != decor->m_glimoAction) {
            actions.push_back(decor->m_glimoAction);
        }
    }
    EXPECT_EQ(actions, (std::vector<int>{Def::ACTION_AIR, Def::ACTION_STOPJUMP, Def::ACTION_VERTIGO, Def::ACTION_RECEDE,
                                         Def::ACTION_STOP}));
    // He has stepped back 12 pixels while still facing the gap.
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(278, StandY));
    EXPECT_EQ(decor->m_glimoDir, Def::DIR_RIGHT);
}

// Icons 110 and 114 push 9 pixels sideways, and 118 lifts 18 and puts the hero in the air. Icons
// 111, 122 and 125 set m_glimoVent without moving him here, and 127 does not count as wind.
TEST_F(HeroStepTest, WindPushesOneFrame)
{
    struct Case {
        int icon;
        TinyPoint move;
        bool vent;
        bool air;
    };
    const Case cases[] = {
        {110, {-9, 0}, true, false}, {114, {9, 0}, true, false}, {118, {0, -18}, true, true},
        {122, {0, 0}, true, false},  {111, {0, 0}, true, false}, {125, {0, 0}, true, false},
        {127, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        decor->m_glimoPos = TinyPoint(128, StandY);
        // The row with icon 118 leaves him airborne, so the flag has to be lowered before the next
        // one.
        decor->m_glimoAir = false;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_decor[2][9].icon = c.icon; // the cell under the hero's centre
        Frame();
        EXPECT_EQ(decor->m_glimoPos, TinyPoint(128 + c.move.X, StandY + c.move.Y));
        EXPECT_EQ(decor->m_glimoVent, c.vent);
        EXPECT_EQ(decor->m_glimoAir, c.air);
    }
}

TEST_F(HeroStepTest, SafePositionsKeepTheOldestOfTheLastTen)
{
    const TinyPoint start(40, StandY);
    decor->m_glimoValidPos = start;
    decor->m_glimoAir = true;
    decor->m_glimoPos = TinyPoint(600, 100);
    Frame(); // airborne: not safe
    EXPECT_EQ(decor->m_glimoFifoNb, 0);
    decor->m_glimoAir = false;
    // The spots lie 10 pixels apart, so each one counts as a new place.
    auto at = [](int i) { return TinyPoint(128 + 10 * i, StandY); };
    for (int i = 0; i < 12; i++) {
        decor->m_glimoPos = at(i);
        decor->m_glimoAction = Def::ACTION_STOP;
        Frame();
        if (i == 0) {
            EXPECT_EQ(decor->m_glimoValidPos, start); // nothing safe was recorded before
        }
        Frame(); // the same place twice is recorded once
        // The list holds ten places and the oldest one becomes the safe position. At i = 11 it
        // holds spots 2 to 11, so spot 11 - 9 = 2 is the safe one; until the list overflows, that
        // stays spot 0.
        EXPECT_EQ(decor->m_glimoValidPos, at(std::max(0, i - 9)));
    }
    EXPECT_EQ(decor->m_glimoFifoNb, 10);
    EXPECT_EQ(decor->m_glimoFifoPos[0], at(2));
    EXPECT_EQ(decor->m_glimoFifoPos[9], at(11));
}

// A count of 57 would point far past the ten places. It is brought back into range, and the new
// position goes into the last place, index 9.
TEST_F(HeroStepTest, FifoCountOutOfRangeIsRepaired)
{
    decor->m_glimoFifoNb = 57;
    decor->GlimoAddFifo(TinyPoint(5, 5));
    EXPECT_EQ(decor->m_glimoFifoNb, 10);
    EXPECT_EQ(decor->m_glimoFifoPos[9], TinyPoint(5, 5));
}

// The scroll point heads for the hero's position plus 30, plus m_scrollAdd, and covers a long
// distance only in part: 20 of 130, or 225 of 1030. The view's corner is that point less (320,
// 240), held inside the world: 1005 gives 685, 20 gives 0, and 6410 is cut to 6400 - 640 = 5760.
TEST_F(HeroStepTest, ScrollPointFollowsTheHero)
{
    struct Case {
        TinyPoint scroll;
        TinyPoint hero;
        TinyPoint add;
        TinyPoint scrollAfter;
        TinyPoint posDecor;
    };
    const Case cases[] = {
        {{0, 0}, {100, 100}, {0, 0}, {20, 20}, {0, 0}},
        {{1000, 600}, {975, 570}, {0, 0}, {1005, 600}, {685, 360}},
        {{0, 0}, {1000, 0}, {0, 0}, {225, 30}, {0, 0}},
        {{530, 530}, {500, 500}, {0, -150}, {530, 505}, {210, 265}},
        {{6410, 6410}, {6380, 6380}, {0, 0}, {6410, 6410}, {5760, 5920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero.X << "," << c.hero.Y);
        decor->m_scrollPoint = c.scroll;
        decor->m_glimoPos = c.hero;
        decor->m_scrollAdd = c.add;
        decor->GlimoScrollFollow();
        EXPECT_EQ(decor->m_scrollPoint, c.scrollAfter);
        EXPECT_EQ(decor->m_posDecor, c.posDecor);
    }
}

TEST_F(HeroStepTest, ScrollHoldsStillForSomeDeathsAndSmallWorlds)
{
    // (7, 7) is a marker: during ACTION_CLEAR2 the view must keep it although the hero is far
    // away.
    decor->m_posDecor = TinyPoint(7, 7);
    decor->m_glimoAction = Def::ACTION_CLEAR2;
    decor->m_glimoPos = TinyPoint(3000, 3000);
    decor->GlimoScrollFollow();
    EXPECT_EQ(decor->m_posDecor, TinyPoint(7, 7));
    decor->m_glimoAction = Def::ACTION_STOP;
    decor->m_dimDecor = TinyPoint(0, 0);
    decor->GlimoScrollFollow();
    // A world with m_dimDecor at zero fits on one screen, so the view goes to its corner wherever
    // the hero is.
    EXPECT_EQ(decor->m_posDecor, TinyPoint(0, 0));
}

} // namespace
