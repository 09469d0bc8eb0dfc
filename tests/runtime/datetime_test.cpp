/*
 * Pins down the arithmetic, comparison and text of the two date types, using small tick counts so
 * that each expected value can be worked out by hand.
 */
#include "System/DateTime.h"
#include "System/DateTimeOffset.h"

#include <gtest/gtest.h>

using System::DateTime;
using System::DateTimeOffset;
using System::TimeSpan;

TEST(DateTime, TickArithmeticAndText)
{
    const DateTime start(1000);
    EXPECT_EQ(start.Add(TimeSpan(25)).getTicksProperty(), 1025);
    EXPECT_EQ(start.Subtract(TimeSpan(25)).getTicksProperty(), 975);
    // Subtracting a date gives a signed span, unlike subtracting a span, which gives a date: 1000
    // - 1500 is -500 ticks.
    EXPECT_EQ(start.Subtract(DateTime(1500)).getTicksProperty(), -500);
    EXPECT_TRUE(DateTime(1) < DateTime(2) && DateTime(2) >= DateTime(2) && DateTime(3) != DateTime(2));
    EXPECT_EQ(DateTime(-42).ToString(), "DateTime(-42)");
    EXPECT_EQ(DateTime().GetTypeName(), "\"System::DateTime\"");
    // Object's default text is the type name; DateTime has its own.
    const System::Object& asObject = start;
    EXPECT_EQ(asObject.ToString(), "DateTime(1000)");
}

TEST(DateTime, ArithmeticWrapsInsteadOfFaulting)
{
    // Signed overflow is undefined in C++, so the wrap to the opposite limit cannot be left to a
    // plain int64_t addition.
    EXPECT_EQ(DateTime(INT64_MAX).Add(TimeSpan(1)).getTicksProperty(), INT64_MIN);
    EXPECT_EQ(DateTime(INT64_MIN).Subtract(TimeSpan(1)).getTicksProperty(), INT64_MAX);
}

TEST(DateTimeOffset, EqualityComparesTheUtcInstant)
{
    // The UTC instant is the local ticks less the offset: 100 - 40 = 60, equal to 60 - 0. The next
    // line keeps the local ticks at 100 and changes only the offset, so the instants are 60 and
    // 100.
    EXPECT_TRUE(DateTimeOffset(DateTime(100), TimeSpan(40)) == DateTimeOffset(DateTime(60), TimeSpan::Zero));
    EXPECT_TRUE(DateTimeOffset(DateTime(100), TimeSpan(40)) != DateTimeOffset(DateTime(100), TimeSpan::Zero));
    EXPECT_EQ(DateTimeOffset(DateTime(100), TimeSpan(40)).getUtcTicksProperty(), 60);
}

TEST(DateTimeOffset, DefaultValueAndText)
{
    const DateTimeOffset none;
    EXPECT_EQ(none.getDateTimeProperty().getTicksProperty(), 0);
    EXPECT_EQ(none.getOffsetProperty(), TimeSpan::Zero);
    EXPECT_EQ(none.ToString(), "DateTimeOffset(DateTime(0), Offset=0:00:00.0000000)");
    EXPECT_EQ(DateTimeOffset(DateTime(5), TimeSpan::FromHours(-2)).ToString(),
              "DateTimeOffset(DateTime(5), Offset=-2:00:00.0000000)");
    EXPECT_EQ(none.GetTypeName(), "\"System::DateTimeOffset\"");
}
