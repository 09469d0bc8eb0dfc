/*
 * Checks TimeSpan, a signed 64-bit count of 100 ns ticks, from its factories and constructors
 * through arithmetic and comparison to components, text and the copy and move counters. Results
 * are compared as raw ticks where possible, so that a rounding error of a single tick shows.
 * Failures are checked by exception type and exact message, because NaN, overflow and each
 * arithmetic operation report differently.
 */
#include "System/ArgumentOutOfRangeException.h"
#include "System/OverflowException.h"
#include "System/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using System::TimeSpan;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Runs the action and returns the message of the exception type E it throws (fails when it throws nothing).
template <typename E> std::string messageOf(const std::function<void()>& action)
{
    // Only E is caught, so an exception of another type leaves the helper and fails the test
    // instead of being mistaken for the expected one.
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "no exception thrown";
    return {};
}

} // namespace

TEST(TimeSpanFactories, TruncateTowardZeroInsteadOfRounding)
{
    struct Case {
        const char* what;
        TimeSpan span;
        std::int64_t ticks;
    };
    // A millisecond has 10000 ticks, so 16.99999 ms is 169999.9 ticks and gives 169999, and
    // -0.00019 ms is -1.9 ticks and gives -1; rounding would give 170000 and -2. In the last row
    // 2^63 is one more than INT64_MAX, but INT64_MAX converted to double is that same value, so it
    // is taken as the maximum.
    const Case cases[] = {
        {"50 ms", TimeSpan::FromMilliseconds(50), 500000},
        {"1 s", TimeSpan::FromSeconds(1), 10000000},
        {"tiny positive", TimeSpan::FromMilliseconds(0.00005), 0},
        {"just under 17 ms", TimeSpan::FromMilliseconds(16.99999), 169999},
        {"negative fraction", TimeSpan::FromMilliseconds(-0.00019), -1},
        {"1 day", TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {"1.5 hours", TimeSpan::FromHours(1.5), 54000000000},
        {"2 minutes", TimeSpan::FromMinutes(2), 1200000000},
        {"3 us", TimeSpan::FromMicroseconds(3), 30},
        {"exactly 2^63 ticks saturates", TimeSpan::IntervalFromDoubleTicks(9223372036854775808.0), INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.getTicksProperty(), c.ticks) << c.what;
    }
}

TEST(TimeSpanFactories, RejectNaNAndOutOfRangeValues)
{
    // The unit factories refuse NaN as a bad argument, while IntervalFromDoubleTicks, given NaN
    // directly, reports an overflow.
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { TimeSpan::FromSeconds(notANumber); }),
              "value cannot be NaN");
    // 1e10 days are 8.64e21 ticks, far beyond the limit of about 9.22e18.
    EXPECT_EQ(messageOf<System::OverflowException>([] { TimeSpan::FromDays(1e10); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([] { TimeSpan::FromDays(-1e10); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([] { TimeSpan::IntervalFromDoubleTicks(notANumber); }),
              "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([] { TimeSpan::FromSeconds(INFINITY); }), "TimeSpanTooLong");
}

TEST(TimeSpanConstructors, HoursMinutesSecondsAreRangeChecked)
{
    // This is the largest number of whole hours that fits: one more adds 36000000000 ticks and
    // passes INT64_MAX.
    EXPECT_EQ(TimeSpan(256204778, 0, 0).getTicksProperty(), 9223372008000000000);
    EXPECT_EQ(TimeSpan(-256204778, 0, 0).getTicksProperty(), -9223372008000000000);
    // Components may have different signs; what counts is their sum, here 1815 seconds.
    EXPECT_EQ(TimeSpan(1, -30, 15).getTicksProperty(), (3600 - 1800 + 15) * TimeSpan::TicksPerSecond);
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { TimeSpan(256204779, 0, 0); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { TimeSpan(-256204779, 0, 0); }), "TimeSpanTooLong");
}

TEST(TimeSpanConstructors, FullComponentsAddUpAndRefuseToWrap)
{
    // The LL suffix keeps the expected value in 64 bits. It builds up as 93784 s, 93784005 ms,
    // 93784005006 us and finally 937840050060 ticks; the microseconds already exceed an int.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5, 6).getTicksProperty(),
              10 * ((((86400LL + 2 * 3600 + 3 * 60 + 4) * 1000) + 5) * 1000 + 6));
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, -1, 0).getTicksProperty(), -TimeSpan::TicksPerMillisecond);
    // 2^31 days does not fit in 64-bit ticks; a wrapped value would be a silently wrong span.
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { TimeSpan(INT32_MAX, 0, 0, 0, 0, 0); }),
              "TimeSpanTooLong");
}

