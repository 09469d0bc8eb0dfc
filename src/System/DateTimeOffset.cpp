/*
 * Derives UTC by subtracting the offset from the clock time: 12:00 at +2 hours is 10:00.
 */
#include "System/DateTimeOffset.h"

namespace System {

std::int64_t DateTimeOffset::getUtcTicksProperty() const
{
    return dateTime_.Subtract(offset_).getTicksProperty();
}

std::string DateTimeOffset::ToString() const
{
    return "DateTimeOffset(" + dateTime_.ToString() + ", Offset=" + offset_.ToString() + ")";
}

} // namespace System
