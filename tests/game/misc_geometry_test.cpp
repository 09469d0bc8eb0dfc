/*
 * Pins down the rounding and edge rules of small integer geometry helpers: speed steps, rectangle
 * tests and rotation. The helpers are static and keep nothing between the calls shown, so each
 * test stands alone. TinyRect takes left, right, top, bottom in that order, which matters when
 * reading the tables, whereas the XNA Rectangle takes x, y, width, height.
 */
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <gtest/gtest.h>

#include <vector>

using WindowsPhoneTorvelGlimo::Misc;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// The product of speed and max is cut toward zero, so 0.99 * 10 gives 9. A non-zero speed whose
// product would be cut to 0 still yields one unit in its own direction: 0.01 * 5 gives 1.
TEST(MiscSpeed, NonZeroFactorNeverGivesAStandstill)
{
    struct Case {
        double speed;
        int max;
        int expected;
    };
    const std::vector<Case> cases = {
        {0.01, 5, 1},  {-0.01, 5, -1}, {0.0, 5, 0},   {0.5, 5, 2},
        {-0.5, 5, -2}, {1.0, 8, 8},    {-1.0, 8, -8}, {0.99, 10, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Misc::Speed(c.speed, c.max), c.expected) << "speed " << c.speed << " max " << c.max;
    }
}

