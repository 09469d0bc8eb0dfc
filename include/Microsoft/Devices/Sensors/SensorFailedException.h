/*
 * Two nested exception types let a caller catch accelerometer failures alone or, through the base
 * type, together with other sensor failures derived from it.
 */
#pragma once

#include "System/Exception.h"

namespace Microsoft::Devices::Sensors {

class SensorFailedException : public System::Exception {
  public:
    SensorFailedException() = default;
    explicit SensorFailedException(const char* message) : System::Exception(message) {}
};

class AccelerometerFailedException : public SensorFailedException {
  public:
    AccelerometerFailedException() = default;
    explicit AccelerometerFailedException(const char* message) : SensorFailedException(message) {}
};

} // namespace Microsoft::Devices::Sensors
