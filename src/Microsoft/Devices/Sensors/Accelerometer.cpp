/*
 * Feeds accelerometer samples from SDL to the started Accelerometer instances, which share one
 * open sensor, one event watch and one list of receivers. Start opens the sensor if none is open,
 * lists the instance and registers the watch. SDL then calls EventWatch, which hands each sensor
 * sample to the listed instances, and these turn it into a reading in units of gravity. Stop takes
 * an instance off the list, and the watch goes when the list is empty. The sensor itself stays
 * open across Stop until the last instance is disposed.
 */
#include "Microsoft/Devices/Sensors/Accelerometer.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <type_traits>

namespace Microsoft::Devices::Sensors {

SDL_Sensor* Accelerometer::g_sensor_ = nullptr;
Accelerometer::SensorId Accelerometer::g_sensorId_ = 0;
// EventWatch passes SDL's sensor id on as a SensorId, so the build stops if the two types ever
// differ.
static_assert(std::is_same_v<Accelerometer::SensorId, SDL_SensorID>);
int Accelerometer::instanceCount_ = 0;
bool Accelerometer::eventWatchRegistered_ = false;
std::vector<Accelerometer*> Accelerometer::startedInstances_;

namespace {

// SDL's list of sensors, freed when done.
class SensorList {
  public:
    SensorList() : ids_(SDL_GetSensors(&count_)) {}
    ~SensorList() { SDL_free(ids_); }
    SensorList(const SensorList&) = delete;
    SensorList& operator=(const SensorList&) = delete;

    int size() const { return ids_ != nullptr ? count_ : 0; }
    SDL_SensorID operator[](int index) const { return ids_[index]; }

