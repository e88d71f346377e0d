#pragma once
// The engine's profiler as the testers' overlay drives it: frame times measured while it is enabled, and a binary
// log that writes them to a file while it is on.

#include <filesystem>

namespace Platform {

/// Frame timing for testers. While enabled, every frame's time is measured and summed over a window of about half a
/// second; while the binary log is on, each frame also becomes one line of the log file: its number, the engine's
/// frame time and the wall-clock time since the previous frame, both in milliseconds. The log stops growing at
/// MaxLogBytes.
class Profiler {
public:
    struct Window {
        int frames = 0;
        double averageMs = 0;  // the engine's frame time, mean over the window
        double worstMs = 0;    // the engine's longest frame of the window
        double framesPerSecond = 0;
    };
    static constexpr unsigned long long MaxLogBytes = 8ull << 20;
    /// Seconds of frames that a window sums.
    static constexpr double WindowSeconds = 0.5;

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool EnableBinaryLog();
    /// Opens the log file afresh when switched on and closes it when switched off.
    static void SetEnableBinaryLog(bool on);
    static const std::filesystem::path& LogFile();
    static void SetLogFile(const std::filesystem::path& path);

    /// One frame ended: `engineSeconds` is the engine's frame time. Nothing while disabled.
    static void EndFrame(long frameNumber, double engineSeconds);
    /// The last complete window; empty until one has passed.
    static Window LastWindow();

    /// Off, no log, nothing measured (a test's fresh start).
    static void Reset();
};

}  // namespace Platform
