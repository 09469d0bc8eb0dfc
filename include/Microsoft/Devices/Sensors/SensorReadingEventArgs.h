/*
 * Carries a copy of a reading to event handlers; T must be default-constructible and
 * copy-assignable.
 */
#pragma once

#include "System/EventArgs.h"

namespace Microsoft::Devices::Sensors {

template <typename T> class SensorReadingEventArgs : public System::EventArgs {
  public:
    const T& getSensorReadingProperty() const { return SensorReading_; }
    void setSensorReadingProperty(const T& reading) { SensorReading_ = reading; }

  private:
    T SensorReading_{};
};

} // namespace Microsoft::Devices::Sensors
