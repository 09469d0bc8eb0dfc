/*
 * Checks what stops the hero, from single rectangles up to whole moves. Tests write icons into the
 * grid m_decor[x][y], whose cells are 64 pixels wide and high, and ask DecorDetect whether a
 * rectangle is blocked. GlimoRect supplies the hero's own rectangle for his present state,
 * TestPath shortens a move to its last free point, and GlimoAdjust pushes him out of an overlap.
 */
#include "WindowsPhoneTorvelGlimo/TinyRect.h"
#include "decor_world.h"

namespace {

using TorvelTest::HeroMotionTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

using SolidTest = HeroMotionTest;

// Cell (2, 2) holds icon 29, whose top quarter row alone is solid: pixels
// x 128 ... 192, y 128 ... 144.
TEST_F(SolidTest, QuarterEdgesTouchingDoNotBlock)
{
    decor->m_decor[2][2].icon = 29;
    struct Case {
        // The fields run Left, Right, Top, Bottom, so {100, 129, 130, 140} spans x 100 to 129 and
        // enters the cell at 128 by one pixel.
        TinyRect rect;
        bool blocked;
    };
    const Case cases[] = {
        {{100, 128, 130, 140}, false},                                // touches the left edge
        {{100, 129, 130, 140}, true},                                 // one pixel in
        {{192, 220, 130, 140}, false},                                // touches the right edge
        {{191, 220, 130, 140}, true},  {{130, 140, 144, 150}, false}, // touches the bottom of the solid row
        {{130, 140, 143, 150}, true},  {{130, 140, 100, 128}, false}, // touches the top
        {{130, 140, 150, 192}, false},                                // in the empty lower quarters of the same cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.Left << "," << c.rect.Right << "," << c.rect.Top << ","
                                        << c.rect.Bottom);
        EXPECT_EQ(decor->DecorDetect(c.rect), c.blocked);
        // DecorDetect also reports the icon it hit, and must put -1 back on a miss, or a free row
        // would still show the 29 of the row before.
        EXPECT_EQ(decor->m_detectIcon, c.blocked ? 29 : -1);
    }
}

// The world is 100 cells of 64 pixels, so a right edge of 6400 still fits and 6401 does not. On
// foot the bottom is open, which lets the hero fall out of the world.
TEST_F(SolidTest, WorldEdgesBlockExceptTheBottomOnFoot)
{
    EXPECT_TRUE(decor->DecorDetect(TinyRect{-1, 10, 10, 20}));
    EXPECT_TRUE(decor->DecorDetect(TinyRect{10, 20, -1, 20}));
    EXPECT_TRUE(decor->DecorDetect(TinyRect{6390, 6401, 10, 20}));
    EXPECT_FALSE(decor->DecorDetect(TinyRect{6390, 6400, 10, 20}));
    EXPECT_FALSE(decor->DecorDetect(TinyRect{10, 20, 6390, 6500}));
    decor->m_glimoHelico = true;
    EXPECT_TRUE(decor->DecorDetect(TinyRect{10, 20, 6390, 6500}));
    // With m_dimDecor at zero the world shrinks to 640 by 480. The bottom blocks here with
    // m_glimoHelico still set from above.
    decor->m_dimDecor = TinyPoint(0, 0);
    EXPECT_TRUE(decor->DecorDetect(TinyRect{10, 20, 470, 481}));
    EXPECT_TRUE(decor->DecorDetect(TinyRect{630, 641, 10, 20}));
}

