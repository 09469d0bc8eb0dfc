#pragma once

#include "Microsoft/Devices/Sensors/AccelerometerReading.h"
#include "Microsoft/Devices/Sensors/SensorBase.h"
#include "Microsoft/Devices/Sensors/SensorFailedException.h"
#include "Microsoft/Devices/Sensors/SensorState.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Sensor;
union SDL_Event;

namespace Microsoft::Devices::Sensors {

// The device's acceleration in g, from the first SDL accelerometer. All
// objects share that one sensor; each started object receives every sample
// through its CurrentValueChanged event while SDL's event queue is drained.
class Accelerometer : public SensorBase<AccelerometerReading> {
  public:
    static constexpr int MaxSensorCount = 10;
    static constexpr double StandardGravity = 9.80665;

    Accelerometer();
    ~Accelerometer() override;

    static bool getIsSupportedProperty();
    SensorState getStateProperty() const;

    void Start() override;
    void Stop() override;
    void Dispose(bool disposing) override;
    using SensorBase<AccelerometerReading>::Dispose;

    std::string GetTypeName() const override { return "\"Microsoft::Devices::Sensors::Accelerometer\""; }

    // One SDL sample, in m/s² along SDL's axes, stamped in nanoseconds since SDL started.
    // SDL numbers its sensors with 32 bits; the header names the width, not SDL's type.
    using SensorId = std::uint32_t;
    void ProcessSensorUpdateEvent(SensorId sensorId, float x, float y, float z, std::uint64_t timestampNs);
    static AccelerometerReading ReadingFromSample(float x, float y, float z, std::uint64_t timestampNs);

  private:
    static bool EnsureSensorSubsystem();
    static bool OpenDefaultSensor();
    static bool EventWatch(void* userdata, SDL_Event* event);
    static void RemoveEventWatch();

    SensorState state_ = SensorState::NotSupported;
    bool started_ = false;

    static SDL_Sensor* g_sensor_;
    static SensorId g_sensorId_;
    static int instanceCount_;
    static bool eventWatchRegistered_;
    static std::vector<Accelerometer*> startedInstances_;
};

} // namespace Microsoft::Devices::Sensors
