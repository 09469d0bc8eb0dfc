/*
 * Represents a duration as one signed 64-bit tick count, on which equality and ordering depend.
 * The arithmetic operators forward to the named methods, so a change to Add or Divide reaches both
 * spellings. The relational operators read the count directly instead of calling Compare, so both
 * routes must keep the same order. Two program-wide counters for copies and moves sit beside the
 * value and play no part in it.
 */
#pragma once

#include "System/IComparable.h"
#include "System/IEquatable.h"

#include <cstdint>
#include <string>

namespace System {

// A signed duration in ticks of 100 nanoseconds. Arithmetic that would leave the
// 64-bit range throws instead of wrapping.
class TimeSpan : public IEquatable<TimeSpan>, public IComparable<TimeSpan> {
  public:
    // Runs the other way from the constants below: a tick is coarser than a nanosecond, so 25
    // ticks are 25 × 100 = 2500 nanoseconds, while 25 ticks hold 25 / 10 = 2 whole microseconds.
    static constexpr std::int64_t NanosecondsPerTick = 100;
    static constexpr std::int64_t TicksPerMicrosecond = 10;
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerTenthSecond = 1000000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 600000000;
    static constexpr std::int64_t TicksPerHour = 36000000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;
    // The largest whole count whose ticks still fit: INT64_MAX / 10000000 drops the remainder and
    // gives 922337203685. The limits below follow the same rule with their own scale.
    static constexpr std::int64_t MaxSeconds = 922337203685;
    static constexpr std::int64_t MinSeconds = -922337203685;
    static constexpr std::int64_t MaxMilliSeconds = 922337203685477;
    static constexpr std::int64_t MinMilliSeconds = -922337203685477;
    static constexpr std::int64_t MaxMicroSeconds = 922337203685477580;
    static constexpr std::int64_t MinMicroSeconds = -922337203685477580;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() : ticks_internal(0) {}
    // Not explicit, so a bare integer converts to ticks: span + 5 adds 500 nanoseconds, not five
    // seconds.
    constexpr TimeSpan(std::int64_t ticks) : ticks_internal(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // The first argument is days here but hours in the three-argument form.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds);
    TimeSpan(const TimeSpan& other);
    // Being noexcept lets std::vector move spans when it grows instead of copying them.
    TimeSpan(TimeSpan&& other) noexcept;
    // Defaulted, so copy assignment leaves copy_count unchanged.
    TimeSpan& operator=(const TimeSpan& other) = default;
    TimeSpan& operator=(TimeSpan&& other) noexcept;
    ~TimeSpan() override = default;

    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromMicroseconds(double value);

    // value × scale ticks, truncated toward zero.
    static TimeSpan Interval(double value, double scale);
    static TimeSpan IntervalFromDoubleTicks(double ticks);
    static std::int64_t TimeToTicks(int hours, int minutes, int seconds);

    std::int64_t getTicksProperty() const { return ticks_internal; }
    int getDaysProperty() const;
    int getHoursProperty() const;
    int getMinutesProperty() const;
    int getSecondsProperty() const;
    int getMillisecondsProperty() const;
    int getMicrosecondsProperty() const;
    int getNanosecondsProperty() const;
    double getTotalDaysProperty() const;
    double getTotalHoursProperty() const;
    double getTotalMinutesProperty() const;
    double getTotalSecondsProperty() const;
    double getTotalMillisecondsProperty() const;
    double getTotalMicrosecondsProperty() const;
    double getTotalNanosecondsProperty() const;

    TimeSpan Add(const TimeSpan& ts) const;
    TimeSpan Subtract(const TimeSpan& ts) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(const TimeSpan& ts) const;

    TimeSpan operator+(const TimeSpan& ts) const { return Add(ts); }
    TimeSpan operator-(const TimeSpan& ts) const { return Subtract(ts); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan operator*(double factor) const { return Multiply(factor); }
    // An integer divisor lands here, because int to double is preferred over int to TimeSpan: span
    // / 2 is a span, whereas dividing by a span gives a plain ratio.
    TimeSpan operator/(double divisor) const { return Divide(divisor); }
    double operator/(const TimeSpan& ts) const { return Divide(ts); }

    static int Compare(const TimeSpan& t1, const TimeSpan& t2);
    int CompareTo(const TimeSpan& other) const override { return Compare(*this, other); }
    bool Equals(const TimeSpan& other) const override { return ticks_internal == other.ticks_internal; }
    static bool Equals(const TimeSpan& t1, const TimeSpan& t2) { return t1.Equals(t2); }

    bool operator==(const TimeSpan& other) const { return ticks_internal == other.ticks_internal; }
    bool operator!=(const TimeSpan& other) const { return ticks_internal != other.ticks_internal; }
    bool operator<(const TimeSpan& other) const { return ticks_internal < other.ticks_internal; }
    bool operator<=(const TimeSpan& other) const { return ticks_internal <= other.ticks_internal; }
    bool operator>(const TimeSpan& other) const { return ticks_internal > other.ticks_internal; }
    bool operator>=(const TimeSpan& other) const { return ticks_internal >= other.ticks_internal; }

    // [-][d.]h:mm:ss.fffffff
    std::string ToString() const;

    // Diagnostics: how often spans were copied or moved.
    static int getCopyCount() { return copy_count; }
    static int getMoveCount() { return move_count; }
    static void resetCopyCount() { copy_count = 0; }
    static void resetMoveCount() { move_count = 0; }

  private:
    // Shared by all spans in the program; resetting one counter leaves the other as it was.
    static inline int copy_count = 0;
    static inline int move_count = 0;

    std::int64_t ticks_internal;
};

// Defined after the class because TimeSpan is still incomplete inside its own body; inline lets
// several source files include this header without duplicate definitions.
inline const TimeSpan TimeSpan::Zero{std::int64_t{0}};
inline const TimeSpan TimeSpan::MaxValue{INT64_MAX};
// Lies one tick further from zero than MaxValue, so its negation has no 64-bit value.
inline const TimeSpan TimeSpan::MinValue{INT64_MIN};

// A member operator needs the span on the left; this free one allows 2.0 * span.
TimeSpan operator*(double factor, const TimeSpan& ts);

} // namespace System
