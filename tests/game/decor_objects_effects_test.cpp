/*
 * Exercises the short-lived effects that a Decor starts around the hero: bubbles, splashes and
 * vehicle smoke. The tests write hero state or water cells straight into a Decor, call a spawning
 * method, then search the moving-object slots by type number to see what was started and where.
 * Only the bubble test goes on to run MoveObjectStep; the others judge the object as it was
 * created.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class ObjectEffectTest : public ::testing::Test {
  protected:
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    int Count(int type) const
    {
        int n = 0;
        for (const Decor::MoveObject& o : decor->m_moveObject) {
            n += o.type == type ? 1 : 0;
        }
        return n;
    }

    // The result points into the slot array, not at a copy: it follows the object through later
    // steps and still reads type 0 once the slot is freed, but it dangles as soon as decor is
    // replaced.
    const Decor::MoveObject* First(int type) const
    {
        for (const Decor::MoveObject& o : decor->m_moveObject) {
            if (o.type == type) {
                return &o;
            }
        }
        return nullptr;
    }
};

TEST_F(ObjectEffectTest, BubbleRisesToTheLastWaterCellAndVanishes)
{
    for (int y = 10; y <= 13; y++) {
        // Rows 10 to 13 of column 5 form the water; icon 92 tops it and 91 fills the rest. Pixel
        // (330, 872) lies in cell (5, 13), since 330 / 64 = 5 and 872 / 64 = 13.
        decor->m_decor[5][y].icon = y == 10 ? 92 : 91;
    }
    decor->m_glimoPos = TinyPoint(5000, 5000);
    decor->MoveObjectBlup({330, 13 * 64 + 40});
    const Decor::MoveObject* bubble = First(15);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->posStart, TinyPoint(330, 852));
    EXPECT_EQ(bubble->posEnd, TinyPoint(330, 852 - 3 * 64));
    EXPECT_EQ(bubble->stepAdvance, 30);
    EXPECT_EQ(bubble->step, 2);
    EXPECT_EQ(bubble->channel, Def::CHOBJECT);
    // Thirty steps bring the bubble exactly to its end with the object still alive; it takes one
    // more to free the slot.
    for (int n = 0; n < 30; n++) {
        decor->MoveObjectStep();
    }
    EXPECT_EQ(bubble->posCurrent, bubble->posEnd);
    EXPECT_EQ(bubble->type, 15);
    decor->MoveObjectStep();
    EXPECT_EQ(bubble->type, 0);
}

TEST_F(ObjectEffectTest, NoBubbleWithoutWaterAboveOrOutsideTheGrid)
{
    decor->m_decor[5][13].icon = 91; // a single water cell: nowhere to rise
    decor->MoveObjectBlup({330, 13 * 64 + 40});
    decor->MoveObjectBlup({-300, 13 * 64 + 40});
    decor->MoveObjectBlup({330, 7000});
    EXPECT_EQ(Count(15), 0);
}

TEST_F(ObjectEffectTest, SplashesStartOnlyOneAtATime)
{
    decor->MoveObjectPlouf({400, 500});
    // Ignored while the first splash lives, so the position must still come from x 400, at y 500 -
    // 45 = 455.
    decor->MoveObjectPlouf({800, 500});
    ASSERT_EQ(Count(14), 1);
    EXPECT_EQ(First(14)->posCurrent, TinyPoint(400, 455));

    decor->m_glimoDir = Def::DIR_RIGHT;
    decor->MoveObjectTiplouf({400, 500});
    decor->MoveObjectTiplouf({800, 500});
    ASSERT_EQ(Count(35), 1);
    EXPECT_EQ(First(35)->posCurrent, TinyPoint(405, 455));

    // The live type 35 splash would block another one, so the left-facing half needs a new Decor.
    decor = std::make_unique<Decor>();
    decor->m_glimoDir = Def::DIR_LEFT;
    decor->MoveObjectTiplouf({400, 500});
    ASSERT_EQ(Count(35), 1);
    EXPECT_EQ(First(35)->posCurrent, TinyPoint(395, 455));
}

enum class Vehicle { Helicopter, Hovercraft, Jeep, Tank };

struct SmokeCase {
    const char* name;
    Vehicle vehicle;
    double vitesseX;
    double vitesseY;
    double speedY;
    int clock; // m_time, or the hero's phase for the ground vehicles
    int dir;
    bool emits;
    TinyPoint start; // relative to the hero
    TinyPoint drift; // direction of the smoke's trip
};

class SmokeTest : public ObjectEffectTest, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeTest, VehicleSmokesOnItsBeat)
{
    const SmokeCase c = GetParam();
    decor->m_glimoPos = TinyPoint(2000, 3000);
    decor->m_glimoAction = Def::ACTION_STOP;
    // At most one flag is set: Vehicle(-1) of the OnFoot row equals no enumerator and leaves all
    // four false.
    decor->m_glimoHelico = c.vehicle == Vehicle::Helicopter;
    decor->m_glimoOver = c.vehicle == Vehicle::Hovercraft;
    decor->m_glimoJeep = c.vehicle == Vehicle::Jeep;
    decor->m_glimoTank = c.vehicle == Vehicle::Tank;
    decor->m_glimoVitesseX = c.vitesseX;
    decor->m_glimoVitesseY = c.vitesseY;
    decor->m_glimoSpeedY = c.speedY;
    decor->m_time = c.clock;
    decor->m_glimoPhase = c.clock;
    decor->m_glimoDir = c.dir;
    decor->MoveObjectPollution();
    const Decor::MoveObject* smoke = First(36);
    if (!c.emits) {
        EXPECT_EQ(smoke, nullptr);
        return;
    }
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->posStart, TinyPoint(2000 + c.start.X, 3000 + c.start.Y));
    // drift is a unit direction and the trip is 500 pixels long: HelicopterFlying starts at x 2000
    // - 17 = 1983 and ends at 1483.
    EXPECT_EQ(smoke->posEnd, TinyPoint(smoke->posStart.X + 500 * c.drift.X, smoke->posStart.Y + 500 * c.drift.Y));
}

// Facing left puts the start to the right of the hero and the smoke drifts right; facing right
// mirrors the offset and adds 5, as in -22 + 5.
INSTANTIATE_TEST_SUITE_P(
    Beats, SmokeTest,
    ::testing::Values(
        SmokeCase{"HelicopterClimbing", Vehicle::Helicopter, 0, -6, 0, 25, Def::DIR_LEFT, true, {22, 0}, {1, 0}},
        SmokeCase{"HelicopterClimbingOffBeat", Vehicle::Helicopter, 0, -6, 0, 23, Def::DIR_LEFT, false, {}, {}},
        SmokeCase{"HelicopterFlying", Vehicle::Helicopter, 3, 0, 0, 31, Def::DIR_RIGHT, true, {-22 + 5, 0}, {-1, 0}},
        SmokeCase{"HelicopterFlyingOffBeat", Vehicle::Helicopter, 3, -5, 0, 30, Def::DIR_RIGHT, false, {}, {}},
        SmokeCase{"HelicopterHovering", Vehicle::Helicopter, 0, 0, 0, 62, Def::DIR_LEFT, true, {22, 0}, {1, 0}},
        SmokeCase{"HoverStanding", Vehicle::Hovercraft, 0, 0, 0, 30, Def::DIR_RIGHT, true, {-30 + 5, 0}, {-1, 0}},
        SmokeCase{"JeepDriving", Vehicle::Jeep, 2, 0, 0, 35, Def::DIR_LEFT, true, {32, 0}, {1, 0}},
        SmokeCase{"JeepIdleOffBeat", Vehicle::Jeep, 0, 0, 0, 51, Def::DIR_LEFT, false, {}, {}},
        SmokeCase{"JeepIdle", Vehicle::Jeep, 0, 0, 0, 70, Def::DIR_LEFT, true, {32, 0}, {1, 0}},
        SmokeCase{"TankDriving", Vehicle::Tank, -2, 0, 0, 24, Def::DIR_RIGHT, true, {-35 + 5, 0}, {-1, 0}},
        SmokeCase{"TankIdle", Vehicle::Tank, 0, 0, 0, 78, Def::DIR_RIGHT, true, {-35 + 5, 0}, {-1, 0}},
        SmokeCase{"OnFoot", Vehicle(-1), 0, 0, 0, 0, Def::DIR_RIGHT, false, {}, {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ObjectEffectTest, HovercraftBlowsDownWhileRising)
{
    decor->m_glimoPos = TinyPoint(2000, 3000);
    decor->m_glimoOver = true;
    decor->m_glimoDir = Def::DIR_RIGHT;
    decor->m_keyPress = Def::KEY_JUMP;
    decor->m_time = 13;
    decor->MoveObjectPollution();
    const Decor::MoveObject* smoke = First(36);
    ASSERT_NE(smoke, nullptr);
    // Scattered by -10 ... 9 pixels, 22 pixels under the hero, going down.
    EXPECT_GE(smoke->posStart.X, 2000 - 9 + 5);
    // The scatter is subtracted and 5 is added for facing right, so -10 gives the upper bound 2015
    // and 9 the lower bound 1996.
    EXPECT_LE(smoke->posStart.X, 2000 + 10 + 5);
    EXPECT_EQ(smoke->posStart.Y, 3022);
    EXPECT_EQ(smoke->posEnd, TinyPoint(smoke->posStart.X, 3522));
    EXPECT_EQ(smoke->stepAdvance, 500 * 8 / 64);
}

TEST_F(ObjectEffectTest, NoSmokeWhileTheVehicleTurns)
{
    decor->m_glimoHelico = true;
    // The turn action must hold the smoke back; the parameterized cases all run with ACTION_STOP.
    decor->m_glimoAction = Def::ACTION_TURN;
    decor->m_time = 0;
    decor->MoveObjectPollution();
    EXPECT_EQ(Count(36), 0);
}

} // namespace
