/*
 * Adds and subtracts 64-bit tick counts as unsigned numbers, so a result out of range wraps around
 * instead of being undefined behaviour. No overflow is reported: INT64_MAX ticks plus one becomes
 * INT64_MIN.
 */
#include "System/DateTime.h"

namespace System {

namespace {

std::int64_t wrap(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

} // namespace

DateTime DateTime::Add(const TimeSpan& value) const
{
    return DateTime(wrap(static_cast<std::uint64_t>(ticks_) + static_cast<std::uint64_t>(value.getTicksProperty())));
}

DateTime DateTime::Subtract(const TimeSpan& value) const
{
    return DateTime(wrap(static_cast<std::uint64_t>(ticks_) - static_cast<std::uint64_t>(value.getTicksProperty())));
}

TimeSpan DateTime::Subtract(const DateTime& value) const
{
    return TimeSpan(wrap(static_cast<std::uint64_t>(ticks_) - static_cast<std::uint64_t>(value.ticks_)));
}

std::string DateTime::ToString() const
{
    return "DateTime(" + std::to_string(ticks_) + ")";
}

} // namespace System