TEST(TimeSpanArithmetic, OverflowRulesAndTheirMessages)
{
    const TimeSpan max = TimeSpan::MaxValue;
    const TimeSpan min = TimeSpan::MinValue;
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(max + TimeSpan(1)); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(min + TimeSpan(-1)); }), "TimeSpanTooLong");
    // Subtraction has its own message, so writing it as an addition of the negated operand would
    // change what callers see.
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(min - TimeSpan(1)); }), "Overflow_TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(max - TimeSpan(-1)); }), "Overflow_TimeSpanTooLong");
    // INT64_MIN has no positive counterpart in 64 bits, so negation and Duration must both refuse
    // it, each with its own message.
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(-min); }), "Overflow_NegateTwosCompNum");
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)min.Duration(); }), "Overflow_Duration");
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { (void)(TimeSpan(1) * notANumber); }),
              "factor cannot be NaN");
    EXPECT_EQ(messageOf<System::ArgumentOutOfRangeException>([] { (void)(TimeSpan(1) / notANumber); }),
              "divisor cannot be NaN");
    // 1 / 0.0 is infinity and 0 / 0.0 is NaN. Both count as overflow of the result, unlike a
    // divisor that is NaN itself, which is refused as an argument.
    EXPECT_EQ(messageOf<System::OverflowException>([] { (void)(TimeSpan(1) / 0.0); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([] { (void)(TimeSpan(0) / 0.0); }), "TimeSpanTooLong");
    EXPECT_EQ(messageOf<System::OverflowException>([&] { (void)(max * 2.0); }), "TimeSpanTooLong");
}

TEST(TimeSpanArithmetic, ResultsAtTheEdgesAndRoundingOfProducts)
{
    struct Case {
        const char* what;
        TimeSpan result;
        std::int64_t ticks;
    };
    // Products and quotients round where the factories truncate: 5 / 2 is 2.5 and gives 3, where
    // rounding to even would give 2. The subtractions sit on the edge of the range: -1 - max is
    // exactly INT64_MIN and must pass, and min - min must give 0 although min cannot be negated on
    // the way.
    const Case cases[] = {
        {"5 - 7", TimeSpan(5) - TimeSpan(7), -2},
        {"max + min", TimeSpan::MaxValue + TimeSpan::MinValue, -1},
        {"min - min", TimeSpan::MinValue - TimeSpan::MinValue, 0},
        {"max - max", TimeSpan::MaxValue - TimeSpan::MaxValue, 0},
        {"-1 - max reaches min", TimeSpan(-1) - TimeSpan::MaxValue, INT64_MIN},
        {"max + 0", TimeSpan::MaxValue + TimeSpan(0), INT64_MAX},
        {"-max", -TimeSpan::MaxValue, -INT64_MAX},
        {"|-5|", TimeSpan(-5).Duration(), 5},
        {"3 * 0.5 rounds away from zero", TimeSpan(3) * 0.5, 2},
        {"-3 * 0.5 rounds away from zero", TimeSpan(-3) * 0.5, -2},
        {"0.5 * 3 (free operator)", 0.5 * TimeSpan(3), 2},
        {"5 / 2", TimeSpan(5) / 2.0, 3},
        {"-5 / 2", TimeSpan(-5) / 2.0, -3},
        {"+x", +TimeSpan(9), 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.getTicksProperty(), c.ticks) << c.what;
    }
    // Dividing by a span gives a plain ratio that keeps its fraction.
    EXPECT_DOUBLE_EQ(TimeSpan(6) / TimeSpan(4), 1.5);
}

TEST(TimeSpanArithmetic, FailedOperationLeavesOperandsUnchanged)
{
    const TimeSpan max = TimeSpan::MaxValue;
    EXPECT_THROW((void)max.Add(TimeSpan(5)), System::OverflowException);
    EXPECT_EQ(max.getTicksProperty(), INT64_MAX);
}

TEST(TimeSpanComparison, CompareAndRelationalOperatorsAgree)
{
    const TimeSpan shorter(-3);
    const TimeSpan longer(8);
    // The result is exactly 1, -1 or 0 and not the distance: 8 against -3 gives 1, not 11.
    EXPECT_EQ(TimeSpan::Compare(longer, shorter), 1);
    EXPECT_EQ(TimeSpan::Compare(shorter, longer), -1);
    EXPECT_EQ(shorter.CompareTo(TimeSpan(-3)), 0);
    EXPECT_TRUE(shorter < longer && shorter <= longer && longer > shorter && longer >= shorter);
    EXPECT_TRUE(shorter != longer && !(shorter == longer));
    EXPECT_TRUE(TimeSpan::Equals(TimeSpan(4), TimeSpan::FromTicks(4)));
    EXPECT_FALSE(shorter.Equals(longer));
}

TEST(TimeSpanComponents, NegativeSpansHaveNonPositiveComponents)
{
    // Division and remainder cut toward zero, so -90 minutes split into -1 hour and -30 minutes,
    // which add up to the span again.
    const TimeSpan minus90Minutes = TimeSpan::FromMinutes(-90);
    EXPECT_EQ(minus90Minutes.getHoursProperty(), -1);
    EXPECT_EQ(minus90Minutes.getMinutesProperty(), -30);
    EXPECT_EQ(minus90Minutes.getSecondsProperty(), 0);

    const TimeSpan mixed(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(mixed.getDaysProperty(), 1);
    EXPECT_EQ(mixed.getHoursProperty(), 2);
    EXPECT_EQ(mixed.getMinutesProperty(), 3);
    EXPECT_EQ(mixed.getSecondsProperty(), 4);
    EXPECT_EQ(mixed.getMillisecondsProperty(), 5);
    EXPECT_EQ(mixed.getMicrosecondsProperty(), 6);
    EXPECT_EQ(TimeSpan(-7).getNanosecondsProperty(), -700);
    // Totals express the whole span in one unit, so 36 hours are 1.5 days, whereas the days
    // component alone would be 1.
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).getTotalDaysProperty(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).getTotalSecondsProperty(), 1.5);
}

