/*
 * Checks which objects the hero's box meets, which grid cells are marked as part of a trajectory,
 * and what a decoy does to a vehicle near it. Put places an object in a numbered slot, and a query
 * then takes a hero position and answers with the slot it met or -1. The lift, charger and decoy
 * queries run over tables of positions one pixel apart around each edge. The last tests call
 * MoveObjectStep instead and search the object list for what is left.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class ObjectDetectTest : public TorvelTest::DecorWorldTest {};

// A query, the object it looks for at (1000, 1000), a hero position and whether
// the two meet; the positions sit one pixel inside or exactly on an edge.
struct DetectCase {
    // The name becomes the last part of the test name, so it must be unique in its table and use
    // only characters that GoogleTest accepts there.
    const char* name;
    // This is a plain number rather than an ObjectType, so that values next to a valid range can
    // be tried as well.
    int type;
    TinyPoint hero;
    bool hit;
};

// The base fixture carries no parameter, so WithParamInterface is mixed in to provide GetParam.
class LiftDetectTest : public ObjectDetectTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(LiftDetectTest, FeetMeetTheTopStrip)
{
    const DetectCase c = GetParam();
    // The wrong type sits in the lower slot, so a search that looked at position alone would
    // answer 0 instead of 1.
    Put(0, ObjectType::Treasure, {1000, 1000}); // a treasure at the same place is never a lift
    Put(1, c.type, {1000, 1000});
    // Feet: X + 12 ... X + 48 and Y + 58 ... Y + 59 + height; top strip: X ... X + 64, Y ... Y + 16.
    EXPECT_EQ(decor->MoveAscenseurDetect(c.hero, 4), c.hit ? 1 : -1);
}

// Boxes that only share an edge do not meet. With the hero at X 952 the feet end at 952 + 48 =
// 1000, exactly where the lift begins, and there is no hit; at 953 they reach 1001 and there is.
// From below, Y 958 puts the top of the feet at 1016, the bottom of the strip, and 957 brings them
// one pixel inside.
INSTANTIATE_TEST_SUITE_P(Edges, LiftDetectTest,
                         ::testing::Values(DetectCase{"Centre", 1, {1010, 950}, true},
                                           DetectCase{"BeltRight", 47, {1010, 950}, true},
                                           DetectCase{"BeltLeft", 48, {1010, 950}, true},
                                           DetectCase{"NotACarrier", 12, {1010, 950}, false},
                                           DetectCase{"LeftEdgeTouches", 1, {1000 - 48, 950}, false},
                                           DetectCase{"LeftEdgeInside", 1, {1000 - 47, 950}, true},
                                           DetectCase{"RightEdgeTouches", 1, {1064 - 12, 950}, false},
                                           DetectCase{"RightEdgeInside", 1, {1063 - 12, 950}, true},
                                           // The height stretches the feet downward: 1000 - 63 + 4 = 941 + 59.
                                           DetectCase{"AboveTouches", 1, {1010, 1000 - 63}, false},
                                           DetectCase{"AboveInside", 1, {1010, 1000 - 62}, true},
                                           DetectCase{"BelowTouches", 1, {1010, 1016 - 58}, false},
                                           DetectCase{"BelowInside", 1, {1010, 1015 - 58}, true}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ObjectDetectTest, LiftIsIgnoredRightAfterJumpingOff)
{
    Put(0, ObjectType::Lift, {1000, 1000});
    // The position is the one that hits in the Centre case, so the running counter alone causes
    // the -1.
    decor->m_glimoTimeNoAsc = 3;
    EXPECT_EQ(decor->MoveAscenseurDetect({1010, 950}, 4), -1);
}

class ChargeDetectTest : public ObjectDetectTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(ChargeDetectTest, BodyMeetsTheChargerArea)
{
    const DetectCase c = GetParam();
    // The charger sits in slot 3, so a hit must report the slot and not merely a nonzero result.
    Put(3, c.type, {1000, 1000});
    // Body: X + 16 ... X + 44, Y + 11 ... Y + 58; charger: X - 10 ... X + 70, Y + 36 ... Y + 60.
    EXPECT_EQ(decor->MoveChargeDetect(c.hero), c.hit ? 3 : -1);
}

// Sideways, hero X 946 puts the right side of the body at 990, the edge of the charger area, and
// misses, while 947 reaches 991 and hits. Vertically, Y 978 puts the bottom of the body at 1036
// and misses, while 979 hits.
INSTANTIATE_TEST_SUITE_P(Edges, ChargeDetectTest,
                         ::testing::Values(DetectCase{"Centre", 31, {1000, 1000}, true},
                                           DetectCase{"NotACharger", 29, {1000, 1000}, false},
                                           DetectCase{"LeftTouches", 31, {990 - 44, 1000}, false},
                                           DetectCase{"LeftInside", 31, {991 - 44, 1000}, true},
                                           DetectCase{"RightTouches", 31, {1070 - 16, 1000}, false},
                                           DetectCase{"RightInside", 31, {1069 - 16, 1000}, true},
                                           DetectCase{"AboveTouches", 31, {1000, 1036 - 58}, false},
                                           DetectCase{"AboveInside", 31, {1000, 1037 - 58}, true},
                                           DetectCase{"BelowTouches", 31, {1000, 1060 - 11}, false},
                                           DetectCase{"BelowInside", 31, {1000, 1059 - 11}, true}),
                         [](const auto& testInfo) { return testInfo.param.name; });

class PersoDetectTest : public ObjectDetectTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(PersoDetectTest, BodyMeetsTheDecoy)
{
    const DetectCase c = GetParam();
    Put(7, c.type, {1000, 1000});
    // Decoy: X + 16 ... X + 44, Y + 36 ... Y + 60.
    EXPECT_EQ(decor->MovePersoDetect(c.hero), c.hit ? 7 : -1);
}

// Types 200 to 203 mark the range under test, with 199 and 204 just outside it. Hero and decoy
// both span X + 16 to X + 44, a width of 28, so an offset of 28 only touches and 27 overlaps by
// one pixel.
INSTANTIATE_TEST_SUITE_P(Edges, PersoDetectTest,
                         ::testing::Values(DetectCase{"Decoy", 200, {1000, 1000}, true},
                                           DetectCase{"HarmfulDecoy", 203, {1000, 1000}, true},
                                           DetectCase{"NotADecoy", 204, {1000, 1000}, false},
                                           DetectCase{"NotADecoyBelow", 199, {1000, 1000}, false},
                                           DetectCase{"LeftTouches", 200, {1000 - 28, 1000}, false},
                                           DetectCase{"LeftInside", 200, {1000 - 27, 1000}, true},
                                           DetectCase{"RightTouches", 200, {1000 + 28, 1000}, false},
                                           DetectCase{"RightInside", 200, {1000 + 27, 1000}, true},
                                           DetectCase{"AboveTouches", 200, {1000, 1036 - 58}, false},
                                           DetectCase{"BelowTouches", 200, {1000, 1060 - 11}, false},
                                           DetectCase{"BelowInside", 200, {1000, 1059 - 11}, true}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ObjectDetectTest, QueriesReturnTheLowestMatchingSlot)
{
    // Two matching objects share one place for each query, and the slot decides which is reported:
    // 4 before 9 and 2 before 6, even though the two decoys are of different kinds.
    Put(4, ObjectType::Charger, {1000, 1000});
    Put(9, ObjectType::Charger, {1000, 1000});
    Put(2, ObjectType::HarmfulDecoy2, {1000, 1000});
    Put(6, ObjectType::HarmfulDecoy1, {1000, 1000});
    EXPECT_EQ(decor->MoveChargeDetect({1000, 1000}), 4);
    EXPECT_EQ(decor->MovePersoDetect({1000, 1000}), 2);
}

TEST_F(ObjectDetectTest, TrajectoryBitsAreKeptPerCell)
{
    // Marks are set by cell, but the queries further down take pixels, hence the factors of 64
    // there.
    decor->SetMoveTraj({7, 3});
    decor->SetMoveTraj({8, 3});
    decor->SetMoveTraj({99, 99});
    // Cells outside the grid are ignored, and read as unmarked.
    decor->SetMoveTraj({100, 3});
    decor->SetMoveTraj({-1, 3});
    // Without a range check, row 100 would map to index 1300, one past the 1299 of the last cell.
    decor->SetMoveTraj({3, 100});
    decor->SetBalleTraj({0, 0});

    EXPECT_TRUE(decor->IsMoveTraj({7 * 64, 3 * 64}));
    // Half a cell is added before dividing by 64. X 479 gives 511 / 64 = 7 and Y 160 gives 192 /
    // 64 = 3, the marked cell. One pixel further each way, 480 and 159 give cell (8, 2), which is
    // unmarked.
    EXPECT_TRUE(decor->IsMoveTraj({7 * 64 + 31, 3 * 64 - 32})); // rounds to the nearest cell
    EXPECT_FALSE(decor->IsMoveTraj({7 * 64 + 32, 3 * 64 - 33}));
    EXPECT_TRUE(decor->IsMoveTraj({8 * 64, 3 * 64}));
    EXPECT_FALSE(decor->IsMoveTraj({9 * 64, 3 * 64}));
    EXPECT_TRUE(decor->IsMoveTraj({99 * 64, 99 * 64}));
    EXPECT_FALSE(decor->IsMoveTraj({100 * 64, 3 * 64}));
    // Cell (0, 0) was marked only in the other map, so this pair of checks shows that the two do
    // not share storage.
    EXPECT_FALSE(decor->IsMoveTraj({0, 0}));
    EXPECT_TRUE(decor->IsBalleTraj({0, 0}));
    EXPECT_FALSE(decor->IsBalleTraj({7 * 64, 3 * 64}));

    // Cell (x, y) is bit x mod 8 of int y * 13 + x / 8.
    EXPECT_EQ(decor->m_moveTraj[3 * 13 + 0], 1 << 7);
    // Cell (8, 3) opens a new entry: 8 / 8 moves on by one index and 8 mod 8 gives bit 0.
    // Comparing the whole entry also shows that no neighbouring bit was set.
    EXPECT_EQ(decor->m_moveTraj[3 * 13 + 1], 1 << 0);
    EXPECT_EQ(decor->m_moveTraj[99 * 13 + 12], 1 << 3);

    // Each flush clears its own map only, so the mark at (0, 0) must outlast the first one.
    decor->FlushMoveTraj();
    EXPECT_FALSE(decor->IsMoveTraj({7 * 64, 3 * 64}));
    EXPECT_TRUE(decor->IsBalleTraj({0, 0}));
    decor->FlushBalleTraj();
    EXPECT_FALSE(decor->IsBalleTraj({0, 0}));
}

TEST_F(ObjectDetectTest, DecoyDestroysTheBulldozerThatTouchesIt)
{
    // The hero is put far away so that he does not touch any of the objects during the step.
    decor->m_glimoPos = TinyPoint(5000, 5000);
    Put(0, ObjectType::Bulldozer, {1000, 1000});
    // The decoy's area runs from 960 + 36 = 996 to 960 + 60 = 1020, so it reaches down past the
    // bulldozer's own Y of 1000.
    Put(1, ObjectType::Decoy, {1000, 1000 - 40});
    Put(2, ObjectType::HarmfulDecoy1, {3000, 3000}); // out of reach
    decor->MoveObjectStep();
    // MoveObjectSearch looks for a type at an exact position. Both the bulldozer and the decoy
    // must be gone, while the distant decoy keeps slot 2.
    EXPECT_EQ(decor->MoveObjectSearch({1000, 1000}, 4), -1);
    EXPECT_EQ(decor->MoveObjectSearch({1000, 960}, 200), -1);
    EXPECT_EQ(decor->MoveObjectSearch({3000, 3000}, 201), 2);
    // The same step also adds new objects: one of type 8, placed 34 pixels up and left of the
    // bulldozer's position, and one of type 37. Only their presence is checked, not the slots they
    // take.
    EXPECT_NE(decor->MoveObjectSearch({1000 - 34, 1000 - 34}, 8), -1);
    EXPECT_NE(decor->MoveObjectSearch({1002, 1006}, 37), -1);
    // The hit also starts decor action 1 with its phase at 0.
    EXPECT_EQ(decor->m_decorAction, 1);
    EXPECT_EQ(decor->m_decorPhase, 0);
}

TEST_F(ObjectDetectTest, DecoyOutOfReachLeavesTheVehicle)
{
    decor->m_glimoPos = TinyPoint(5000, 5000);
    Put(0, ObjectType::EnemyTank, {1000, 1000});
    // The area ends at 951 + 60 = 1011, which is the tank's Y plus 11. As with the hero's queries,
    // touching edges do not count as a hit.
    Put(1, ObjectType::Decoy, {1000, 1000 - 49}); // its area ends where the tank's body starts
    decor->MoveObjectStep();
    // A miss must leave no trace: both objects keep their slots and types, and no decor action
    // starts.
    EXPECT_EQ(decor->m_moveObject[0].type, 33);
    EXPECT_EQ(decor->m_moveObject[1].type, 200);
    EXPECT_EQ(decor->m_decorAction, 0);
}

} // namespace
