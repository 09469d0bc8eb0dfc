/*
 * Checks how Decor creates, finds, reorders and frees the entries of m_moveObject, a fixed array
 * in which type 0 marks a free slot. The tests place objects in chosen slots of an empty world
 * with Put, call one Decor method, then read the slots back directly. Slot order matters
 * throughout: creation takes the lowest free slot, searches return the lowest match, and bullets
 * are moved toward the front. The later tests cover the grid, whose 100 by 100 cells are 64 pixels
 * wide, and the free distance an object can travel across it.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class ObjectSlotTest : public TorvelTest::EmptyWorldTest {
  protected:
    // Gives each object its slot number as X position, and leaves no slot with type 0, so a search
    // for a free one must fail.
    void FillAll(int type)
    {
        for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
            Put(i, type, TinyPoint(i, 0));
        }
    }

    // Reads the slots in index order, free ones included as 0, so a single comparison checks both
    // order and gaps. The count must not exceed MAXMOVEOBJECT.
    std::vector<int> Types(int count) const
    {
        std::vector<int> types;
        for (int i = 0; i < count; i++) {
            types.push_back(decor->m_moveObject[i].type);
        }
        return types;
    }
};

// One signed number encodes axis, direction and speed. Magnitudes up to 50 move horizontally at
// that speed, larger ones vertically at the magnitude minus 50, and a negative sign means left or
// up. stepAdvance is the 500 pixel trip times the speed divided by 64, rounded down: 58 is speed 8
// downward, and 500 * 8 / 64 gives 62.
struct SpeedCase {
    int speed;
    TinyPoint dir;
    int stepAdvance;
};

class SpeedEncodingTest : public ObjectSlotTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedEncodingTest, SpeedGivesDirectionAndTravelTime)
{
    const SpeedCase c = GetParam();
    // Smoke always travels 500 pixels, whatever the decor.
    const int s = decor->ObjectStart({1000, 2000}, 36, c.speed);
    // The world starts empty, so the lowest free slot is 0. A failed creation returns -1, and the
    // assertion stops the test before that is used as an index.
    ASSERT_EQ(s, 0);
    const Decor::MoveObject& o = decor->m_moveObject[s];
    EXPECT_EQ(o.posStart, TinyPoint(1000, 2000));
    EXPECT_EQ(o.posCurrent, TinyPoint(1000, 2000));
    EXPECT_EQ(o.posEnd, TinyPoint(1000 + 500 * c.dir.X, 2000 + 500 * c.dir.Y));
    EXPECT_EQ(o.stepAdvance, c.stepAdvance);
    EXPECT_EQ(o.step, 2);
    EXPECT_EQ(o.time, 0);
    EXPECT_EQ(o.timeStopStart, 0);
}

// 50 and 51 sit on either side of the switch from horizontal to vertical: the first is the fastest
// move right, the second the slowest move down.
INSTANTIATE_TEST_SUITE_P(Directions, SpeedEncodingTest,
                         ::testing::Values(SpeedCase{20, {1, 0}, 156}, SpeedCase{-20, {-1, 0}, 156},
                                           SpeedCase{1, {1, 0}, 7}, SpeedCase{50, {1, 0}, 390},
                                           SpeedCase{-50, {-1, 0}, 390}, SpeedCase{51, {0, 1}, 7},
                                           SpeedCase{58, {0, 1}, 62}, SpeedCase{-51, {0, -1}, 7},
                                           SpeedCase{-55, {0, -1}, 39}));

TEST_F(ObjectSlotTest, StillObjectTakesTheLowestFreeSlotAndKeepsItsLineState)
{
    Put(0, ObjectType::Treasure, {0, 0});
    Put(1, ObjectType::Egg, {0, 0});
    // Type 0 makes slot 2 free even though it lies between used slots. The values set below are
    // leftovers that ObjectStart does not clear when the speed is 0.
    Decor::MoveObject& old = Put(2, 0, {0, 0});
    old.step = 3;
    old.time = 9;
    old.stepAdvance = 12;
    Put(3, ObjectType::Goal, {0, 0});
    // With speed 0 there is no path to compute, so start, end and current position all become the
    // given point.
    const int s = decor->ObjectStart({300, 400}, 13, 0);
    ASSERT_EQ(s, 2);
    const Decor::MoveObject& o = decor->m_moveObject[2];
    EXPECT_EQ(o.type, 13);
    EXPECT_EQ(o.posStart, TinyPoint(300, 400));
    EXPECT_EQ(o.posEnd, TinyPoint(300, 400));
    EXPECT_EQ(o.posCurrent, TinyPoint(300, 400));
    EXPECT_EQ(o.step, 3);
    EXPECT_EQ(o.time, 9);
    EXPECT_EQ(o.stepAdvance, 12);
    // Its first icon is already chosen.
    EXPECT_EQ(o.icon, 68);
    EXPECT_EQ(o.phase, 1);
}

TEST_F(ObjectSlotTest, NothingIsCreatedWhenEverySlotIsUsed)
{
    FillAll(5);
    EXPECT_EQ(decor->MoveObjectFree(), -1);
    // A full array is reported as -1, so callers have to test the result before indexing with it.
    EXPECT_EQ(decor->ObjectStart({10, 10}, 8, 0), -1);
    // The splash is skipped silently.
    decor->MoveObjectPlouf({300, 300});
    // Type 5 in every slot shows that neither call overwrote an existing object to make room.
    for (const Decor::MoveObject& o : decor->m_moveObject) {
        ASSERT_EQ(o.type, 5);
    }
}

TEST_F(ObjectSlotTest, BulletWithNoRoomIsFreedAtOnce)
{
    Put(0, ObjectType::Treasure, {0, 0});
    // Fired from outside the grid: distance 0.
    const int s = decor->ObjectStart({-200, 300}, 23, -5);
    // The index is returned although the slot has already been freed, so a result other than -1
    // does not prove that a live object exists.
    EXPECT_EQ(s, 1);
    EXPECT_EQ(decor->m_moveObject[1].type, 0);
    EXPECT_EQ(decor->m_moveObject[0].type, 5);
}

TEST_F(ObjectSlotTest, NewBulletMovesAheadOfEveryOtherObject)
{
    Put(0, ObjectType::GlueBullet, {0, 0}).object().posEnd = TinyPoint(500, 0);
    Put(1, ObjectType::Treasure, {100, 100});
    Put(2, ObjectType::Egg, {200, 200});
    const int s = decor->ObjectStart({640, 640}, 23, 5);
    // The result is the slot first taken, not where the bullet ends up. After the reordering, slot
    // 3 holds the treasure.
    EXPECT_EQ(s, 3);
    // The bullet trades places with the first object that is not a bullet. Slot 0 already holds
    // one, so slots 1 and 3 are swapped, and the egg in slot 2 stays put instead of shifting down.
    EXPECT_EQ(Types(4), (std::vector<int>{23, 23, 6, 5}));
    EXPECT_EQ(decor->m_moveObject[1].posStart, TinyPoint(640, 640));
    EXPECT_EQ(decor->m_moveObject[3].posCurrent, TinyPoint(100, 100));
}

TEST_F(ObjectSlotTest, PriorityLeavesOtherTypesAndSlotZeroAlone)
{
    Put(0, ObjectType::Treasure, {0, 0});
    Put(1, ObjectType::Egg, {0, 0});
    // An egg is not a bullet, so the call changes nothing even though a treasure stands before it.
    decor->MoveObjectPriority(1);
    EXPECT_EQ(Types(2), (std::vector<int>{5, 6}));
    Put(0, ObjectType::GlueBullet, {0, 0});
    decor->MoveObjectPriority(0);
    EXPECT_EQ(Types(2), (std::vector<int>{23, 6}));
}

TEST_F(ObjectSlotTest, SortPacksUsedSlotsAndRanksThemStably)
{
    // Sort ranks: creatures and followers (2, 3, 96, 97) first, boxes (12) next.
    Put(0, ObjectType::Treasure, {0, 0});
    // The X positions number the objects in their original order, which lets the checks below tell
    // the two boxes apart. Slots 1, 4, 7 and 8 stay free as gaps to be closed.
    Put(2, ObjectType::Box, {1, 0});
    Put(3, ObjectType::ChasingFollower, {2, 0});
    Put(5, ObjectType::Goal, {3, 0});
    Put(6, ObjectType::Creature, {4, 0});
    Put(9, ObjectType::Box, {5, 0});
    Put(10, ObjectType::HangingCreature, {6, 0});
    Put(11, ObjectType::SleepingFollower, {7, 0});
    decor->m_nbLinkCaisse = 4;
    decor->MoveObjectSort();
    EXPECT_EQ(Types(9), (std::vector<int>{97, 2, 3, 96, 12, 12, 5, 7, 0}));
    // Equal ranks keep their order.
    EXPECT_EQ(decor->m_moveObject[0].posCurrent.X, 2);
    EXPECT_EQ(decor->m_moveObject[4].posCurrent.X, 1);
    EXPECT_EQ(decor->m_moveObject[5].posCurrent.X, 5);
    EXPECT_EQ(decor->m_moveObject[6].posCurrent.X, 0);
    EXPECT_EQ(decor->m_moveObject[7].posCurrent.X, 3);
    for (int i = 8; i < Decor::MAXMOVEOBJECT; i++) {
        ASSERT_EQ(decor->m_moveObject[i].type, 0);
    }
    // Sorting also resets the count of linked boxes, set to 4 above, to zero.
    EXPECT_EQ(decor->m_nbLinkCaisse, 0);
}

TEST_F(ObjectSlotTest, SearchFindsExactPositionsAndFlyingBulletsNearby)
{
    Put(0, ObjectType::Treasure, {300, 300});
    Decor::MoveObject& across = Put(1, ObjectType::GlueBullet, {1000, 500});
    // The end point decides the axis along which a bullet may be found away from its position:
    // this one flies horizontally, the next one vertically.
    across.posEnd = TinyPoint(2000, 500);
    Decor::MoveObject& down = Put(2, ObjectType::GlueBullet, {3000, 1000});
    down.posEnd = TinyPoint(3000, 2000);
    Put(4, ObjectType::Egg, {300, 300});

    // Without a type the lowest matching slot wins, so the treasure hides the egg at the same
    // point. Passing type 6 skips it and finds slot 4.
    EXPECT_EQ(decor->MoveObjectSearch({300, 300}), 0);
    EXPECT_EQ(decor->MoveObjectSearch({300, 300}, 6), 4);
    EXPECT_EQ(decor->MoveObjectSearch({301, 300}), -1);
    EXPECT_EQ(decor->MoveObjectSearch({300, 300}, 7), -1);

    // A bullet matches up to 100 pixels before or behind its position along its path, limits
    // included, so X from 900 to 1100 here. Across the path the coordinate must be equal.
    EXPECT_EQ(decor->MoveObjectSearch({900, 500}, 23), 1);
    EXPECT_EQ(decor->MoveObjectSearch({1100, 500}, 23), 1);
    EXPECT_EQ(decor->MoveObjectSearch({899, 500}, 23), -1);
    EXPECT_EQ(decor->MoveObjectSearch({1101, 500}, 23), -1);
    EXPECT_EQ(decor->MoveObjectSearch({1000, 501}, 23), -1);

    // The bullet's wider range also applies when no type is asked for.
    EXPECT_EQ(decor->MoveObjectSearch({3000, 900}), 2);
    EXPECT_EQ(decor->MoveObjectSearch({3000, 1100}), 2);
    EXPECT_EQ(decor->MoveObjectSearch({3000, 1101}), -1);
    EXPECT_EQ(decor->MoveObjectSearch({3001, 1000}), -1);
}

TEST_F(ObjectSlotTest, ObjectDeleteFreesOnlyTheNamedObject)
{
    Put(0, ObjectType::Treasure, {300, 300});
    Put(1, ObjectType::Egg, {300, 300});
    EXPECT_FALSE(decor->ObjectDelete({300, 300}, 7));
    EXPECT_TRUE(decor->ObjectDelete({300, 300}, 6));
    EXPECT_EQ(Types(2), (std::vector<int>{5, 0}));
    // The egg's slot is already free, so a repeated delete finds nothing and the treasure at the
    // same point stays.
    EXPECT_FALSE(decor->ObjectDelete({300, 300}, 6));
}

TEST_F(ObjectSlotTest, MoveObjectDeleteClearsTheCellOfStartOrEnd)
{
    Put(0, ObjectType::Treasure, {128, 64});                                // starts in cell (2, 1)
    Put(1, ObjectType::Lift, {0, 0}).object().posEnd = TinyPoint(191, 127); // ends there
    Put(2, ObjectType::Goal, {192, 64});                                    // next cell
    Decor::MoveObject& passing = Put(3, ObjectType::OneWayMover, {0, 64});
    passing.posCurrent = TinyPoint(150, 80); // only passing through
    passing.posEnd = TinyPoint(300, 64);
    // Cell (2, 1) covers X 128 to 191 and Y 64 to 127. Both matching objects are freed in one
    // call, and the result is the index of the last one. The mover survives because its start and
    // end lie elsewhere.
    EXPECT_EQ(decor->MoveObjectDelete({2, 1}), 1);
    EXPECT_EQ(Types(4), (std::vector<int>{0, 0, 7, 22}));
    EXPECT_EQ(decor->MoveObjectDelete({2, 1}), -1);
}

TEST_F(ObjectSlotTest, ModifDecorSetsTheCellAndIgnoresPointsOutsideTheGrid)
{
    decor->ModifDecor({130, 70}, 126);
    // Pixels become cells by dividing by 64: 130 gives column 2 and 70 gives row 1.
    EXPECT_EQ(decor->m_decor[2][1].icon, 126);
    decor->ModifDecor({130, 70}, -1);
    EXPECT_EQ(decor->m_decor[2][1].icon, -1);
    // Points outside the grid leave every cell as it was.
    decor->ModifDecor({-1, 70}, 40);
    // 6400 is the first pixel past the grid, since 100 * 64 = 6400.
    decor->ModifDecor({6400, 70}, 40);
    decor->ModifDecor({70, 6400}, 40);
    // Rounding -1 / 64 toward zero would give column 0, so this cell would change if the sign were
    // not tested before dividing.
    EXPECT_EQ(decor->m_decor[0][1].icon, -1);
    EXPECT_EQ(decor->m_decor[99][1].icon, -1);
}

struct DistanceCase {
    TinyPoint pos;
    TinyPoint dir;
    int type;
    int distance;
};

class SearchDistanceTest : public ObjectSlotTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(SearchDistanceTest, FreeDistanceAlongTheDirection)
{
    const DistanceCase c = GetParam();
    EXPECT_EQ(decor->SearchDistRight(c.pos, c.dir, c.type), c.distance);
}

// The third case starts 40 pixels into row 97, which counts as row 98: rows 98 and 99 then give 2
// * 64 = 128.
INSTANTIATE_TEST_SUITE_P(Cells, SearchDistanceTest,
                         ::testing::Values(
                             // From cell 98 two cells remain to the right edge; from cell 1, two to the left.
                             DistanceCase{{98 * 64, 300}, {1, 0}, 5, 128}, DistanceCase{{64, 300}, {-1, 0}, 5, 128},
                             DistanceCase{{300, 97 * 64 + 40}, {0, 1}, 5, 128},
                             // Glue and the electrocuted enemy stop one cell short, a bullet 10 pixels short.
                             DistanceCase{{98 * 64, 300}, {1, 0}, 34, 64}, DistanceCase{{98 * 64, 300}, {1, 0}, 38, 64},
                             DistanceCase{{98 * 64, 300}, {1, 0}, 23, 118},
                             // Nothing to travel: no shortening below zero.
                             DistanceCase{{-100, 300}, {1, 0}, 34, 0}, DistanceCase{{-100, 300}, {1, 0}, 23, 0},
                             DistanceCase{{300, 300}, {0, 0}, 5, 0},
                             // Sparkles and smoke fly a fixed way.
                             DistanceCase{{-100, 300}, {1, 0}, 39, 500}, DistanceCase{{0, 0}, {0, -1}, 93, 500}));

TEST_F(ObjectSlotTest, BulletMarksTheCellsItCrosses)
{
    // The call is made for its side effect: measuring a bullet's path also records the crossed
    // cells, which IsBalleTraj looks up by pixel position.
    decor->SearchDistRight({96 * 64, 10 * 64}, {1, 0}, 23);
    for (int x = 96; x < 100; x++) {
        EXPECT_TRUE(decor->IsBalleTraj({x * 64, 10 * 64})) << x;
    }
    EXPECT_FALSE(decor->IsBalleTraj({95 * 64, 10 * 64}));
    EXPECT_FALSE(decor->IsBalleTraj({97 * 64, 11 * 64}));
    // Any mark here would come from type 5, which only measures and leaves no trace.
    decor->SearchDistRight({10 * 64, 20 * 64}, {1, 0}, 5);
    EXPECT_FALSE(decor->IsBalleTraj({10 * 64, 20 * 64}));
}

} // namespace
