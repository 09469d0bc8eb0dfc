/*
 * Gives sensor readings a common base through which their timestamp can be read.
 */
#pragma once

#include "System/DateTimeOffset.h"

namespace Microsoft::Devices::Sensors {

class ISensorReading {
  public:
    virtual System::DateTimeOffset getTimestampProperty() const = 0;
    virtual ~ISensorReading() = default;
};

} // namespace Microsoft::Devices::Sensors