  private:
    // Must stay declared before ids_: members are initialised in this order, and the other way
    // round the 0 would overwrite the count SDL_GetSensors has just stored.
    int count_ = 0;
    SDL_SensorID* ids_;
};

} // namespace

bool Accelerometer::EnsureSensorSubsystem()
{
    // SDL counts initialisations, so initialising on every call would take more references than
    // the single quit in Dispose gives back.
    if (SDL_WasInit(SDL_INIT_SENSOR) != 0) {
        return true;
    }
    return SDL_InitSubSystem(SDL_INIT_SENSOR);
}

bool Accelerometer::getIsSupportedProperty()
{
    if (!EnsureSensorSubsystem()) {
        return false;
    }
    const SensorList sensors;
    bool found = false;
    for (int i = 0; i < sensors.size(); ++i) {
        // A sensor that cannot be opened is skipped, so one failing device does not hide an
        // accelerometer later in the list.
        SDL_Sensor* sensor = SDL_OpenSensor(sensors[i]);
        if (sensor == nullptr) {
            continue;
        }
        if (SDL_GetSensorType(sensor) == SDL_SENSOR_ACCEL) {
            found = true;
        }
        SDL_CloseSensor(sensor);
    }
    return found;
}

bool Accelerometer::OpenDefaultSensor()
{
    const SensorList sensors;
    for (int i = 0; i < sensors.size(); ++i) {
        SDL_Sensor* sensor = SDL_OpenSensor(sensors[i]);
        if (sensor == nullptr) {
            continue;
        }
        // The first accelerometer is kept open and the others are closed again. With a gyroscope
        // and two accelerometers listed in that order, the second entry stays open and the first
        // and third are closed.
        if (g_sensor_ == nullptr && SDL_GetSensorType(sensor) == SDL_SENSOR_ACCEL) {
            g_sensor_ = sensor;
            g_sensorId_ = sensors[i];
        } else {
            SDL_CloseSensor(sensor);
        }
    }
    return g_sensor_ != nullptr;
}

Accelerometer::Accelerometer()
{
    // Tested before the count is raised: a constructor that throws gets no destructor call, so
    // nothing would lower the count again.
    if (instanceCount_ >= MaxSensorCount) {
        throw SensorFailedException("The limit of 10 simultaneous instances of the Accelerometer class per "
                                    "application has been exceeded.");
    }
    ++instanceCount_;
    state_ = getIsSupportedProperty() ? SensorState::Initializing : SensorState::NotSupported;
    started_ = false;
}

Accelerometer::~Accelerometer()
{
    if (!getIsDisposedProperty()) {
        Dispose(true);
    }
}

SensorState Accelerometer::getStateProperty() const
{
    System::ObjectDisposedException::ThrowIf(getIsDisposedProperty(), "Accelerometer");
    return state_;
}

void Accelerometer::Start()
{
    System::ObjectDisposedException::ThrowIf(getIsDisposedProperty(), "Accelerometer");
    if (started_) {
        throw AccelerometerFailedException(
            "Failed to start accelerometer data acquisition. Data acquisition already started.");
    }
    if (!EnsureSensorSubsystem()) {
        state_ = SensorState::NotSupported;
        throw AccelerometerFailedException(
            "Failed to start accelerometer data acquisition. SDL sensor subsystem initialization failed.");
    }
    // A sensor opened by another instance is reused. On failure started_ is still false, so Start
    // may be called again later.
    if (g_sensor_ == nullptr && !OpenDefaultSensor()) {
        state_ = SensorState::NotSupported;
        throw AccelerometerFailedException("Failed to start accelerometer data acquisition. No default sensor found.");
    }
    started_ = true;
    state_ = SensorState::Ready;
    if (std::find(startedInstances_.begin(), startedInstances_.end(), this) == startedInstances_.end()) {
        startedInstances_.push_back(this);
    }
    // One watch serves all instances; a second registration would deliver every sample twice.
    if (!eventWatchRegistered_) {
        eventWatchRegistered_ = SDL_AddEventWatch(&Accelerometer::EventWatch, nullptr);
    }
}

void Accelerometer::Stop()
{
    System::ObjectDisposedException::ThrowIf(getIsDisposedProperty(), "Accelerometer");
    if (started_) {
        startedInstances_.erase(std::remove(startedInstances_.begin(), startedInstances_.end(), this),
                                startedInstances_.end());
    }
    started_ = false;
    state_ = SensorState::Disabled;
    if (startedInstances_.empty()) {
        RemoveEventWatch();
    }
}

void Accelerometer::RemoveEventWatch()
{
    if (eventWatchRegistered_) {
        SDL_RemoveEventWatch(&Accelerometer::EventWatch, nullptr);
        eventWatchRegistered_ = false;
    }
}

void Accelerometer::Dispose(bool disposing)
{
    if (!getIsDisposedProperty() && disposing) {
        // Stop throws on a disposed object, so it has to run before the base class Dispose at the
        // end.
        if (started_) {
            Stop();
        }
        instanceCount_ = std::max(instanceCount_ - 1, 0);
        // With two instances, disposing one takes the count from 2 to 1 and leaves the sensor open
        // for the other; disposing the second reaches 0 and releases everything, the sensor before
        // its subsystem.
        if (instanceCount_ == 0) {
            startedInstances_.clear();
            RemoveEventWatch();
            if (g_sensor_ != nullptr) {
                SDL_CloseSensor(g_sensor_);
            }
            g_sensor_ = nullptr;
            g_sensorId_ = 0;
            if (SDL_WasInit(SDL_INIT_SENSOR) != 0) {
                SDL_QuitSubSystem(SDL_INIT_SENSOR);
            }
        }
    }
    SensorBase<AccelerometerReading>::Dispose(disposing);
}

bool Accelerometer::EventWatch(void*, SDL_Event* event)
{
    if (event == nullptr || event->type != SDL_EVENT_SENSOR_UPDATE) {
        return true;
    }
    const SDL_SensorEvent& sample = event->sensor;
    // Taken once, so all receivers of a sample get the same timestamp.
    const std::uint64_t now = SDL_GetTicksNS();
    // A handler may stop or destroy a sensor, which edits the list: walk a
    // copy and skip whoever left the list meanwhile.
    const std::vector<Accelerometer*> receivers = startedInstances_;
    for (Accelerometer* receiver : receivers) {
        // Compares addresses only, so a receiver that was destroyed meanwhile is not dereferenced.
        if (std::find(startedInstances_.begin(), startedInstances_.end(), receiver) == startedInstances_.end()) {
            continue;
        }
        receiver->ProcessSensorUpdateEvent(sample.which, sample.data[0], sample.data[1], sample.data[2], now);
    }
    return true;
}

AccelerometerReading Accelerometer::ReadingFromSample(float x, float y, float z, std::uint64_t timestampNs)
{
    // SDL reports metres per second squared; a component equal to StandardGravity becomes 1.
    const Microsoft::Xna::Framework::Vector3 acceleration(static_cast<float>(x / StandardGravity),
                                                          static_cast<float>(y / StandardGravity),
                                                          static_cast<float>(z / StandardGravity));
    // A tick is 100 ns, so 1,500,000 ns gives 15,000 ticks. EventWatch passes the time since SDL
    // started, so the result is no calendar date.
    const System::DateTimeOffset timestamp(System::DateTime(static_cast<std::int64_t>(timestampNs / 100)),
                                           System::TimeSpan::Zero);
    return AccelerometerReading(timestamp, acceleration);
}

void Accelerometer::ProcessSensorUpdateEvent(SensorId sensorId, float x, float y, float z,
                                             std::uint64_t timestampNs)
{
    // Drops samples from other sensors too, since the watch sees the updates of every open one.
    if (!started_ || getIsDisposedProperty() || g_sensor_ == nullptr || sensorId != g_sensorId_) {
        return;
    }
    setIsDataValidProperty(true);
    // Comes last because a handler may destroy this instance, after which no member may be
    // touched.
    setCurrentValueProperty(ReadingFromSample(x, y, z, timestampNs));
}

} // namespace Microsoft::Devices::Sensors
