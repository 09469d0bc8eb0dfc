#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class ObjectMotionTest : public TorvelTest::DecorWorldTest {
  protected:
    // Keeps the hero far from every object so that nothing carries him.
    void HeroAway() { decor->m_glimoPos = TinyPoint(5000, 5000); }
};

TEST_F(ObjectMotionTest, LiftWaitsTravelsWaitsAndComesBack)
{
    HeroAway();
    const Decor::MoveObject& lift =
        Put(0, ObjectType::Lift, {320, 256}).Shuttle({320, 320}, 10, 4, 2, 2).Icon(Def::CHOBJECT, 77);
    // Ten counting steps and one switching step at the start, four steps up to the
    // end, one arrival step, two counting and one switching step, two steps back,
    // one arrival step that starts the wait again.
    std::vector<int> expectedY(11, 256);
    for (int y : {272, 288, 304, 320, 320, 320, 320, 320, 288, 256, 256}) {
        expectedY.push_back(y);
    }
    const std::vector<int> expectedStep = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1};
    for (std::size_t n = 0; n < expectedY.size(); n++) {
        decor->MoveObjectStep();
        ASSERT_EQ(lift.posCurrent, TinyPoint(320, expectedY[n])) << "step " << n + 1;
        ASSERT_EQ(lift.step, expectedStep[n]) << "step " << n + 1;
    }
    EXPECT_EQ(lift.time, 0);
    // The lift keeps the icon of its file.
    EXPECT_EQ(lift.icon, 77);
    EXPECT_EQ(lift.channel, Def::CHOBJECT);
    // The cell above the platform counts as visited, at both ends.
    EXPECT_TRUE(decor->IsMoveTraj({320, 192}));
    EXPECT_TRUE(decor->IsMoveTraj({320, 256}));
    EXPECT_FALSE(decor->IsMoveTraj({320, 320}));
}

TEST_F(ObjectMotionTest, ObjectWithoutTravelTimeStaysAtTheStartForGood)
{
    HeroAway();
    const Decor::MoveObject& o =
        Put(0, ObjectType::OneWayMover, {64, 64}).Shuttle({256, 64}, 0, 0, 0, 0).Icon(Def::CHOBJECT, 77);
    decor->MoveObjectStep(); // switches to travelling
    for (int n = 1; n <= 30; n++) {
        decor->MoveObjectStep();
        ASSERT_EQ(o.posCurrent, TinyPoint(64, 64));
        ASSERT_EQ(o.step, 2);
        ASSERT_EQ(o.time, n);
    }
}

TEST_F(ObjectMotionTest, StillObjectKeepsItsLineState)
{
    HeroAway();
    Decor::MoveObject& o = Put(0, ObjectType::Treasure, {64, 64}).Shuttle({64, 64}, 0, 3, 0, 3).Icon(Def::CHOBJECT, 77);
    o.step = 3;
    o.time = 7;
    decor->MoveObjectStep();
    EXPECT_EQ(o.step, 3);
    EXPECT_EQ(o.time, 7);
}

TEST_F(ObjectMotionTest, OneWayMoverVanishesWhenItArrives)
{
    HeroAway();
    const Decor::MoveObject& o =
        Put(0, ObjectType::OneWayMover, {0, 0}).Shuttle({128, 0}, 0, 2, 5, 2).Icon(Def::CHOBJECT, 77);
    decor->MoveObjectStep(); // start wait over
    decor->MoveObjectStep(); // half way
    decor->MoveObjectStep(); // arrived
    EXPECT_EQ(o.type, 22);
    decor->MoveObjectStep(); // starts waiting at the end
    EXPECT_EQ(o.type, 0);
}

TEST_F(ObjectMotionTest, GlueStaysWhereItLands)
{
    HeroAway();
    const Decor::MoveObject& o = Put(0, ObjectType::Glue, {0, 0}).Shuttle({0, 128}, 0, 1, 0, 1).Icon(Def::CHOBJECT, 77);
    for (int n = 0; n < 6; n++) {
        decor->MoveObjectStep();
    }
    EXPECT_EQ(o.type, 34);
    EXPECT_EQ(o.posCurrent, TinyPoint(0, 128));
    EXPECT_EQ(o.posStart, TinyPoint(0, 128));
    EXPECT_EQ(o.posEnd, TinyPoint(0, 128));
}

