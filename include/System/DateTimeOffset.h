/*
 * Stores a date-time and its offset side by side, and bases equality on the UTC tick count rather
 * than on the two stored parts.
 */
#pragma once

#include "System/DateTime.h"
#include "System/Object.h"
#include "System/TimeSpan.h"

#include <cstdint>
#include <string>

namespace System {

// A local date-time with its offset from UTC; two values are equal when they name the same UTC instant.
class DateTimeOffset : public Object {
  public:
    DateTimeOffset() = default;
    // Both parts are kept unchanged; the offset is neither range-checked nor applied to the
    // date-time here.
    DateTimeOffset(const DateTime& dateTime, const TimeSpan& offset) : dateTime_(dateTime), offset_(offset) {}
    DateTimeOffset(const DateTimeOffset&) = default;
    DateTimeOffset(DateTimeOffset&&) = default;
    DateTimeOffset& operator=(const DateTimeOffset&) = default;
    DateTimeOffset& operator=(DateTimeOffset&&) = default;

    DateTime getDateTimeProperty() const { return dateTime_; }
    TimeSpan getOffsetProperty() const { return offset_; }
    std::int64_t getUtcTicksProperty() const;

    // Noon at +2 hours equals 11:00 at +1 hour, since both are 10:00 UTC. Equal values can
    // therefore still return different date-times and offsets.
    bool operator==(const DateTimeOffset& other) const { return getUtcTicksProperty() == other.getUtcTicksProperty(); }
    bool operator!=(const DateTimeOffset& other) const { return !(*this == other); }

    std::string ToString() const override;
    // The quotation marks are part of the returned name.
    std::string GetTypeName() const override { return "\"System::DateTimeOffset\""; }

  private:
    DateTime dateTime_;
    TimeSpan offset_;
};

} // namespace System
