/*
 * Checks the numeric helpers of Math and the bounds, failures and repeatability of Random. The
 * Math tests compare single calls with fixed results, while the Random tests build generators from
 * fixed seeds. Upper bounds are exclusive, and an empty range returns its lower bound without
 * moving the generator on.
 */
#include "System/ArgumentOutOfRangeException.h"
#include "System/Math.h"
#include "System/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

using System::Math;

TEST(Math, RoundGoesHalfAwayFromZero)
{
    struct Case {
        double in;
        double out;
    };
    // The halves tell this rule from others: 2.5 must give 3, where rounding to even gives 2, and
    // -2.5 must give -3, where adding 0.5 and flooring gives -2.
    const Case cases[] = {{0.5, 1}, {-0.5, -1}, {2.5, 3}, {-2.5, -3}, {1.49, 1}, {-1.51, -2}, {0.0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Math::Round(c.in), c.out) << c.in;
    }
}

TEST(Math, ClampAbsMinMax)
{
    EXPECT_EQ(Math::Clamp(5, 10, 0), 10) << "crossed bounds: min wins";
    EXPECT_EQ(Math::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Math::Clamp(15, 0, 10), 10);
    EXPECT_EQ(Math::Clamp(7, 0, 10), 7);
    EXPECT_EQ(Math::Clamp(1.5, 2.0, 3.0), 2.0);
    EXPECT_EQ(Math::Clamp(3.5, 2.0, 3.0), 3.0);
    EXPECT_EQ(Math::Abs(-3), 3);
    EXPECT_EQ(Math::Abs(INT_MIN), INT_MAX) << "no positive counterpart: the nearest value, not a fault";
    // -0.0 compares equal to 0.0, so the sign bit is what shows the difference; a plain x < 0 ? -x
    // : x would hand back -0.0.
    EXPECT_FALSE(std::signbit(Math::Abs(-0.0)));
    EXPECT_EQ(Math::Abs(-2.25), 2.25);
    EXPECT_EQ(Math::Min(2, -3), -3);
    EXPECT_EQ(Math::Max(2.5, -3.0), 2.5);
    EXPECT_EQ(Math::Floor(-1.5), -2.0);
    EXPECT_EQ(Math::Ceiling(-1.5), -1.0);
    EXPECT_DOUBLE_EQ(Math::Sin(Math::PI / 2), 1.0);
    EXPECT_DOUBLE_EQ(Math::Pow(2, 10), 1024.0);
}

TEST(Random, BoundsAreHonouredAndEdgesNeedNoDraw)
{
    System::Random random(1234);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(INT_MIN, INT_MIN), INT_MIN);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(random.Next(0, 1), 0);
        const int die = random.Next(1, 7);
        ASSERT_GE(die, 1);
        ASSERT_LE(die, 6);
        seen.insert(die);
        const int below = random.Next(3);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 3);
        const int negative = random.Next(-10, -5);
        ASSERT_GE(negative, -10);
        ASSERT_LT(negative, -5);
        const int any = random.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        // The width INT_MAX - INT_MIN does not fit in an int. Only the upper bound is checked,
        // since no int lies below INT_MIN.
        const int wide = random.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // After 2000 rolls a missing face points to a wrong range, not to bad luck.
    EXPECT_EQ(seen.size(), 6u) << "every face of the die comes up";
}

TEST(Random, ReversedOrNegativeBoundsThrow)
{
    System::Random random(1);
    try {
        random.Next(3, 2);
        FAIL() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "minValue must be <= maxValue");
    }
    try {
        random.Next(-1);
        FAIL() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "maxValue must be >= 0");
    }
}

TEST(Random, SeededSequencesRepeatAndEdgeCallsDoNotAdvanceTheGenerator)
{
    System::Random a(42);
    System::Random b(42);
    for (int i = 0; i < 50; ++i) {
        // The extra calls on b must not consume random numbers.
        b.Next(0);
        b.Next(9, 9);
        EXPECT_EQ(a.Next(100), b.Next(100));
    }
}