struct CarryCase {
    int type;
    bool suspended;
    int timeNoAsc;
    bool carried;
    int vectorX;
    int transport;
};

class ObjectCarryTest : public ObjectMotionTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(ObjectCarryTest, HeroStandingOnACarrierGetsItsMotion)
{
    const CarryCase c = GetParam();
    // A carrier two steps into its trip down: it moves 16 pixels in this step.
    Put(3, c.type, {640, 400}).Shuttle({640, 464}, 0, 4, 0, 4).Icon(Def::CHOBJECT, 77);
    decor->MoveObjectStep();
    decor->m_glimoPos = TinyPoint(640, 400 - 58); // his feet on the top strip
    decor->m_glimoSuspend = c.suspended;
    decor->m_glimoTimeNoAsc = c.timeNoAsc;
    decor->MoveObjectStep();
    ASSERT_EQ(decor->m_moveObject[3].posCurrent, TinyPoint(640, 416));
    if (c.carried) {
        EXPECT_EQ(decor->m_glimoVector, TinyPoint(c.vectorX, 16));
    } else {
        EXPECT_EQ(decor->m_glimoVector, TinyPoint(0, 0));
    }
    EXPECT_EQ(decor->m_glimoTransport, c.transport);
}

INSTANTIATE_TEST_SUITE_P(Carriers, ObjectCarryTest,
                         ::testing::Values(CarryCase{1, false, 0, true, 0, 3}, CarryCase{47, false, 0, true, 2, 3},
                                           CarryCase{48, false, 0, true, -2, 3},
                                           // Just after jumping off, the lift pushes but does not hold him.
                                           CarryCase{1, false, 5, true, 0, -1},
                                           // Hanging from a bar, he is not on the lift.
                                           CarryCase{1, true, 0, false, 0, -1},
                                           // A creature does not carry anyone.
                                           CarryCase{2, false, 0, false, 0, -1}));

TEST_F(ObjectMotionTest, HeroBesideTheLiftIsNotCarried)
{
    const Decor::MoveObject& lift =
        Put(0, ObjectType::Lift, {640, 400}).Shuttle({640, 464}, 0, 4, 0, 4).Icon(Def::CHOBJECT, 77);
    decor->MoveObjectStep();
    // His feet strip (X + 20 ... X + 40) only touches the platform's left edge.
    decor->m_glimoPos = TinyPoint(640 - 40, lift.posCurrent.Y - 58);
    decor->MoveObjectStep();
    EXPECT_EQ(decor->m_glimoTransport, -1);
    decor->m_glimoPos = TinyPoint(640 - 39, lift.posCurrent.Y - 58);
    decor->MoveObjectStep();
    EXPECT_EQ(decor->m_glimoTransport, 0);
}

// One step of a patrolling bulldozer: where it is, its line state, the table and
// the index its icon must come from.
struct PatrolFrame {
    int x;
    int step;
    int time;
    const short* table;
    int index;
};

