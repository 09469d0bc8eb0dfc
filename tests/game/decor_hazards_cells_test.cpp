/*
 * Plants icons in an otherwise empty grid with a floor along row 10, then asks the world engine's
 * cell queries about chosen hero positions. Many checks sit on a boundary, pairing the last pixel
 * or frame that gives one answer with the first that gives the other. One world serves a whole
 * test, so the table loops that plant icons either put the old cell back or overwrite it on the
 * next pass. Queries that depend on time read m_time, which the tests set directly instead of
 * running hero frames.
 */
#include "decor_hazards_world.h"

#include <functional>
#include <string>
#include <vector>

namespace {

namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;
using TorvelTest::SoundId;
using WindowsPhoneTorvelGlimo::Def;
using TorvelTest::HazardTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::TinyPoint;

using CellTest = std::function<bool(Decor&, TinyPoint)>;

// Adds nothing to HazardTest but a suite name. GoogleTest constructs a new fixture for each test,
// so icons and clock values left at the end of one test do not reach the next.
class HazardCellsTest : public HazardTest {};

TEST_F(HazardCellsTest, HazardsHurtOnlyWhenTheCentreLineIsWellOverThem)
{
    // The range first to last is inclusive and counts pixels from the left edge of the 64-pixel
    // cell. For the trap, offsets 15 and 49 hurt while 14 and 50 do not.
    struct Case {
        std::string name;
        int icon;
        int row; // 9: the hero's own row; 10: under his feet
        int first;
        int last;
        CellTest test;
    };
    // Must be declared before the table and outlive it, because the switch lambda captures it by
    // reference to have something to pass as IsSwitch's second argument. Its value is not checked.
    TinyPoint cel;
    const Case cases[] = {
        {"trap", CellIcon::Trap, 10, 15, 49, [](Decor& d, TinyPoint p) { return d.IsPiege(p); }},
        {"drop", CellIcon::Drop, 9, 15, 49, [](Decor& d, TinyPoint p) { return d.IsGoutte(p, false); }},
        {"idle drop, always", CellIcon::DropIdle, 9, 15, 49, [](Decor& d, TinyPoint p) { return d.IsGoutte(p, true); }},
        {"saw", CellIcon::Saw, 9, 4, 60, [](Decor& d, TinyPoint p) { return d.IsScie(p); }},
        {"switch", CellIcon::SwitchOff, 9, 4, 60, [&cel](Decor& d, TinyPoint p) { return d.IsSwitch(p, cel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decor->m_decor[2][c.row].icon = c.icon;
        // The hero's centre line (X + 30) falls at offset m of column 2.
        const auto at = [](int m) { return TinyPoint(128 + m - 30, StandY); };
        EXPECT_FALSE(c.test(*decor, at(c.first - 1)));
        EXPECT_TRUE(c.test(*decor, at(c.first)));
        EXPECT_TRUE(c.test(*decor, at(c.last)));
        EXPECT_FALSE(c.test(*decor, at(c.last + 1)));
        // Row 10 goes back to solid floor (0) and row 9 to no tile (-1), so the next case meets
        // only its own icon.
        decor->m_decor[2][c.row].icon = c.row == 10 ? 0 : -1;
    }
    EXPECT_FALSE(decor->IsGoutte(TinyPoint(128, StandY), false)) << "an idle drop does not fall on the hero";
}

TEST_F(HazardCellsTest, PointsOutsideTheWorldAnswerNo)
{
    // Truncating division would read column 0 or row 0 for a point just outside.
    struct Case {
        std::string name;
        TinyPoint cell;
        int icon;
        TinyPoint pos;
        CellTest test;
    };
    TinyPoint cel;
    // For "lava left", the centre is -40 + 30 = -10, and -10 / 64 truncates to 0, the column where
    // the lava was put. A query has to reject the negative coordinate before dividing. "Lava
    // above" does the same with Y: -20 / 64 is also 0.
    const Case cases[] = {
        {"lava left", {0, 9}, CellIcon::Lava, {-40, StandY}, [](Decor& d, TinyPoint p) { return d.IsLave(p); }},
        {"lava above", {2, 0}, CellIcon::Lava, {128, -20}, [](Decor& d, TinyPoint p) { return d.IsLave(p); }},
        {"lightning above", {2, 0}, CellIcon::Lightning, {128, -20},
         [](Decor& d, TinyPoint p) { return d.IsBlitz(p, true); }},
        {"teleporter", {2, 0}, 330, {128, 20}, [](Decor& d, TinyPoint p) { return d.IsTeleporte(p) != -1; }},
        {"key door in front, past the right edge", {98, 9}, -1, {6360, StandY},
         [&cel](Decor& d, TinyPoint p) {
             // The door is looked for in front of the hero, so the facing matters. From X 6360 the
             // centre is 6390, in column 99, the last one, and the cell to its right would be
             // column 100.
             d.m_glimoDir = Def::DIR_RIGHT;
             return d.IsDoor(p, cel) != -1;
         }},
        {"spring below the world", {2, 99}, CellIcon::Spring, {128, 6380},
         [](Decor& d, TinyPoint p) { return d.IsRessort(p); }},
        {"out of water below the world", {2, 99}, -1, {128, 6390},
         [](Decor& d, TinyPoint p) { return d.IsOutWater(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share a cell, such as column 2 of row 0, so the old icon is kept and put
        // back after the check.
        const int old = decor->m_decor[c.cell.X][c.cell.Y].icon;
        decor->m_decor[c.cell.X][c.cell.Y].icon = c.icon;
        EXPECT_FALSE(c.test(*decor, c.pos));
        decor->m_decor[c.cell.X][c.cell.Y].icon = old;
    }
}

TEST_F(HazardCellsTest, LightningBurnsOnEvenFramesOfTheFirstHalfOfEachHundred)
{
    const TinyPoint p(128, StandY);
    PutAtHero(CellIcon::Lightning);
    struct Case {
        int time;
        bool burns;
    };
    // Both conditions must hold. Frame 48 is even and below 50, so it burns; 49 fails on parity
    // and 50 on the half. Frame 148 repeats 48, which shows that the cycle restarts at each
    // hundred.
    for (const Case c : {Case{0, true}, Case{48, true}, Case{49, false}, Case{50, false}, Case{99, false},
                         Case{148, true}, Case{151, false}}) {
        SCOPED_TRACE(c.time);
        decor->m_time = c.time;
        EXPECT_EQ(decor->IsBlitz(p, false), c.burns);
        EXPECT_TRUE(decor->IsBlitz(p, true)) << "the safe-position check always counts it";
    }
}

TEST_F(HazardCellsTest, LightningCracklesAtItsSourceOnItsOwnRhythm)
{
    // The source belongs in the cell directly above the lightning, hence row 8 for the call on row
    // 9.
    decor->m_decor[2][8].icon = CellIcon::LightningSource;
    std::vector<int> heard;
    for (int t = 0; t < 100; t++) {
        // Cleared on each pass so that Played reports this frame's sound and not an earlier
        // crackle.
        sound.calls.clear();
        decor->m_time = t;
        decor->BlitzActif(2, 9);
        if (Played(SoundId::Crackle)) {
            heard.push_back(t);
        }
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 7, 18, 25, 33, 44}));
    sound.calls.clear();
    // Frame 0 crackled in the loop above, so silence here comes from the row and not from the
    // clock.
    decor->m_time = 0;
    decor->BlitzActif(2, 0); // a top-row lightning has no source above it
    EXPECT_TRUE(sound.calls.empty());
}

TEST_F(HazardCellsTest, CrusherIsDownForNineFramesOfEveryThirty)
{
    PutAtHero(CellIcon::Crusher);
    // Ninety frames cover three full cycles: down on 0 to 8, 30 to 38 and 60 to 68. Frame 38 gives
    // 38 % 30 = 8 and is down, while 39 gives 9 and is up.
    for (int t = 0; t < 90; t++) {
        decor->m_time = t;
        EXPECT_EQ(decor->IsEcraseur(decor->m_glimoPos), t % 30 < 9) << "frame " << t;
    }
}

TEST_F(HazardCellsTest, TeleporterPartnerIsFoundColumnsFirst)
{
    // The partner is the cell with the same icon, so icon + 1 in column 3 must be passed over
    // although the scan reaches it first. Column 5 then comes before column 40, and row 3 before
    // row 30. A scan by rows would have picked column 40, row 1.
    const int icon = CellIcon::Teleporters.first + 1;
    decor->m_decor[2][8].icon = icon; // above the hero's head
    decor->m_decor[40][1].icon = icon;
    decor->m_decor[5][30].icon = icon;
    decor->m_decor[5][3].icon = icon;
    decor->m_decor[3][1].icon = icon + 1; // another pair
    TinyPoint to;
    ASSERT_TRUE(decor->SearchTeleporte(decor->m_glimoPos, to));
    EXPECT_EQ(to, TinyPoint(5 * 64, 3 * 64 + 60));

    for (const TinyPoint c : {TinyPoint(40, 1), TinyPoint(5, 30), TinyPoint(5, 3)}) {
        decor->m_decor[c.X][c.Y].icon = -1;
    }
    EXPECT_FALSE(decor->SearchTeleporte(decor->m_glimoPos, to)) << "its own end is no partner";
    // With a partner back in place, the failure below can only come from the hero standing 7
    // pixels to the right.
    decor->m_decor[5][3].icon = icon;
    EXPECT_FALSE(decor->SearchTeleporte(TinyPoint(135, StandY), to)) << "not under the teleporter's mouth";
}

TEST_F(HazardCellsTest, FanCaughtAtItsBladesGoesWithItsStream)
{
    // A fan blowing right at column 2 and its stream up to a gap.
    decor->m_decor[2][9].icon = CellIcon::FanRight;
    for (int x : {3, 4, 5, 7}) {
        decor->m_decor[x][9].icon = CellIcon::WindRight;
    }
    // Wind blowing the other way ends the fan's stream, so the clearing must stop at column 5 and
    // leave columns 6 and 7 alone.
    decor->m_decor[6][9].icon = CellIcon::WindLeft;
    EXPECT_FALSE(decor->IsVentillo(TinyPoint(128 + 47 - 30, StandY)));
    EXPECT_EQ(decor->m_decor[2][9].icon, CellIcon::FanRight);

    // One pixel further than the check above: the centre is at offset 48 of the fan's cell instead
    // of 47. ASSERT stops the test here, since the checks below mean nothing if the fan was not
    // caught.
    ASSERT_TRUE(decor->IsVentillo(TinyPoint(128 + 48 - 30, StandY)));
    for (int x : {2, 3, 4, 5}) {
        EXPECT_EQ(decor->m_decor[x][9].icon, -1) << "column " << x;
    }
    EXPECT_EQ(decor->m_decor[6][9].icon, CellIcon::WindLeft);
    EXPECT_EQ(decor->m_decor[7][9].icon, CellIcon::WindRight) << "a stream past the gap is not this fan's";
    EXPECT_EQ(decor->byeByeObjects.size(), 1u) << "the fan flies away";
}

TEST_F(HazardCellsTest, BarKinds)
{
    struct Case {
        std::string name;
        int y;
        int barIcon;
        int below;
        int kind;
    };
    // The hands are at Y + 22; row 5 holds the bar.
    const Case cases[] = {
        {"bar over a drop", 5 * 64 + 10 - 22, CellIcon::BarLow, -1, 1},
        {"high bar over a floor", 5 * 64 + 10 - 22, CellIcon::BarHigh, 0, 2},
        {"hands too low in the cell", 5 * 64 + 45 - 22, CellIcon::BarLow, -1, 0},
        {"no bar", 5 * 64 + 10 - 22, CellIcon::Lava, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cells are written for every case, so nothing needs restoring. With Y = 308 the
        // hands are at 330, which is 10 pixels into row 5 (320 to 383).
        decor->m_decor[2][5].icon = c.barIcon;
        decor->m_decor[2][6].icon = c.below;
        EXPECT_EQ(decor->GetTypeBarre(TinyPoint(128, c.y)), c.kind);
    }
    decor->m_decor[2][99].icon = CellIcon::BarLow;
    EXPECT_EQ(decor->GetTypeBarre(TinyPoint(128, 99 * 64 + 10 - 22)), 1) << "the bottom row has nothing under it";
}

TEST_F(HazardCellsTest, SurfaceIsTheLineAboveTheSurfaceCell)
{
    // Row 6 starts at 384. Y 372, 12 pixels above that edge, counts as on the surface, and 371 is
    // already too high.
    decor->m_decor[2][6].icon = CellIcon::WaterSurface;
    EXPECT_TRUE(decor->IsSurfWater(TinyPoint(128, 5 * 64 + 52)));
    EXPECT_FALSE(decor->IsSurfWater(TinyPoint(128, 5 * 64 + 51)));
    EXPECT_FALSE(decor->IsSurfWater(TinyPoint(128, 6 * 64 + 52))) << "inside the surface cell is not on it";
    EXPECT_TRUE(decor->IsDeepWater(TinyPoint(128, 6 * 64 + 52)));
    EXPECT_TRUE(decor->IsOutWater(TinyPoint(128, 5 * 64 - 30)));
    EXPECT_FALSE(decor->IsOutWater(TinyPoint(128, 6 * 64 - 30)));
}

TEST_F(HazardCellsTest, RestartPlaceKeepsACellAwayFromHazardsAndOffGivingFooting)
{
    // The hero stands at X 128 (centre column 2, feet over X 140 ... 176) in row 9.
    struct Case {
        std::string name;
        int x;
        int y;
        int icon;
        int heroX;
        bool safe;
    };
    // At X 128 the feet end at 176, short of column 3, which starts at 192, so a plank there is
    // harmless. At X 150 they reach 162 to 198 and touch it, while the centre, 180, is still in
    // column 2.
    const Case cases[] = {
        {"bare floor", 2, 9, CellIcon::Empty, 128, true},
        {"lava beside him", 3, 9, CellIcon::Lava, 128, false},
        {"lava in the floor beside him", 1, 10, CellIcon::Lava, 128, false},
        {"lava two cells off", 4, 9, CellIcon::Lava, 128, true},
        {"saw beside him", 3, 9, CellIcon::Saw, 128, false},
        {"saw stopped by its lever", 1, 9, CellIcon::SawStopped, 128, true},
        {"trap in the floor beside him", 3, 10, CellIcon::Trap, 128, false},
        {"crusher beside him", 1, 9, CellIcon::Crusher, 128, false},
        {"idle drop over his head", 2, 8, CellIcon::DropIdle, 128, false},
        {"lightning beside him", 3, 9, CellIcon::Lightning, 128, false},
        {"standing plank", 2, 10, CellIcon::Bridge, 128, false},
        {"shaking plank under one foot", 3, 10, CellIcon::BridgeFrames.at(2), 150, false},
        {"plank beside his feet", 3, 10, CellIcon::Bridge, 128, true},
        {"vanishing block", 2, 10, CellIcon::TimedBlock, 128, false},
        {"belt", 2, 10, CellIcon::ConveyorFrames.first, 128, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = decor->m_decor[c.x][c.y].icon;
        // Empty means "leave the cell as it is", which makes the bare floor the control case for
        // the rest of the table.
        if (c.icon != CellIcon::Empty) {
            decor->m_decor[c.x][c.y].icon = c.icon;
        }
        EXPECT_EQ(decor->IsRestartPlace(TinyPoint(c.heroX, StandY)), c.safe);
        decor->m_decor[c.x][c.y].icon = before;
    }
}

} // namespace
