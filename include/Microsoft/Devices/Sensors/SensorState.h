/*
 * Names the states a sensor can report, with fixed integer values.
 */
#pragma once

namespace Microsoft::Devices::Sensors {

enum class SensorState : int {
    NotSupported = 0,
    Ready = 1,
    Initializing = 2,
    NoData = 3,
    NoPermissions = 4,
    Disabled = 5
};

} // namespace Microsoft::Devices::Sensors
