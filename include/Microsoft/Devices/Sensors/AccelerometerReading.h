/*
 * Pairs an acceleration vector with the time it belongs to, so that both travel as one value. The
 * timestamp is readable through the ISensorReading base, the acceleration only through this type.
 */
#pragma once

#include "Microsoft/Devices/Sensors/ISensorReading.h"
#include "Microsoft/Xna/Framework/Vector3.h"
#include "System/DateTimeOffset.h"

namespace Microsoft::Devices::Sensors {

// One accelerometer sample, in units of standard gravity.
class AccelerometerReading : public ISensorReading {
  public:
    // SensorBase and SensorReadingEventArgs both value-initialise a reading before the first
    // sample arrives, so this constructor has to exist.
    AccelerometerReading() = default;
    AccelerometerReading(const System::DateTimeOffset& timestamp,
                         const Microsoft::Xna::Framework::Vector3& acceleration)
        : Timestamp_(timestamp), Acceleration_(acceleration)
    {
    }
    // A declared destructor keeps the compiler from supplying moves, so the copy and move members
    // are all spelled out.
    AccelerometerReading(const AccelerometerReading&) = default;
    AccelerometerReading(AccelerometerReading&&) = default;
    AccelerometerReading& operator=(const AccelerometerReading&) = default;
    AccelerometerReading& operator=(AccelerometerReading&&) = default;
    ~AccelerometerReading() override = default;

    System::DateTimeOffset getTimestampProperty() const override { return Timestamp_; }
    void setTimestampProperty(const System::DateTimeOffset& timestamp) { Timestamp_ = timestamp; }
    Microsoft::Xna::Framework::Vector3 getAccelerationProperty() const { return Acceleration_; }
    void setAccelerationProperty(const Microsoft::Xna::Framework::Vector3& acceleration)
    {
        Acceleration_ = acceleration;
    }

  private:
    System::DateTimeOffset Timestamp_;
    Microsoft::Xna::Framework::Vector3 Acceleration_;
};

} // namespace Microsoft::Devices::Sensors
