/*
 * Answers device queries from a simulated record when one is set, and otherwise from fresh system
 * calls. Vibration is kept apart from both, as a counter.
 */
#include "platform/Device.h"

#include "engine/system/Display.h"

#include <unistd.h>
#include <thread>

namespace Platform {

namespace {

std::optional<DeviceInfo>& Simulated() {
    static std::optional<DeviceInfo> device;
    return device;
}

int MemoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened to long long before multiplying: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

DeviceInfo Device() {
    if (Simulated()) return *Simulated();
    DeviceInfo info;
    info.systemMemoryMb = MemoryMegabytes();
    // hardware_concurrency returns 0 when the count is unknown.
    info.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (const Display* display = Display::Current()) info.graphicsDeviceName = display->GraphicsDeviceName();
    char host[256] = {};
    // The size passed leaves out the last zero byte, so a cut-off name is still terminated.
    if (gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
    return info;
}

void SetSimulatedDevice(std::optional<DeviceInfo> device) {
    Simulated() = std::move(device);
}

namespace {
int s_vibrations = 0;
}  // namespace

void Vibrate() {
    ++s_vibrations;
}

int VibrationCount() {
    return s_vibrations;
}

}  // namespace Platform
