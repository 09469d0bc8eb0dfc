// The accelerometer on a machine without one, and the reading conversion.
#include "Microsoft/Devices/Sensors/Accelerometer.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Microsoft::Devices::Sensors;

namespace {

// Runs the call and returns the text of its std::exception. If nothing is thrown, the fixed text
// makes a comparison with the expected message fail readably. Other exception types pass through.
template <typename Call> std::string ThrownMessage(Call call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// The length test comes first, because the subtraction would wrap for a text shorter than the
// tail.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A skip in SetUp keeps the test body from running, so the tests built on this fixture can assume
// that no sensor is found. The plain TEST cases further down run on every machine.
class AccelerometerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (Accelerometer::getIsSupportedProperty()) {
            GTEST_SKIP() << "this machine has an accelerometer";
        }
    }
};

} // namespace

TEST_F(AccelerometerTest, WithoutASensorStartFailsAndTheStateStaysNotSupported)
{
    Accelerometer sensor;
    EXPECT_EQ(sensor.getStateProperty(), SensorState::NotSupported);
    // Creating the object is enough to start SDL's sensor subsystem, even where there is no sensor
    // to open.
    EXPECT_NE(SDL_WasInit(SDL_INIT_SENSOR), 0u);

    EXPECT_THROW(sensor.Start(), AccelerometerFailedException);
    // A second attempt on the same object must fail in the same way, so the first failure may not
    // leave it half started.
    EXPECT_EQ(ThrownMessage([&] { sensor.Start(); }),
              "Failed to start accelerometer data acquisition. No default sensor found.");
    EXPECT_EQ(sensor.getStateProperty(), SensorState::NotSupported);

    // Stopping what never started is allowed and disables the object.
    sensor.Stop();
    EXPECT_EQ(sensor.getStateProperty(), SensorState::Disabled);
    EXPECT_FALSE(sensor.getIsDataValidProperty());
}

TEST_F(AccelerometerTest, TenLiveObjectsAreAllowedAndTheEleventhIsRefused)
{
    // Owning pointers keep the objects alive together; the limit counts live objects, not those
    // ever created.
    std::vector<std::unique_ptr<Accelerometer>> sensors;
    for (int i = 0; i < Accelerometer::MaxSensorCount; ++i) {
        sensors.push_back(std::make_unique<Accelerometer>());
    }
    const std::string message = ThrownMessage([] { Accelerometer extra; });
    EXPECT_EQ(message, "The limit of 10 simultaneous instances of the Accelerometer class per application has been "
                       "exceeded.");
    EXPECT_THROW(Accelerometer(), SensorFailedException);

    // Destroying one frees a place, and the next line fills it, so the limit is reached again
    // before Dispose is tried.
    sensors.pop_back();
    EXPECT_NO_THROW(sensors.push_back(std::make_unique<Accelerometer>()));
    // Disposing by hand frees a place as well, and the destructor does not free it twice.
    sensors[0]->Dispose();
    // The temporary takes the place that Dispose freed and gives it back at the end of the
    // statement.
    EXPECT_NO_THROW(Accelerometer());
    sensors.clear();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_SENSOR), 0u);
}

TEST_F(AccelerometerTest, DisposedObjectsRefuseEveryUse)
{
    // Held by pointer, so the disposed object is still destroyed when the test ends, after all the
    // refused calls.
    auto sensor = std::make_unique<Accelerometer>();
    sensor->Dispose();
    EXPECT_TRUE(sensor->getIsDisposedProperty());
    // The last object gone, the sensor subsystem is shut again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_SENSOR), 0u);

    // `name` is the object name the exception must carry. It differs for a second Dispose, which
    // reports SensorBase while the other calls report Accelerometer.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"state", [&] { (void)sensor->getStateProperty(); }, "Accelerometer"},
        {"start", [&] { sensor->Start(); }, "Accelerometer"},
        {"stop", [&] { sensor->Stop(); }, "Accelerometer"},
        {"dispose again", [&] { sensor->Dispose(); }, "SensorBase"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const System::ObjectDisposedException& e) {
            EXPECT_EQ(e.getObjectNameProperty(), c.name) << c.what;
            EXPECT_TRUE(EndsWith(e.what(), std::string("\nObject name: '") + c.name + "'.")) << e.what();
        }
    }
}

