#include "Microsoft/Devices/Sensors/SensorFailedException.h"
#include "System/UnauthorizedAccessException.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"

#include <algorithm>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

void InputPad::setAccelSensorSwitchProperty(SensorSwitch start, SensorSwitch stop)
{
    sensorStart = std::move(start);
    sensorStop = std::move(stop);
}

void InputPad::StartAccel()
{
    try {
        if (sensorStart) {
            sensorStart();
        } else {
            accelSensor.Start();
        }
        accelStarted = true;
    } catch (const Microsoft::Devices::Sensors::AccelerometerFailedException&) {
        // No sensor, or it would not start: the direction pad stays in use.
        accelStarted = false;
    } catch (const System::UnauthorizedAccessException&) {
        accelStarted = false;
    }
}

void InputPad::StopAccel()
{
    if (!accelStarted) {
        return;
    }
    try {
        if (sensorStop) {
            sensorStop();
        } else {
            accelSensor.Stop();
        }
    } catch (const Microsoft::Devices::Sensors::AccelerometerFailedException&) {
        // The sensor is given up either way.
    }
    accelStarted = false;
}

void InputPad::HandleAccelSensorCurrentValueChanged(
    const Microsoft::Devices::Sensors::SensorReadingEventArgs<Microsoft::Devices::Sensors::AccelerometerReading>& e)
{
    const float y = e.getSensorReadingProperty().getAccelerationProperty().Y;
    const float sensitivity = static_cast<float>(gameData->getAccelSensitivityProperty());
    const float sensitivityThreshold = 0.04f + (1.0f - sensitivity) * 0.06f;
    // Once steering, a smaller tilt keeps it going, so the hero does not stutter at the edge.
    const float adjustedThreshold = accelLastState ? 0.6f * sensitivityThreshold : sensitivityThreshold;
    const double yd = y;
    const double a = sensitivityThreshold;
    if (y > adjustedThreshold) {
        accelSpeedX = -std::min(0.25 + 0.25 * yd / a, 1.0);
    } else if (y < -adjustedThreshold) {
        accelSpeedX = std::min(0.25 + 0.25 * (-yd) / a, 1.0);
    } else {
        accelSpeedX = 0.0;
    }
    accelLastState = accelSpeedX != 0.0;
    // After a mission start the device may be tilted already: wait for it to be held level.
    if (accelWaitZero) {
        if (accelSpeedX != 0.0) {
            accelSpeedX = 0.0;
        } else {
            accelWaitZero = false;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
