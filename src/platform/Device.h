#pragma once
// What the game may ask of the device it runs on: memory, processors, graphics processor and tilt. On the desktop
// these are the machine's own; a test or the test driver can put a simulated phone in their place.

#include "engine/math/Math.h"

#include <optional>
#include <string>

namespace Platform {

/// The device's measures.
struct DeviceInfo {
    /// System memory in megabytes.
    int systemMemoryMb = 0;
    int processorCount = 1;
    /// The graphics processor's name as its driver reports it; empty when there is no display.
    std::string graphicsDeviceName;
    /// The device's name as its owner knows it (the machine's host name on the desktop).
    std::string deviceName;
    /// Whether the device has a motion sensor that can be switched on; a desktop has none.
    bool hasMotionSensor = false;
    /// The accelerometer's reading in units of gravity; a desktop lies flat, face up: (0, 0, -1).
    Vec3 acceleration{0, 0, -1};
};

/// The measures of this device: a simulated one when set, else the machine's (read on every call).
DeviceInfo Device();
/// Puts a simulated device in place of the machine; none restores the machine.
void SetSimulatedDevice(std::optional<DeviceInfo> device);

/// Buzzes the device once; a desktop has no motor and only counts the requests.
void Vibrate();
/// How many times Vibrate was asked for since the program started.
int VibrationCount();

}  // namespace Platform