TEST(MiscApproach, StepsTowardTheTargetWithoutOvershooting)
{
    int value = 10;
    // The second step would go from 6 to 2, past the target, so it stops at 3 and then stays
    // there.
    const std::vector<int> downward = {6, 3, 3};
    for (int expected : downward) {
        value = Misc::Approach(value, 3, 4);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(Misc::Approach(-5, 0, 3), -2);
    EXPECT_EQ(Misc::Approach(-2, 0, 3), 0);
    EXPECT_EQ(Misc::Approach(7, 7, 3), 7);
}

TEST(MiscRect, IntersectionTreatsRightAndBottomAsExclusive)
{
    struct Case {
        TinyRect a;
        TinyRect b;
        bool intersects;
        TinyRect dst;
    };
    const std::vector<Case> cases = {
        // Sharing only an edge: no intersection, but dst is still written.
        {{0, 10, 0, 10}, {10, 20, 0, 10}, false, {10, 10, 0, 10}},
        {{0, 10, 0, 10}, {0, 10, 10, 20}, false, {0, 10, 10, 10}},
        {{0, 10, 0, 10}, {9, 20, 9, 20}, true, {9, 10, 9, 10}},
        {{0, 10, 0, 10}, {30, 40, 30, 40}, false, {30, 10, 30, 10}},
        {{-5, 5, -5, 5}, {-2, 2, -8, 0}, true, {-2, 2, -5, 0}},
    };
    for (const Case& c : cases) {
        // Filled with a value no row expects, so a dst left unwritten shows up even where the
        // result is false. Rectangles that lie apart give an inverted dst: left 30 is the larger
        // left, right 10 the smaller right.
        TinyRect dst(99, 99, 99, 99);
        EXPECT_EQ(Misc::IntersectRect(dst, c.a, c.b), c.intersects);
        EXPECT_EQ(dst, c.dst);
    }
}

TEST(MiscRect, UnionCoversBothAndReportsEmptiness)
{
    TinyRect dst;
    EXPECT_TRUE(Misc::UnionRect(dst, TinyRect(0, 10, 0, 10), TinyRect(20, 30, 5, 25)));
    EXPECT_EQ(dst, TinyRect(0, 30, 0, 25));
    // Two empty rectangles on one line stay empty together.
    EXPECT_FALSE(Misc::UnionRect(dst, TinyRect(TinyPoint(0, 3)), TinyRect(TinyPoint(8, 3))));
    EXPECT_EQ(dst, TinyRect(0, 8, 3, 3));
}

// Right and bottom count as inside here, unlike in IntersectRect: (10, 10) is inside a rectangle
// that ends at 10.
TEST(MiscRect, InsideIncludesAllFourEdges)
{
    const TinyRect r(0, 10, 0, 10);
    struct Case {
        TinyPoint p;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{10, 10}, true}, {{0, 0}, true},   {{0, 10}, true},  {{5, 5}, true},
        {{11, 5}, false}, {{-1, 5}, false}, {{5, 11}, false}, {{5, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Misc::IsInside(r, c.p), c.inside) << c.p.X << "," << c.p.Y;
    }
}

TEST(MiscRect, EmptinessAndInflation)
{
    const TinyRect fromPoint(TinyPoint(7, -3));
    EXPECT_EQ(fromPoint, TinyRect(7, 7, -3, -3));
    EXPECT_EQ(fromPoint.getWidthProperty(), 0);
    EXPECT_EQ(fromPoint.getHeightProperty(), 0);
    EXPECT_TRUE(Misc::IsRectEmpty(fromPoint));
    // Inverted rectangles count as empty too: here right is 5 less than left, and in the next one
    // bottom is above top.
    EXPECT_TRUE(Misc::IsRectEmpty(TinyRect(5, 0, 0, 10)));
    EXPECT_TRUE(Misc::IsRectEmpty(TinyRect(0, 10, 4, 3)));
    EXPECT_FALSE(Misc::IsRectEmpty(TinyRect(0, 1, 0, 1)));
    EXPECT_EQ(TinyRect(), TinyRect(0, 0, 0, 0));

    const TinyRect grown = Misc::Inflate(fromPoint, 4);
    EXPECT_EQ(grown, TinyRect(3, 11, -7, 1));
    EXPECT_FALSE(Misc::IsRectEmpty(grown));
    // Shrinking by 2 on each side moves the edges 0 and 4 both to 2, leaving no width or height.
    EXPECT_TRUE(Misc::IsRectEmpty(Misc::Inflate(TinyRect(0, 4, 0, 4), -2)));
}

TEST(MiscRotate, TruncatesTowardZeroBeforeAddingTheCentreBack)
{
    // (-3, 0) by 30 degrees lands on (-2.598, -1.5): toward zero gives (-2, -1), not (-3, -2).
    EXPECT_EQ(Misc::RotatePointRad(Misc::DegToRad(30), TinyPoint(-3, 0)), TinyPoint(-2, -1));
    // The offset (-3, 0) turns into (-2, -1) before the centre is added. Truncating after the
    // addition would give (97, 48) instead.
    EXPECT_EQ(Misc::RotatePointRad(TinyPoint(100, 50), Misc::DegToRad(30), TinyPoint(97, 50)), TinyPoint(98, 49));
    EXPECT_EQ(Misc::RotatePointRad(Misc::DegToRad(90), TinyPoint(10, 0)), TinyPoint(0, 10));
    EXPECT_EQ(Misc::RotatePointRad(TinyPoint(4, 4), 1.234, TinyPoint(4, 4)), TinyPoint(4, 4));
    EXPECT_DOUBLE_EQ(Misc::DegToRad(180), 3.14159265358979323846);
}

// The result is the old centre less the rotated half size: 10 + 20 - 12 = 18 and 20 + 10 - 18 =
// 12. The size itself stays as it was.
TEST(MiscRotate, AdjustKeepsTheCentreOfARotatedRectangle)
{
    using Microsoft::Xna::Framework::Rectangle;
    // Centre offset (20, 10) rotated by 30 degrees is (12.32, 18.66), truncated (12, 18).
    EXPECT_EQ(Misc::RotateAdjust(Rectangle(10, 20, 40, 20), Misc::DegToRad(30)), Rectangle(18, 12, 40, 20));
    // Odd sizes use the integer halves.
    EXPECT_EQ(Misc::RotateAdjust(Rectangle(10, 20, 41, 21), Misc::DegToRad(30)), Rectangle(18, 12, 41, 21));
    EXPECT_EQ(Misc::RotateAdjust(Rectangle(5, 6, 64, 64), 0.0), Rectangle(5, 6, 64, 64));
}
