/*
 * Represents a duration as a signed 64-bit count of 100-nanosecond ticks, and builds, splits,
 * combines and prints it. Integer constructors scale their parts up to ticks, while the
 * floating-point factories, Multiply and Divide by a number all pass through
 * IntervalFromDoubleTicks for one range check. Results that do not fit are reported by exceptions
 * instead of wrapping. ToString works on an unsigned magnitude so that the most negative value
 * prints too.
 */
#include "System/TimeSpan.h"

#include "System/ArgumentOutOfRangeException.h"
#include "System/OverflowException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace System {

namespace {

// 2 to the 63rd is exact as a double, whereas INT64_MAX is not and rounds up to it.
constexpr double twoPow63 = 9223372036854775808.0;
constexpr const char* tooLong = "TimeSpanTooLong";

// Two's-complement arithmetic without the undefined behaviour of signed overflow.
std::int64_t wrappingSubtract(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_internal(TimeToTicks(hours, minutes, seconds)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds)
    : ticks_internal(0)
{
    // Extreme components can exceed 64 bits; report that instead of wrapping to a wrong span.
    std::int64_t total = 0;
    // The builtins store a wrapped result and return true on overflow, so the flag must gather
    // every step before it is tested. Seconds are scaled by 1000, 1000 and 10: one day runs 86400,
    // 86400000, 86400000000, then 864000000000 ticks.
    bool overflow = false;
    overflow |= __builtin_mul_overflow(std::int64_t{days}, std::int64_t{86400}, &total);
    overflow |=
        __builtin_add_overflow(total, std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds, &total);
    overflow |= __builtin_mul_overflow(total, std::int64_t{1000}, &total);
    overflow |= __builtin_add_overflow(total, std::int64_t{milliseconds}, &total);
    overflow |= __builtin_mul_overflow(total, std::int64_t{1000}, &total);
    overflow |= __builtin_add_overflow(total, std::int64_t{microseconds}, &total);
    overflow |= __builtin_mul_overflow(total, std::int64_t{10}, &total);
    if (overflow) {
        throw ArgumentOutOfRangeException(tooLong);
    }
    ticks_internal = total;
}

TimeSpan::TimeSpan(const TimeSpan& other)
    : IEquatable<TimeSpan>(other), IComparable<TimeSpan>(other), ticks_internal(other.ticks_internal)
{
    // Copying and moving are written out because they keep counts; defaulted versions would lose
    // them.
    ++copy_count;
}

// The source keeps its ticks, so a moved-from span still holds its value.
TimeSpan::TimeSpan(TimeSpan&& other) noexcept : ticks_internal(other.ticks_internal)
{
    ++move_count;
}

TimeSpan& TimeSpan::operator=(TimeSpan&& other) noexcept
{
    // Self-assignment changes nothing and is not counted as a move.
    if (this != &other) {
        ticks_internal = other.ticks_internal;
        ++move_count;
    }
    return *this;
}

TimeSpan TimeSpan::FromDays(double value)
{
    return Interval(value, static_cast<double>(TicksPerDay));
}

TimeSpan TimeSpan::FromHours(double value)
{
    return Interval(value, static_cast<double>(TicksPerHour));
}

TimeSpan TimeSpan::FromMinutes(double value)
{
    return Interval(value, static_cast<double>(TicksPerMinute));
}

TimeSpan TimeSpan::FromSeconds(double value)
{
    return Interval(value, static_cast<double>(TicksPerSecond));
}

TimeSpan TimeSpan::FromMilliseconds(double value)
{
    return Interval(value, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::FromMicroseconds(double value)
{
    return Interval(value, static_cast<double>(TicksPerMicrosecond));
}

TimeSpan TimeSpan::Interval(double value, double scale)
{
    // Only NaN is an argument error. An infinite value goes on and fails the range check as an
    // OverflowException.
    if (std::isnan(value)) {
        throw ArgumentOutOfRangeException("value cannot be NaN");
    }
    return IntervalFromDoubleTicks(value * scale);
}

TimeSpan TimeSpan::IntervalFromDoubleTicks(double ticks)
{
    // The lower bound itself is allowed because it equals INT64_MIN exactly.
    if (std::isnan(ticks) || ticks > twoPow63 || ticks < -twoPow63) {
        throw OverflowException(tooLong);
    }
    // INT64_MAX ticks turn into this double, so multiplying such a span by 1.0 lands here. The
    // cast below would be undefined for it, so it is mapped to MaxValue.
    if (ticks == twoPow63) {
        return MaxValue;
    }
    // The cast drops fractions toward zero: 2.5 ticks become 2, and -2.5 become -2.
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t TimeSpan::TimeToTicks(int hours, int minutes, int seconds)
{
    // Widened before multiplying, since large hour counts would overflow int. 1:02:03 gives 3600 +
    // 120 + 3 = 3723 seconds.
    const std::int64_t totalSeconds = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    // Must come before the multiplication below, which could otherwise overflow.
    if (totalSeconds > MaxSeconds || totalSeconds < MinSeconds) {
        throw ArgumentOutOfRangeException(tooLong);
    }
    return totalSeconds * TicksPerSecond;
}

int TimeSpan::getDaysProperty() const
{
    return static_cast<int>(ticks_internal / TicksPerDay);
}

int TimeSpan::getHoursProperty() const
{
    // Division and remainder both truncate toward zero, so the parts share the sign of the span:
    // minus 90 minutes reads as -1 hours and -30 minutes.
    return static_cast<int>((ticks_internal / TicksPerHour) % 24);
}

int TimeSpan::getMinutesProperty() const
{
    return static_cast<int>((ticks_internal / TicksPerMinute) % 60);
}

int TimeSpan::getSecondsProperty() const
{
    return static_cast<int>((ticks_internal / TicksPerSecond) % 60);
}

int TimeSpan::getMillisecondsProperty() const
{
    return static_cast<int>((ticks_internal / TicksPerMillisecond) % 1000);
}

int TimeSpan::getMicrosecondsProperty() const
{
    return static_cast<int>((ticks_internal / TicksPerMicrosecond) % 1000);
}

int TimeSpan::getNanosecondsProperty() const
{
    // The last decimal digit of the ticks, at 100 nanoseconds each, so results step by hundreds.
    return static_cast<int>((ticks_internal % 10) * 100);
}

double TimeSpan::getTotalDaysProperty() const
{
    return static_cast<double>(ticks_internal) / 8.64e11;
}

double TimeSpan::getTotalHoursProperty() const
{
    return static_cast<double>(ticks_internal) / 3.6e10;
}

double TimeSpan::getTotalMinutesProperty() const
{
    return static_cast<double>(ticks_internal) / 6e8;
}

double TimeSpan::getTotalSecondsProperty() const
{
    return static_cast<double>(ticks_internal) / 1e7;
}

double TimeSpan::getTotalMillisecondsProperty() const
{
    // Unlike the other totals, this one is held within the millisecond limits.
    return std::clamp(static_cast<double>(ticks_internal) / 1e4, static_cast<double>(MinMilliSeconds),
                      static_cast<double>(MaxMilliSeconds));
}

double TimeSpan::getTotalMicrosecondsProperty() const
{
    return static_cast<double>(ticks_internal) / 10.0;
}

double TimeSpan::getTotalNanosecondsProperty() const
{
    return static_cast<double>(ticks_internal) * 100.0;
}

TimeSpan TimeSpan::Add(const TimeSpan& ts) const
{
    const std::int64_t a = ticks_internal;
    const std::int64_t b = ts.ticks_internal;
    // Compares against the limit minus b, because computing a + b first would already be the
    // overflow.
    if ((b > 0 && a > INT64_MAX - b) || (b < 0 && a < INT64_MIN - b)) {
        throw OverflowException(tooLong);
    }
    return TimeSpan(a + b);
}

TimeSpan TimeSpan::Subtract(const TimeSpan& ts) const
{
    const std::int64_t a = ticks_internal;
    const std::int64_t b = ts.ticks_internal;
    const std::int64_t difference = wrappingSubtract(a, b);
    // Subtraction can overflow only when the signs differ, and then the wrapped result has the
    // wrong sign: INT64_MIN minus 1 wraps to INT64_MAX, positive although a is negative.
    if ((a < 0) != (b < 0) && (difference < 0) != (a < 0)) {
        throw OverflowException("Overflow_TimeSpanTooLong");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const
{
    // INT64_MIN has no positive counterpart in 64 bits; Duration refuses it for the same reason.
    if (ticks_internal == INT64_MIN) {
        throw OverflowException("Overflow_NegateTwosCompNum");
    }
    return TimeSpan(-ticks_internal);
}

TimeSpan TimeSpan::Duration() const
{
    if (ticks_internal == INT64_MIN) {
        throw OverflowException("Overflow_Duration");
    }
    return TimeSpan(ticks_internal < 0 ? -ticks_internal : ticks_internal);
}

TimeSpan TimeSpan::Multiply(double factor) const
{
    if (std::isnan(factor)) {
        throw ArgumentOutOfRangeException("factor cannot be NaN");
    }
    // Rounds to the nearest tick, halves away from zero, unlike the truncating factories: 3 ticks
    // times 0.5 gives 2. Ticks beyond 2 to the 53rd may lose low digits as a double.
    return IntervalFromDoubleTicks(std::round(static_cast<double>(ticks_internal) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const
{
    if (std::isnan(divisor)) {
        throw ArgumentOutOfRangeException("divisor cannot be NaN");
    }
    // A zero divisor yields infinity, or NaN for a zero span, and both end as an
    // OverflowException.
    return IntervalFromDoubleTicks(std::round(static_cast<double>(ticks_internal) / divisor));
}

double TimeSpan::Divide(const TimeSpan& ts) const
{
    // A ratio, so a zero ts gives infinity or NaN and nothing is thrown.
    return static_cast<double>(ticks_internal) / static_cast<double>(ts.ticks_internal);
}

int TimeSpan::Compare(const TimeSpan& t1, const TimeSpan& t2)
{
    // Compared directly because a difference could overflow.
    if (t1.ticks_internal > t2.ticks_internal) {
        return 1;
    }
    return t1.ticks_internal < t2.ticks_internal ? -1 : 0;
}

std::string TimeSpan::ToString() const
{
    std::string text;
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks_internal);
    if (ticks_internal < 0) {
        text = "-";
        // Unsigned negation also handles INT64_MIN, whose magnitude of 2 to the 63rd does not fit
        // a signed value.
        magnitude = 0 - magnitude;
    }
    const std::uint64_t perDay = TicksPerDay;
    const std::uint64_t days = magnitude / perDay;
    std::uint64_t rest = magnitude % perDay;
    const std::uint64_t hours = rest / TicksPerHour;
    rest %= TicksPerHour;
    const std::uint64_t minutes = rest / TicksPerMinute;
    rest %= TicksPerMinute;
    const std::uint64_t seconds = rest / TicksPerSecond;
    const std::uint64_t fraction = rest % TicksPerSecond;

    char buffer[64];
    // Days appear only when present. One day, 2:03:04 prints as "1.2:03:04.0000000", and minus 1.5
    // seconds as "-0:00:01.5000000".
    if (days != 0) {
        std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu.%07llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds),
                  static_cast<unsigned long long>(fraction));
    return text + buffer;
}

TimeSpan operator*(double factor, const TimeSpan& ts)
{
    return ts.Multiply(factor);
}

} // namespace System