TEST_F(ObjectMotionTest, BulldozerPatrolsAndTurnsWithItsTables)
{
    HeroAway();
    // The first trip goes left, from x 256 to 128.
    const Decor::MoveObject& o =
        Put(0, ObjectType::Bulldozer, {256, 128}).Shuttle({128, 128}, 3, 2, 3, 2).Icon(Def::CHOBJECT, 77);
    const short* turnLeft = Tables::table_bulldozer_turn2l;
    const short* turnRight = Tables::table_bulldozer_turn2r;
    const short* left = Tables::table_bulldozer_left;
    const short* right = Tables::table_bulldozer_right;
    const std::vector<PatrolFrame> frames = {
        {256, 1, 1, turnLeft, 1},  {256, 1, 2, turnLeft, 2},  {256, 1, 3, turnLeft, 3},  {256, 2, 0, left, 0},
        {192, 2, 1, left, 1},      {128, 2, 2, left, 2},      {128, 3, 0, turnRight, 0}, {128, 3, 1, turnRight, 1},
        {128, 3, 2, turnRight, 2}, {128, 3, 3, turnRight, 3}, {128, 4, 0, right, 0},     {192, 4, 1, right, 1},
        {256, 4, 2, right, 2},     {256, 1, 0, turnLeft, 0},
    };
    for (std::size_t n = 0; n < frames.size(); n++) {
        decor->MoveObjectStep();
        const PatrolFrame& f = frames[n];
        ASSERT_EQ(o.posCurrent.X, f.x) << "step " << n + 1;
        ASSERT_EQ(o.step, f.step) << "step " << n + 1;
        ASSERT_EQ(o.time, f.time) << "step " << n + 1;
        ASSERT_EQ(o.icon, f.table[f.index]) << "step " << n + 1;
        ASSERT_EQ(o.channel, Def::CHELEMENT);
    }
}

struct PatrolIconCase {
    int type;
    bool firstTripLeft;
    int step;
    int time;
    const short* table;
    int index;
    int channel; // the channel left from the file is 3
};

class PatrolIconTest : public ObjectMotionTest, public ::testing::WithParamInterface<PatrolIconCase> {};

TEST_P(PatrolIconTest, IconFollowsStateAndFirstTrip)
{
    const PatrolIconCase c = GetParam();
    Decor::MoveObject& o =
        Put(0, c.type, {512, 64}).Shuttle({c.firstTripLeft ? 256 : 768, 64}, 0, 1, 0, 1).Icon(Def::CHOBJECT, 77);
    o.channel = 3;
    o.step = c.step;
    o.time = c.time;
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(o.icon, c.table[c.index]);
    EXPECT_EQ(o.channel, c.channel);
}

INSTANTIATE_TEST_SUITE_P(Sets, PatrolIconTest,
                         ::testing::Values(
                             // Indexes wrap at each table's own length.
                             PatrolIconCase{17, true, 1, 50, Tables::table_poisson_turn2l, 2, Def::CHELEMENT},
                             PatrolIconCase{17, true, 2, 9, Tables::table_poisson_left, 1, Def::CHELEMENT},
                             PatrolIconCase{17, false, 1, 3, Tables::table_poisson_turn2r, 3, Def::CHELEMENT},
                             PatrolIconCase{17, false, 4, 12, Tables::table_poisson_left, 4, Def::CHELEMENT},
                             PatrolIconCase{20, false, 3, 11, Tables::table_oiseau_turn2l, 1, Def::CHELEMENT},
                             PatrolIconCase{20, true, 4, 7, Tables::table_oiseau_right, 7, Def::CHELEMENT},
                             PatrolIconCase{44, true, 3, 6, Tables::table_guepe_turn2r, 1, Def::CHELEMENT},
                             PatrolIconCase{44, false, 2, 6, Tables::table_guepe_right, 0, Def::CHELEMENT},
                             // The catcher looks around the same way before both legs.
                             PatrolIconCase{54, true, 1, 151, Tables::table_creature_turn2, 151, Def::CHELEMENT},
                             PatrolIconCase{54, true, 3, 152, Tables::table_creature_turn2, 0, Def::CHELEMENT},
                             PatrolIconCase{54, false, 3, 40, Tables::table_creature_turn2, 40, Def::CHELEMENT},
                             // The enemy vehicles keep the channel of their file.
                             PatrolIconCase{32, true, 2, 3, Tables::table_glimoh_left, 3, 3},
                             PatrolIconCase{32, false, 3, 25, Tables::table_glimoh_turn2l, 25, 3},
                             PatrolIconCase{33, true, 4, 8, Tables::table_glimot_right, 0, 3},
                             PatrolIconCase{33, false, 1, 24, Tables::table_glimot_turn2r, 0, 3}));

} // namespace
