#pragma once

#include "System/Object.h"
#include "System/TimeSpan.h"

#include <cstdint>
#include <string>

namespace System {

// A point in time as a bare tick count; no epoch or range is imposed.
class DateTime : public Object {
  public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t getTicksProperty() const { return ticks_; }

    // Plain 64-bit tick arithmetic; out-of-range results wrap around.
    DateTime Add(const TimeSpan& value) const;
    DateTime Subtract(const TimeSpan& value) const;
    TimeSpan Subtract(const DateTime& value) const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    bool operator!=(const DateTime& other) const { return ticks_ != other.ticks_; }
    bool operator<(const DateTime& other) const { return ticks_ < other.ticks_; }
    bool operator<=(const DateTime& other) const { return ticks_ <= other.ticks_; }
    bool operator>(const DateTime& other) const { return ticks_ > other.ticks_; }
    bool operator>=(const DateTime& other) const { return ticks_ >= other.ticks_; }

    std::string ToString() const override;
    std::string GetTypeName() const override { return "\"System::DateTime\""; }

  private:
    std::int64_t ticks_ = 0;
};

} // namespace System
