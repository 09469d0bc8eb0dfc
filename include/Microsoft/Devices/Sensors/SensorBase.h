/*
 * Holds what a sensor publishes, while a derived class supplies Start and Stop. A new reading
 * enters through setCurrentValueProperty, which stores it and then raises CurrentValueChanged.
 * Validity is a separate flag which that setter leaves alone.
 */
#pragma once

#include "Microsoft/Devices/Sensors/SensorReadingEventArgs.h"
#include "System/EventArgs.h"
#include "System/EventHandler.h"
#include "System/IDisposable.h"
#include "System/Object.h"
#include "System/ObjectDisposedException.h"
#include "System/TimeSpan.h"

namespace Microsoft::Devices::Sensors {

// Common state of a sensor: the latest reading, its validity and the
// subscribers told about each new reading.
template <typename T> class SensorBase : public System::Object, public System::IDisposable {
  public:
    SensorBase() { setTimeBetweenUpdatesProperty(System::TimeSpan::FromMilliseconds(2)); }
    SensorBase(const SensorBase&) = delete;
    SensorBase& operator=(const SensorBase&) = delete;
    ~SensorBase() override
    {
        if (!disposed_) {
            // The derived part is already destroyed here, so only this class's version can run; a
            // derived class must do its own clean-up in its own destructor.
            SensorBase::Dispose(false);
        }
    }

    virtual void Dispose(bool /*disposing*/) { disposed_ = true; }
    void Dispose() override
    {
        // A second call throws. The flag is set in Dispose(bool), so an override must call the
        // base version or this check never fires.
        if (disposed_) {
            throw System::ObjectDisposedException("SensorBase");
        }
        Dispose(true);
    }
    virtual void Start() = 0;
    virtual void Stop() = 0;

    bool getIsDataValidProperty() const { return isDataValid_; }
    void setIsDataValidProperty(bool valid) { isDataValid_ = valid; }
    const T& getCurrentValueProperty() const { return currentValue_; }
    void setCurrentValueProperty(const T& value)
    {
        // Stored before the event is raised, so a handler that asks the sensor for its current
        // value gets the new one.
        currentValue_ = value;
        if (!CurrentValueChanged.Empty()) {
            // One args object is reused for successive readings and is filled only when someone
            // listens.
            eventArgs_.setSensorReadingProperty(value);
            CurrentValueChanged.Raise(this, eventArgs_);
        }
    }
    // Informational only: SDL reports at its own pace.
    System::TimeSpan getTimeBetweenUpdatesProperty() const { return timeBetweenUpdates_; }
    void setTimeBetweenUpdatesProperty(System::TimeSpan interval)
    {
        // Setting the same interval again raises no event.
        if (interval == timeBetweenUpdates_) {
            return;
        }
        timeBetweenUpdates_ = interval;
        if (!TimeBetweenUpdatesChanged.Empty()) {
            TimeBetweenUpdatesChanged.Raise(this, System::EventArgs());
        }
    }
    bool getIsDisposedProperty() const { return disposed_; }

  private:
    bool disposed_ = false;
    bool isDataValid_ = false;
    System::TimeSpan timeBetweenUpdates_;
    T currentValue_{};
    SensorReadingEventArgs<T> eventArgs_;

  public:
    System::EventHandler<System::EventArgs> TimeBetweenUpdatesChanged;
    System::EventHandler<SensorReadingEventArgs<T>> CurrentValueChanged;
};

} // namespace Microsoft::Devices::Sensors
