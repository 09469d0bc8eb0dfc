/*
 * Checks how doors open, which flags a won mission sets, and where the hero starts beside a door.
 * The tests place icons in an empty grid, set the mission number and flags, call one Decor method
 * and look at cells, moving objects and the start position. In play these steps form a chain: a
 * win sets flags in m_doors, AdaptDoors later turns them into opened doors on the main map or a
 * hub, and the door searches supply the start. Cells are 64 pixels wide, so positions below are
 * cell numbers times 64 plus an offset.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// An empty world (every cell -1, no objects, no flags) on the given mission.
class DoorsTest : public TorvelTest::EmptyWorldTest {
  protected:
    // The first index is the column and the second the row.
    int At(int x, int y) const { return decor->m_decor[x][y].icon; }

    // The sliding doors started, in slot order.
    std::vector<Decor::MoveObject> SlidingDoors() const
    {
        // Returns copies, so the result is a snapshot that later calls on the world don't change.
        // As doors take the first free slot, slot order is also the order of opening when the
        // slots start out free.
        std::vector<Decor::MoveObject> doors;
        for (const auto& o : decor->m_moveObject) {
            if (o.type == ObjectType::OneWayMover) {
                doors.push_back(o);
            }
        }
        return doors;
    }
};

} // namespace

TEST_F(DoorsTest, MainMapShowsTheSecondFormOfEveryWonWorld)
{
    struct Case {
        int icon;
        int flag;
        int opened;
    };
    // The flag is 180 plus the world number, so world 8 uses 188. The icon step depends on the
    // group: 158 to 165 move by 8, 309 by 1, and 411 to 415 by 5.
    const Case cases[] = {
        {158, 181, 166}, {159, 182, 167}, {165, 188, 173}, {309, 189, 310},
        {411, 190, 416}, {413, 192, 418}, {415, 194, 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        for (bool won : {false, true}) {
            // The cases share one world, so grid and flags are cleared before each of them;
            // otherwise a flag from the previous case could open this door.
            TorvelTest::EmptyGrid(decor->m_decor);
            decor->m_mission = 1;
            std::fill(std::begin(decor->m_doors), std::end(decor->m_doors), 0);
            decor->m_doors[c.flag] = won ? 1 : 0;
            SetCell(10, 20, c.icon);
            decor->AdaptDoors(false);
            EXPECT_EQ(At(10, 20), won ? c.opened : c.icon);
            EXPECT_FALSE(decor->m_bPrivate);
        }
    }
}

TEST_F(DoorsTest, MainMapLeavesTheDropCellBesideWorldDoorsAlone)
{
    // Icon 410 is a drop cell, not a world door, even when world 9 was won.
    decor->m_mission = 1;
    // This is the flag of world 9, whose door is 309. Icon 410 sits just below the door of world
    // 10, where counting back by one would wrongly place world 9.
    decor->m_doors[189] = 1;
    SetCell(3, 3, 410);
    decor->AdaptDoors(false);
    EXPECT_EQ(At(3, 3), 410);
}

TEST_F(DoorsTest, GoldDoorsOpenInScanOrderFromTheBottomRightWhateverTheirNumber)
{
    decor->m_mission = 1;
    // Scan order: row 50 (column 80 before 10), then row 5.
    SetCell(10, 50, 183);
    SetCell(80, 50, 183);
    SetCell(60, 5, 183);
    // Two open gold flags, not the first ones: they still take the first two cells.
    decor->m_doors[183] = 1;
    // Two set flags pay for two doors, which leaves the third cell closed. Which flags they are
    // plays no part.
    decor->m_doors[187] = 1;
    decor->AdaptDoors(false);

    EXPECT_EQ(At(80, 50), -1);
    EXPECT_EQ(At(10, 50), -1);
    EXPECT_EQ(At(60, 5), 183);
    const auto doors = SlidingDoors();
    ASSERT_EQ(doors.size(), 2u);
    // The first slot holds the door opened first, so these two lines check the scan order: column
    // 80 gives 5120 and column 10 gives 640.
    EXPECT_EQ(doors[0].posStart, TinyPoint(80 * 64, 50 * 64));
    EXPECT_EQ(doors[1].posStart, TinyPoint(10 * 64, 50 * 64));
    EXPECT_EQ(doors[0].icon, 183);
}

TEST_F(DoorsTest, HubOpensTheDoorsOfItsFlagsAndStartsBesideTheLastOne)
{
    decor->m_mission = 30;
    // A position that no door would produce, so that the new start can't be mistaken for the old
    // one.
    decor->m_glimoStartPos = TinyPoint(7, 7);
    // Door k: sign 173 + k, closed door to its left for odd k, to its right for even k.
    for (int k = 1; k <= 5; k++) {
        const int x = k * 10;
        SetCell(x, 40, 173 + k);
        SetCell(k % 2 ? x - 1 : x + 1, 40, 182);
    }
    // In a hub the flag of door k is the mission number plus k, so mission 30 looks at 31 to 35.
    // Doors 4 and 5 stay shut.
    decor->m_doors[31] = decor->m_doors[32] = decor->m_doors[33] = 1;
    decor->AdaptDoors(false);

    for (int k = 1; k <= 5; k++) {
        SCOPED_TRACE(k);
        const int doorX = k % 2 ? k * 10 - 1 : k * 10 + 1;
        EXPECT_EQ(At(doorX, 40), k <= 3 ? -1 : 182);
        EXPECT_EQ(At(k * 10, 40), 173 + k) << "the sign stays";
    }
    const auto doors = SlidingDoors();
    ASSERT_EQ(doors.size(), 3u);
    EXPECT_EQ(doors[0].posStart.X, 9 * 64);
    EXPECT_EQ(doors[1].posStart.X, 21 * 64);
    EXPECT_EQ(doors[2].posStart.X, 29 * 64);
    // Door 3 stands left of its sign: the hero starts beyond it, facing right.
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(30 * 64 - 126, 40 * 64 + 6));
    EXPECT_EQ(decor->m_glimoStartDir, Def::DIR_RIGHT);
}

TEST_F(DoorsTest, CheatOpensEveryHubDoorAndStartsBesideTheHighest)
{
    decor->m_mission = 20;
    // No flag is set here, so the cheat is the sole reason for the doors to open.
    decor->m_bCheatDoors = true;
    SetCell(10, 30, 174);
    SetCell(12, 30, 182);
    SetCell(40, 30, 181);
    SetCell(42, 30, 182);
    decor->AdaptDoors(false);
    EXPECT_EQ(At(12, 30), -1);
    EXPECT_EQ(At(42, 30), -1);
    // Door 8 is two cells right of its sign, at 42 * 64 = 2688. The start lies 66 pixels beyond
    // that edge, at 2754, which equals 40 * 64 + 194.
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(40 * 64 + 194, 30 * 64 + 6));
    EXPECT_EQ(decor->m_glimoStartDir, Def::DIR_LEFT);
}

TEST_F(DoorsTest, PrivateAndOrdinaryMissionsKeepTheirDoors)
{
    struct Case {
        int mission;
        bool bPrivate;
    };
    // Missions 1 and 20 would open doors if they were not private, while 23 and 199 are neither
    // the main map nor a hub.
    for (const Case c : {Case{1, true}, Case{20, true}, Case{23, false}, Case{199, false}}) {
        SCOPED_TRACE(c.mission);
        TorvelTest::EmptyGrid(decor->m_decor);
        decor->m_mission = c.mission;
        // Switched on to show that even the cheat opens nothing on these missions.
        decor->m_bCheatDoors = true;
        SetCell(5, 5, 183);
        SetCell(6, 5, 158);
        SetCell(10, 9, 174);
        SetCell(11, 9, 182);
        decor->AdaptDoors(c.bPrivate);
        EXPECT_EQ(decor->m_bPrivate, c.bPrivate);
        EXPECT_EQ(At(5, 5), 183);
        EXPECT_EQ(At(6, 5), 158);
        EXPECT_EQ(At(11, 9), 182);
        EXPECT_TRUE(SlidingDoors().empty());
    }
}

TEST_F(DoorsTest, SearchDoorTriesTheFourPlacesBesideTheSignInOrder)
{
    struct Case {
        std::vector<int> doorColumns;
        int expectedDoor;
        int startX;
    };
    const int sign = 50;
    // The places are tried in the order one left, two left, one right, two right, so with doors at
    // 52, 48 and 51 the one at 48 wins. The start is 62 pixels before a door on the left or 66
    // after the edge of one on the right: 48 * 64 - 62 = 3010, the same as 50 * 64 - 190.
    const Case cases[] = {
        {{49}, 49, sign * 64 - 126}, {{48}, 48, sign * 64 - 190},         {{51}, 51, sign * 64 + 130},
        {{52}, 52, sign * 64 + 194}, {{52, 48, 51}, 48, sign * 64 - 190},
    };
    for (const Case& c : cases) {
        TorvelTest::EmptyGrid(decor->m_decor);
        SetCell(sign, 12, 176);
        for (int x : c.doorColumns) {
            SetCell(x, 12, 182);
        }
        TinyPoint cel;
        TinyPoint glimo;
        ASSERT_TRUE(decor->SearchDoor(3, cel, glimo));
        EXPECT_EQ(cel, TinyPoint(c.expectedDoor, 12));
        EXPECT_EQ(glimo, TinyPoint(c.startX, 12 * 64 + 6));
    }
}

TEST_F(DoorsTest, SearchDoorSkipsLonelySignsAndUnknownNumbers)
{
    TinyPoint cel(-5, -5);
    TinyPoint glimo;
    // A sign at the left edge with no door, then the same sign with its door.
    SetCell(0, 3, 174);
    SetCell(3, 3, 174);
    SetCell(3, 4, 182); // another row: not beside it
    EXPECT_FALSE(decor->SearchDoor(1, cel, glimo));
    // At the right edge the places to the right fall outside the grid, but the door on the left
    // must still be found after the lonely signs are passed.
    SetCell(99, 7, 174);
    SetCell(98, 7, 182);
    ASSERT_TRUE(decor->SearchDoor(1, cel, glimo));
    EXPECT_EQ(cel, TinyPoint(98, 7));

    SetCell(20, 20, 173);
    SetCell(21, 20, 182);
    // Counting on from the signs, number 9 would give icon 182, the closed door itself. Two of
    // them side by side would then pass for a sign with its door, so the number has to be refused
    // first. Icon 173 does the same for number 0.
    SetCell(30, 20, 182);
    SetCell(31, 20, 182);
    for (int n : {-1, 0, 9, 10}) {
        EXPECT_FALSE(decor->SearchDoor(n, cel, glimo)) << n;
    }
}

TEST_F(DoorsTest, MainMapStartsInFrontOfTheLastWorldsDoor)
{
    decor->m_mission = 1;
    decor->m_glimoStartPos = TinyPoint(100, 100);
    decor->m_glimoStartDir = Def::DIR_LEFT;
    SetCell(20, 30, 160); // world 3, open side left
    SetCell(40, 30, 168); // world 3 again, second form: the first column wins
    SetCell(60, 30, 310); // world 9, wall on its left
    SetCell(59, 30, 1);
    SetCell(0, 50, 411);  // world 10 at the edge: only its right is looked at
    SetCell(50, 70, 415); // world 14 is never searched

    struct Case {
        int world;
        bool found;
        TinyPoint start;
        int dir;
    };
    // The hero is put on the open side and faces the door: 62 pixels left of its cell looking
    // right, or 66 right of the cell's edge looking left. Worlds that are not found leave position
    // and direction alone.
    const Case cases[] = {
        {3, true, TinyPoint(20 * 64 - 62, 30 * 64 + 6), Def::DIR_RIGHT},
        {9, true, TinyPoint(60 * 64 + 66, 30 * 64 + 6), Def::DIR_LEFT},
        {10, true, TinyPoint(0 * 64 + 66, 50 * 64 + 6), Def::DIR_LEFT},
        {14, false, {}, 0},
        {5, false, {}, 0},
        {-1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // Restored for each case, or a start found for the previous world would hide one that was
        // wrongly left unchanged.
        decor->m_glimoStartPos = TinyPoint(100, 100);
        decor->m_glimoStartDir = Def::DIR_LEFT;
        decor->MainSwitchInitialize(c.world);
        EXPECT_EQ(decor->m_glimoStartPos, c.found ? c.start : TinyPoint(100, 100));
        EXPECT_EQ(decor->m_glimoStartDir, c.found ? c.dir : Def::DIR_LEFT);
    }

    // Only the main map moves the start.
    decor->m_mission = 30;
    // World 3 does have a door on this map, and the last case left the start at 100;100, so an
    // unchanged start is due to the mission number.
    decor->MainSwitchInitialize(3);
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(100, 100));
}

TEST_F(DoorsTest, SearchWorldGoesOnWhenBothSidesAreWalled)
{
    SetCell(10, 10, 158);
    // Walls on both sides leave no place to stand, so the search must move on to the second form
    // of the same world in column 30.
    SetCell(9, 10, 1);
    SetCell(11, 10, 1);
    SetCell(30, 2, 166);
    TinyPoint glimo;
    int dir = 0;
    ASSERT_TRUE(decor->SearchWorld(1, glimo, dir));
    EXPECT_EQ(glimo, TinyPoint(30 * 64 - 62, 2 * 64 + 6));
    EXPECT_EQ(dir, Def::DIR_RIGHT);
}

TEST_F(DoorsTest, IsWorldNamesTheDoorUnderTheHerosCentre)
{
    struct Case {
        int icon;
        int world;
    };
    // Both forms of a world's door give the same number, and hub signs 174 to 181 give 1 to 8.
    // Icon 184 stands for 199, while its neighbours 182 and 183 name nothing.
    const Case cases[] = {
        {158, 1}, {165, 8}, {166, 1},   {173, 8},  {309, 9},  {310, 9},  {411, 10}, {415, 14}, {416, 10}, {420, 14},
        {174, 1}, {181, 8}, {184, 199}, {182, -1}, {183, -1}, {157, -1}, {410, -1}, {421, -1}, {-1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        SetCell(5, 6, c.icon);
        // The hero's centre is 30 pixels into its box.
        EXPECT_EQ(decor->IsWorld(TinyPoint(5 * 64 - 30, 6 * 64 - 30)), c.world);
        // Adding 30 gives 383, the last pixel of column 5, whereas the next line gives 319, which
        // already belongs to column 4.
        EXPECT_EQ(decor->IsWorld(TinyPoint(5 * 64 + 33, 6 * 64 + 33)), c.world);
        EXPECT_EQ(decor->IsWorld(TinyPoint(5 * 64 - 31, 6 * 64)), -1);
    }
    SetCell(0, 0, 158);
    SetCell(99, 99, 158);
    // With the centre added, -40 becomes -10, which integer division would round to cell 0, where
    // a door is waiting. At the other end 6400 is the first pixel of column or row 100, just past
    // the grid.
    for (TinyPoint outside : {TinyPoint(-40, 0), TinyPoint(0, -40), TinyPoint(6400 - 30, 0), TinyPoint(0, 6400)}) {
        EXPECT_EQ(decor->IsWorld(outside), -1);
    }
}

TEST_F(DoorsTest, OpenDoorSlidesTheDoorUpAndEmptiesTheCell)
{
    // Occupies slot 0, so the door has to take the next free one.
    decor->m_moveObject[0].type = 5;
    SetCell(7, 9, 182);
    decor->OpenDoor(TinyPoint(7, 9));
    EXPECT_EQ(At(7, 9), -1);
    const Decor::MoveObject& o = decor->m_moveObject[1];
    EXPECT_EQ(o.type, 22);
    EXPECT_EQ(o.stepAdvance, 50);
    EXPECT_EQ(o.stepRecede, 1);
    EXPECT_EQ(o.timeStopStart, 0);
    EXPECT_EQ(o.timeStopEnd, 0);
    EXPECT_EQ(o.posStart, TinyPoint(448, 576));
    // One cell higher than the start: 576 - 64 = 512.
    EXPECT_EQ(o.posEnd, TinyPoint(448, 512));
    EXPECT_EQ(o.posCurrent, o.posStart);
    EXPECT_EQ(o.step, 1);
    EXPECT_EQ(o.time, 0);
    EXPECT_EQ(o.phase, 0);
    EXPECT_EQ(o.channel, Def::CHOBJECT);
    EXPECT_EQ(o.icon, 182);
}

TEST_F(DoorsTest, OpenDoorWithoutAFreeSlotStillEmptiesTheCell)
{
    // Fills the whole table with another type, so no mover can be started and none is counted as a
    // sliding door.
    for (auto& o : decor->m_moveObject) {
        o.type = 5;
    }
    SetCell(7, 9, 183);
    decor->OpenDoor(TinyPoint(7, 9));
    EXPECT_EQ(At(7, 9), -1);
    EXPECT_TRUE(SlidingDoors().empty());
    // A cell outside the grid is ignored.
    decor->OpenDoor(TinyPoint(100, 0));
    decor->OpenDoor(TinyPoint(0, -1));
}

TEST_F(DoorsTest, TreasureDoorsOpenUpToTheTreasureFound)
{
    for (int n = 1; n <= 20; n++) {
        // Treasure door n has icon 420 + n. With 5 treasures found, 421 to 425 open and 426 to 440
        // remain.
        SetCell(n, 2, 420 + n);
    }
    decor->m_nbTresor = 5;
    decor->OpenDoorsTresor();
    for (int n = 1; n <= 20; n++) {
        EXPECT_EQ(At(n, 2), n <= 5 ? -1 : 420 + n) << n;
    }
    EXPECT_EQ(SlidingDoors().size(), 5u);
}

TEST_F(DoorsTest, WinsAndLossesSetTheirFlags)
{
    struct Case {
        int mission;
        int doorFlag;
        int goldFlag;
    };
    // The door flag is the mission plus 1, and the gold flag is 180 plus the mission divided by 10
    // without remainder: 148 gives 149 and 180 + 14 = 194.
    const Case cases[] = {{23, 24, 182}, {10, 11, 181}, {148, 149, 194}, {1, 2, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        std::fill(std::begin(decor->m_doors), std::end(decor->m_doors), 0);
        decor->m_mission = c.mission;
        decor->OpenDoorsWin();
        decor->OpenGoldsWin();
        // Looks at the whole array, so a stray flag set besides the two expected ones fails as
        // well.
        for (int i = 0; i < Decor::m_doorsLength; i++) {
            EXPECT_EQ(decor->m_doors[i], i == c.doorFlag || i == c.goldFlag ? 1 : 0) << i;
        }
    }

    // The final mission has no next door; the flags after the array stay untouched.
    std::fill(std::begin(decor->m_doors), std::end(decor->m_doors), 0);
    // The next door would be number 200, one past the last flag. The 1 found in flag 199 comes
    // from OpenGoldsWin, as 180 + 19 = 199.
    decor->m_mission = 199;
    decor->OpenDoorsWin();
    decor->OpenGoldsWin();
    EXPECT_EQ(decor->m_doors[199], 1);

    decor->m_nbVies = 0;
    decor->DoorsLost();
    EXPECT_EQ(decor->m_nbVies, 3);
}

TEST_F(DoorsTest, AWorldWonWithItsKeyShowsOnTheMainMap)
{
    decor->m_mission = 23;
    decor->OpenGoldsWin();
    TorvelTest::EmptyGrid(decor->m_decor);
    // The flags are kept while the grid and mission change, as when returning to the main map.
    // Mission 23 has set flag 182, so door 159 of world 2 changes and door 158 of world 1 does
    // not.
    decor->m_mission = 1;
    SetCell(30, 30, 159);
    SetCell(31, 30, 158);
    decor->AdaptDoors(false);
    EXPECT_EQ(At(30, 30), 167);
    EXPECT_EQ(At(31, 30), 158);
}