// The gate follows m_time / 4 modulo 20 and is open at steps 18 and 19. Time 72 gives 18 and opens
// it, 79 gives 19, 80 wraps to 0 and closes it, and 152 gives 38, which is 18 again. All three
// queries must agree at each moment.
TEST_F(SolidTest, TimedGateOpensTwoStepsInTwenty)
{
    decor->m_decor[1][1].icon = 324;
    const TinyRect top{70, 80, 66, 70};
    struct Case {
        int time;
        bool open;
    };
    const Case cases[] = {{0, false}, {71, false}, {72, true}, {79, true}, {80, false}, {152, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        decor->m_time = c.time;
        EXPECT_EQ(decor->DecorDetect(top), !c.open);
        EXPECT_EQ(decor->IsPassIcon(324), c.open);
        EXPECT_EQ(decor->IsBlocIcon(324), !c.open);
    }
}

// The two answers are not opposites: icon 29, solid only in part, neither lets everything pass nor
// fills its cell. Icon -1 is the empty cell.
TEST_F(SolidTest, PassAndBlocIcons)
{
    struct Case {
        int icon;
        bool pass;
        bool bloc;
    };
    const Case cases[] = {{0, false, true},  {22, true, false},  {29, false, false},
                          {-1, true, false}, {441, true, false}, {110, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(decor->IsPassIcon(c.icon), c.pass);
        EXPECT_EQ(decor->IsBlocIcon(c.icon), c.bloc);
    }
}

TEST_F(SolidTest, BoxesBlockOnlyWhenAsked)
{
    decor->m_moveObject[3].type = 12;
    decor->m_moveObject[3].posCurrent = TinyPoint(256, 256);
    decor->m_moveObject[3].icon = 77;
    // m_rankCaisse holds slot numbers of m_moveObject, with m_nbRankCaisse entries in use, so this
    // entry has to name the slot filled above.
    decor->m_rankCaisse[0] = 3;
    decor->m_nbRankCaisse = 1;
    const TinyRect rect{300, 310, 300, 310};
    EXPECT_TRUE(decor->DecorDetect(rect));
    EXPECT_EQ(decor->m_detectIcon, 77);
    EXPECT_FALSE(decor->DecorDetect(rect, false));
}

// The box is 110 wide at its right edge, so against the wall at 192 it can move 192 - 110 = 82. On
// the sloped line y follows as 82 * 10 / 100 = 8. A box that starts inside the wall does not move
// at all.
TEST_F(SolidTest, TestPathStopsBeforeTheFirstBlockedPixel)
{
    decor->m_decor[3][0].icon = 0; // a wall at x 192
    const TinyRect box{100, 110, 10, 20};
    struct Case {
        TinyPoint start;
        TinyPoint end;
        bool free;
        TinyPoint reached;
    };
    const Case cases[] = {
        {{0, 0}, {50, 0}, true, {50, 0}},                                        // free run
        {{0, 0}, {100, 0}, false, {82, 0}},                                      // box right edge stops at 192
        {{0, 0}, {100, 10}, false, {82, 8}},                                     // the line keeps its slope
        {{0, 0}, {0, 0}, true, {0, 0}},      {{90, 0}, {95, 0}, false, {90, 0}}, // already inside: start itself
        {{0, 0}, {0, -20}, false, {0, -10}},                                     // top of the world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.X << "," << c.end.Y);
        // TestPath expects the rectangle already at the start point, so the box is shifted before
        // the call.
        const TinyRect moved{box.Left + c.start.X, box.Right + c.start.X, box.Top + c.start.Y, box.Bottom + c.start.Y};
        // A copy is needed because TestPath overwrites the end point with the place reached.
        TinyPoint end = c.end;
        EXPECT_EQ(decor->TestPath(moved, c.start, end), c.free);
        EXPECT_EQ(end, c.reached);
    }
}

TEST_F(SolidTest, CollisionBoxPerState)
{
    struct Case {
        // A pointer to member lets one table raise a different flag in each row; nullptr stands
        // for the plain hero on foot.
        bool Decor::*flag;
        int action;
        TinyRect box;
    };
    const Case cases[] = {
        {nullptr, Def::ACTION_STOP, {12, 48, 11, 58}},
        {&Decor::m_glimoNage, Def::ACTION_STOP, {12, 48, 5, 50}},
        {&Decor::m_glimoSurf, Def::ACTION_MARCH, {12, 48, 15, 50}},
        {&Decor::m_glimoJeep, Def::ACTION_STOP, {2, 58, 10, 58}},
        {&Decor::m_glimoTank, Def::ACTION_STOP, {2, 58, 10, 58}},
        {&Decor::m_glimoOver, Def::ACTION_STOP, {2, 58, 2, 58}},
        {&Decor::m_glimoBalloon, Def::ACTION_STOP, {10, 50, 5, 58}},
        {&Decor::m_glimoEcrase, Def::ACTION_STOP, {5, 55, 39, 58}},
    };
    for (const Case& c : cases) {
        // A new Decor for each row keeps the flag of one state from reaching the next.
        auto d = std::make_unique<Decor>();
        if (c.flag != nullptr) {
            (*d).*(c.flag) = true;
        }
        d->m_glimoAction = c.action;
        const TinyRect r = d->GlimoRect(TinyPoint(100, 200));
        EXPECT_EQ(r, (TinyRect{c.box.Left + 100, c.box.Right + 100, c.box.Top + 200, c.box.Bottom + 200}));
    }
    // Water wins over a vehicle flag that was left set.
    decor->m_glimoNage = true;
    decor->m_glimoJeep = true;
    decor->m_glimoAction = Def::ACTION_MARCH;
    // This is the box of the surfing row with the same action, not the wider 2 to 58 of the jeep.
    EXPECT_EQ(decor->GlimoRect(TinyPoint(0, 0)), (TinyRect{12, 48, 15, 50}));
}

TEST_F(SolidTest, AdjustPushesTheHeroOutOfACeiling)
{
    Floor(0, 5, 2);                          // y 128 ... 192
    decor->m_glimoPos = TinyPoint(100, 175); // box top 186 is inside
    // The overlap is 192 - 186 = 6 pixels, and the hero is moved down by exactly that. The second
    // call below finds nothing left to correct and must not move him again.
    decor->GlimoAdjust();
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(100, 181)); // box top 192 touches
    EXPECT_FALSE(decor->DecorDetect(decor->GlimoRect(decor->m_glimoPos)));
    decor->GlimoAdjust();
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(100, 181));
}

TEST_F(SolidTest, HeadRoomAndSideBlocks)
{
    decor->m_glimoPos = TinyPoint(128, StandY);
    EXPECT_TRUE(decor->IsNormalJump(decor->m_glimoPos));
    decor->m_decor[2][7].icon = 29; // the upper of the two cells over the front
    EXPECT_FALSE(decor->IsNormalJump(decor->m_glimoPos));
    decor->m_glimoDir = Def::DIR_LEFT; // X + 17 is still cell 2
    EXPECT_FALSE(decor->IsNormalJump(decor->m_glimoPos));
    // Cell rows are truncated: 40 - 96 is still row 0 (open), 32 - 96 is row -1.
    decor->m_decor[2][7].icon = -1;
    EXPECT_TRUE(decor->IsNormalJump(TinyPoint(128, 40)));
    EXPECT_FALSE(decor->IsNormalJump(TinyPoint(128, 32)));

    Floor(4, 4, 9); // a wall right of the hero
    // The jeep's box ends at 58, so from x 200 it reaches 258 and enters the wall at 256, while
    // from 190 it stops at 248. The second argument picks the side that is tested, 1 for right and
    // -1 for left.
    decor->m_glimoJeep = true;
    EXPECT_TRUE(decor->GlimoBloque(TinyPoint(200, StandY), 1));
    EXPECT_FALSE(decor->GlimoBloque(TinyPoint(200, StandY), -1));
    EXPECT_FALSE(decor->GlimoBloque(TinyPoint(190, StandY), 1));
}

} // namespace
