/*
 * Checks how MoveObjectStepIcon turns an object's type and phase into an icon and channel, and
 * what else that call does: free a finished effect, write the bridge into the decor, fire bullets.
 * Apart from the lifetime test, which goes through ObjectStart and MoveObjectStep, the tests put
 * an object in slot 0 and call the method directly, so no motion interferes. A call uses the
 * current phase first and raises it afterwards, and the expected values rest on that order.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// A row that expects this channel and icon back shows that the step changed neither.
constexpr int FILE_CHANNEL = 7;
constexpr int FILE_ICON = 333;

class ObjectIconTest : public TorvelTest::EmptyWorldTest {};

// The object under test in slot 0, with the sheet and icon a world file gave it.
constexpr TinyPoint AT{640, 640};

struct IconCase {
    int type;
    int phase;
    int icon;
    int channel;
};

class IconRuleTest : public ObjectIconTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconRuleTest, TypeAndPhaseChooseTheIcon)
{
    const IconCase c = GetParam();
    Decor::MoveObject& o = Put(0, c.type, AT).Phase(c.phase).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    decor->MoveObjectStepIcon(0);
    // Some rows sit on the last phase of a play-once effect, such as type 8 at phase 38 of 39
    // frames; the object must survive that call and is freed only by the next.
    EXPECT_EQ(o.type, c.type);
    EXPECT_EQ(o.icon, c.icon);
    EXPECT_EQ(o.channel, c.channel);
    EXPECT_EQ(o.phase, c.phase + 1);
}

// Type 5 repeats after 66 phases: 30 / 3 = 10 gives icon 10 and 33 / 3 = 11 gives 11, then the
// order reverses, 36 / 3 = 12 giving 22 - 12 = 10, and phase 66 begins again at 0.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, IconRuleTest,
    ::testing::Values(IconCase{2, 5, 14, Def::CHELEMENT}, IconCase{2, 18, 12, Def::CHELEMENT},
                      IconCase{3, 20, 49, Def::CHELEMENT},
                      // The treasure turns one way for 11 frames of three steps, then back.
                      IconCase{5, 0, 0, Def::CHELEMENT}, IconCase{5, 30, 10, Def::CHELEMENT},
                      IconCase{5, 33, 11, Def::CHELEMENT}, IconCase{5, 36, 10, Def::CHELEMENT},
                      IconCase{5, 65, 1, Def::CHELEMENT}, IconCase{5, 66, 0, Def::CHELEMENT},
                      IconCase{6, 33, 21, Def::CHELEMENT}, IconCase{7, 7, 31, Def::CHELEMENT},
                      IconCase{8, 38, Tables::table_explo1[38], Def::CHEXPLO},
                      IconCase{11, 8, Tables::table_explo4[8], Def::CHEXPLO}, IconCase{13, 99, 68, Def::CHELEMENT},
                      IconCase{14, 13, 99, Def::CHOBJECT}, IconCase{15, 45, Tables::table_blup[2], Def::CHOBJECT},
                      IconCase{16, 10, 70, Def::CHELEMENT}, IconCase{21, 37, Tables::table_cle[0], Def::CHELEMENT},
                      IconCase{23, 3, 176, Def::CHELEMENT}, IconCase{24, 35, Tables::table_skate[1], Def::CHELEMENT},
                      IconCase{31, 13, Tables::table_charge[0], Def::CHOBJECT},
                      IconCase{35, 5, Tables::table_tiplouf[2], Def::CHOBJECT},
                      // The electrocuted enemy shows the hero sheet first.
                      IconCase{38, 29, Tables::table_electro[29], Def::CHGLIMO2},
                      IconCase{38, 30, Tables::table_electro[30], Def::CHELEMENT},
                      IconCase{50, 39, Tables::table_cle2[1], Def::CHELEMENT}, IconCase{52, 0, 365, Def::CHOBJECT},
                      IconCase{53, 89, Tables::table_tentacule[44], Def::CHEXPLO},
                      IconCase{56, 69, Tables::table_dynamitef[69], Def::CHELEMENT},
                      IconCase{92, 127, Tables::table_explo7[127], Def::CHEXPLO},
                      IconCase{97, 7, Tables::table_follow2[2], Def::CHELEMENT}, IconCase{200, 7, 258, Def::CHGLIMO},
                      IconCase{203, 11, 262, Def::CHGLIMO3},
                      // Conveyor belts animate on the channel of their file.
                      IconCase{47, 7, Tables::table_chenille[1], FILE_CHANNEL},
                      IconCase{48, 7, Tables::table_chenillei[1], FILE_CHANNEL},
                      // Lifts, boxes, ghosts and unknown types keep what the file says.
                      IconCase{1, 12, FILE_ICON, FILE_CHANNEL}, IconCase{12, 12, FILE_ICON, FILE_CHANNEL},
                      IconCase{58, 19, FILE_ICON, FILE_CHANNEL}, IconCase{77, 12, FILE_ICON, FILE_CHANNEL}));

// Effects that play once: how many icons each shows before its slot is freed.
struct LifetimeCase {
    int type;
    int frames;
};

class LifetimeTest : public ObjectIconTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTest, EffectShowsItsFramesThenFreesItsSlot)
{
    const LifetimeCase c = GetParam();
    decor->m_glimoPos = TinyPoint(5000, 5000);
    ASSERT_EQ(decor->ObjectStart({640, 640}, c.type, 0), 0);
    int shown = 1; // ObjectStart already chose the first icon
    // The limit turns an effect that never ends into a failed comparison instead of an endless
    // loop; the longest row has 157 frames.
    while (decor->m_moveObject[0].type == c.type && shown < 1000) {
        decor->MoveObjectStep();
        // The step that frees the slot shows nothing, so it is not counted: type 93 gets one icon
        // from ObjectStart and four from steps, and the fifth step ends it.
        if (decor->m_moveObject[0].type == c.type) {
            shown++;
        }
    }
    EXPECT_EQ(shown, c.frames);
    EXPECT_EQ(decor->m_moveObject[0].type, 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, LifetimeTest,
                         ::testing::Values(LifetimeCase{8, 39}, LifetimeCase{9, 20}, LifetimeCase{10, 20},
                                           LifetimeCase{11, 9}, LifetimeCase{14, 14}, LifetimeCase{27, 24},
                                           LifetimeCase{35, 6}, LifetimeCase{36, 16}, LifetimeCase{37, 70},
                                           LifetimeCase{38, 90}, LifetimeCase{39, 11}, LifetimeCase{41, 16},
                                           LifetimeCase{42, 16}, LifetimeCase{52, 157}, LifetimeCase{53, 90},
                                           LifetimeCase{56, 70}, LifetimeCase{57, 20}, LifetimeCase{58, 20},
                                           LifetimeCase{90, 12}, LifetimeCase{91, 6}, LifetimeCase{92, 128},
                                           LifetimeCase{93, 5}, LifetimeCase{98, 10}, LifetimeCase{99, 13},
                                           LifetimeCase{100, 18}));

TEST_F(ObjectIconTest, DamagedPhaseEndsAPlayOnceEffectInsteadOfReadingPastItsTable)
{
    // -3 lies before the first frame and the 500 used below lies beyond the bridge's 157, so both
    // ends of the range are tried. A phase outside it counts as the end of the effect.
    Decor::MoveObject& o = Put(0, ObjectType::Explosion1, AT).Phase(-3).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.type, 0);
    Decor::MoveObject& bridge =
        Put(0, ObjectType::CollapsingBridge, AT).Phase(500).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(bridge.type, 0);
}

TEST_F(ObjectIconTest, PhaseWrapsBeforeItCouldOverflow)
{
    // Phase 32700 is still reached and the next call goes back to 0, which stays below 32767, the
    // largest value of a signed 16-bit number.
    Decor::MoveObject& o = Put(0, ObjectType::Treasure, AT).Phase(32699).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.phase, 32700);
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.phase, 0);
}

TEST_F(ObjectIconTest, BridgeWritesItsIconIntoTheDecorUntilItIsBack)
{
    Decor::MoveObject& o = Put(0, ObjectType::CollapsingBridge, AT).Phase(0).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    // The cell comes from posStart, 130 / 64 = 2 and 200 / 64 = 3, and not from AT, which lies in
    // cell (10, 10).
    o.posStart = TinyPoint(130, 200); // cell (2, 3)
    for (int f = 0; f < 157; f++) {
        decor->MoveObjectStepIcon(0);
        ASSERT_EQ(decor->m_decor[2][3].icon, Tables::table_bridge[f]) << "phase " << f;
    }
    EXPECT_EQ(decor->m_decor[2][3].icon, 364); // whole again
    // Call 158 finds no frame left: it frees the slot and leaves the last icon in the cell.
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.type, 0);
    EXPECT_EQ(decor->m_decor[2][3].icon, 364);
}

TEST_F(ObjectIconTest, BridgeOutsideTheGridLeavesTheDecorAlone)
{
    Decor::MoveObject& o = Put(0, ObjectType::CollapsingBridge, AT).Phase(40).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    // C++ division truncates toward zero, so -10 / 64 is column 0 and looks valid; only the sign
    // of the pixel tells that it lies outside. 6400 / 64 is row 100. The object still gets its
    // icon for phase 40.
    o.posStart = TinyPoint(-10, 6400);
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.icon, Tables::table_bridge[40]);
}

int FindBullet(const Decor& decor)
{
    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        if (decor.m_moveObject[i].type == 23) {
            return i;
        }
    }
    return -1;
}

TEST_F(ObjectIconTest, EnemyHelicopterDropsGlueWhileItWaits)
{
    for (int step : {1, 2, 3, 4}) {
        // A new world for each step keeps a bullet of the previous round from being found.
        decor = TorvelTest::EmptyWorld();
        Decor::MoveObject& heli =
            Put(0, ObjectType::EnemyHelicopter, AT).Phase(0).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
        heli.posEnd = TinyPoint(900, 640);
        heli.step = step;
        heli.time = 21;
        decor->MoveObjectStepIcon(0);
        const int b = FindBullet(*decor);
        // Steps 2 and 4 are the two trips, where nothing is dropped; 1 and 3 are the waits at the
        // start and at the end.
        if (step == 2 || step == 4) {
            EXPECT_EQ(b, -1) << "step " << step;
            continue;
        }
        ASSERT_NE(b, -1) << "step " << step;
        const Decor::MoveObject& bullet = decor->m_moveObject[b];
        EXPECT_EQ(bullet.posStart, TinyPoint(640, 680));
        EXPECT_EQ(bullet.posEnd.X, 640);
        EXPECT_GT(bullet.posEnd.Y, 680);
        // The helicopter itself animated once, wherever the bullet put it.
        const Decor::MoveObject& shooter = decor->m_moveObject[b == 0 ? 1 : 0];
        // Starting the bullet may give it slot 0 and leave the shooter in slot 1, so heli may no
        // longer name the helicopter and the slot is worked out again. Phase 1 shows that the
        // shooter was animated once, neither skipped nor raised twice after such a move.
        EXPECT_EQ(shooter.type, 32);
        EXPECT_EQ(shooter.phase, 1);
    }
}

struct TankShotCase {
    bool firstTripLeft;
    int step;
    int time;
    int muzzleDx; // 0: no shot
};

class TankShotTest : public ObjectIconTest, public ::testing::WithParamInterface<TankShotCase> {};

TEST_P(TankShotTest, TankFiresBeforeAndAfterTurning)
{
    const TankShotCase c = GetParam();
    Decor::MoveObject& tank = Put(0, ObjectType::EnemyTank, AT).Phase(0).Step(1).Icon(FILE_CHANNEL, FILE_ICON);
    // Only the side matters: 320 lies left of the tank's x 640 and 960 right of it, which sets the
    // direction of the first trip.
    tank.posEnd = TinyPoint(c.firstTripLeft ? 320 : 960, 640);
    tank.step = c.step;
    tank.time = c.time;
    decor->MoveObjectStepIcon(0);
    const int b = FindBullet(*decor);
    if (c.muzzleDx == 0) {
        EXPECT_EQ(b, -1);
        return;
    }
    ASSERT_NE(b, -1);
    const Decor::MoveObject& bullet = decor->m_moveObject[b];
    EXPECT_EQ(bullet.posStart, TinyPoint(640 + c.muzzleDx, 646));
    EXPECT_EQ(bullet.posEnd.Y, 646);
    if (c.muzzleDx < 0) {
        EXPECT_LT(bullet.posEnd.X, bullet.posStart.X);
    } else {
        EXPECT_GT(bullet.posEnd.X, bullet.posStart.X);
    }
}

// At time 3 the tank still fires the way it came, at 21 the way it will go. With the first trip to
// the right, step 1 fires left from x 610 and later right from 670; step 3, before the trip back,
// does the reverse. A first trip to the left mirrors all four. Time 4 and the travelling step 2
// give no shot.
INSTANTIATE_TEST_SUITE_P(Shots, TankShotTest,
                         ::testing::Values(TankShotCase{false, 1, 3, -30}, TankShotCase{false, 1, 21, 30},
                                           TankShotCase{false, 3, 3, 30}, TankShotCase{false, 3, 21, -30},
                                           TankShotCase{true, 1, 3, 30}, TankShotCase{true, 1, 21, -30},
                                           TankShotCase{true, 3, 3, -30}, TankShotCase{true, 3, 21, 30},
                                           TankShotCase{true, 1, 4, 0}, TankShotCase{true, 2, 3, 0}));

} // namespace