TEST(TimeSpanComponents, TotalMillisecondsIsClampedAtTheBounds)
{
    // INT64_MAX ticks are 922337203685477.5807 ms; the bound cuts off the fraction, and does the
    // same on the negative side.
    EXPECT_EQ(TimeSpan::MaxValue.getTotalMillisecondsProperty(), 922337203685477.0);
    EXPECT_EQ(TimeSpan::MinValue.getTotalMillisecondsProperty(), -922337203685477.0);
    EXPECT_DOUBLE_EQ(TimeSpan(15).getTotalMillisecondsProperty(), 0.0015);
}

TEST(TimeSpanText, PrintsOptionalDaysAndASevenDigitFraction)
{
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, hours are not padded, and one minus stands for the
    // whole span: -26 hours are -1 day and -2 hours, printed as -1.2:00:00. MinValue ends in 8
    // where MaxValue ends in 7, so its text cannot come from negating all of its ticks in 64 bits.
    const Case cases[] = {
        {TimeSpan::Zero, "0:00:00.0000000"},
        {TimeSpan::FromSeconds(1.5), "0:00:01.5000000"},
        {TimeSpan::FromHours(-26), "-1.2:00:00.0000000"},
        {TimeSpan::FromMinutes(-90), "-1:30:00.0000000"},
        {TimeSpan(1), "0:00:00.0000001"},
        {TimeSpan(10, 5, 7, 9, 0, 0), "10.5:07:09.0000000"},
        {TimeSpan::MaxValue, "10675199.2:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.2:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

TEST(TimeSpanCounters, CountCopiesAndRealMovesButNotCopyAssignment)
{
    // The counters are shared by all TimeSpan objects, so earlier tests may have raised them.
    TimeSpan::resetCopyCount();
    TimeSpan::resetMoveCount();
    TimeSpan a(5);
    // This is the one copy that counts. The two moves are the construction of c and the assignment
    // from c; the assignment d = a adds to neither counter.
    TimeSpan b(a);
    TimeSpan c(std::move(b));
    TimeSpan d;
    d = a;
    d = std::move(c);
    // The reference makes the next line a move of d onto itself, which must not count and must
    // leave the 5 ticks in place.
    TimeSpan& self = d;
    d = std::move(self);
    EXPECT_EQ(TimeSpan::getCopyCount(), 1);
    EXPECT_EQ(TimeSpan::getMoveCount(), 2);
    EXPECT_EQ(d.getTicksProperty(), 5);
}