TEST_F(AccelerometerTest, SamplesForAnUnstartedObjectAreIgnored)
{
    Accelerometer sensor;
    int raised = 0;
    sensor.CurrentValueChanged +=
        [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) { ++raised; };
    // An ordinary sample of exactly 1 g, so the values give no reason to drop it; what matters is
    // that Start was never called.
    sensor.ProcessSensorUpdateEvent(1, 0.0f, 9.80665f, 0.0f, 1000);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(sensor.getIsDataValidProperty());
}

TEST(AccelerometerReadingConversion, MetresPerSecondSquaredBecomeGAndNanosecondsBecomeTicks)
{
    struct Case {
        float x, y, z;
        float gx, gy, gz;
    };
    // Each axis is divided by 9.80665 and keeps its sign: 19.6133 becomes 2 and -4.903325 becomes
    // -0.5.
    const Case cases[] = {
        {0.0f, 9.80665f, 0.0f, 0.0f, 1.0f, 0.0f},
        {-9.80665f, 0.0f, 19.6133f, -1.0f, 0.0f, 2.0f},
        {4.903325f, -4.903325f, 0.0f, 0.5f, -0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        const AccelerometerReading reading = Accelerometer::ReadingFromSample(c.x, c.y, c.z, 123456789);
        EXPECT_FLOAT_EQ(reading.getAccelerationProperty().X, c.gx);
        EXPECT_FLOAT_EQ(reading.getAccelerationProperty().Y, c.gy);
        EXPECT_FLOAT_EQ(reading.getAccelerationProperty().Z, c.gz);
        // A tick is 100 ns, so 123456789 ns are 1234567.89 ticks. The fraction is cut off;
        // rounding would give 1234568.
        EXPECT_EQ(reading.getTimestampProperty().getDateTimeProperty().getTicksProperty(), 1234567);
        EXPECT_EQ(reading.getTimestampProperty().getOffsetProperty().getTicksProperty(), 0);
    }
}

TEST(SensorBaseEvents, ReadingsAndIntervalChangesReachTheSubscribersInOrder)
{
    Accelerometer sensor;
    // 20000 ticks of 100 ns are 2 ms, the interval of a new object.
    EXPECT_EQ(sensor.getTimeBetweenUpdatesProperty().getTicksProperty(), 20000);
    EXPECT_EQ(sensor.GetTypeName(), "\"Microsoft::Devices::Sensors::Accelerometer\"");

    std::vector<std::string> calls;
    sensor.TimeBetweenUpdatesChanged += [&](System::Object* sender, const System::EventArgs&) {
        EXPECT_EQ(sender, &sensor);
        calls.push_back("interval");
    };
    sensor.CurrentValueChanged += [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>& e) {
        calls.push_back("first " + std::to_string(e.getSensorReadingProperty().getAccelerationProperty().Y));
    };
    sensor.CurrentValueChanged +=
        [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) { calls.push_back("second"); };

    // Sets the value it already has, which must raise nothing. Only the change to 50 ms on the
    // next line may add the single "interval" entry expected below.
    sensor.setTimeBetweenUpdatesProperty(System::TimeSpan(20000));
    sensor.setTimeBetweenUpdatesProperty(System::TimeSpan::FromMilliseconds(50));
    // Setting the value directly raises the event even though the sensor was never started, unlike
    // a sample passed to ProcessSensorUpdateEvent.
    sensor.setCurrentValueProperty(Accelerometer::ReadingFromSample(0.0f, 9.80665f, 0.0f, 0));

    // Subscribers are called in the order they were added. std::to_string prints six decimals,
    // hence 1.000000 for 1 g.
    EXPECT_EQ(calls, (std::vector<std::string>{"interval", "first 1.000000", "second"}));
    EXPECT_FLOAT_EQ(sensor.getCurrentValueProperty().getAccelerationProperty().Y, 1.0f);
}
