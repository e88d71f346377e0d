/*
 * Measures frames into windows and, if asked, writes each one to a text log. EndFrame does the
 * measuring; the setters only change the shared state it reads. The log needs both switches, since
 * EndFrame returns early while the profiler is disabled.
 */
#include "platform/profiler/Profiler.h"

#include "engine/system/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

namespace Platform {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    bool enabled = false;
    bool binaryLog = false;
    std::filesystem::path logFile;
    std::ofstream log;
    unsigned long long logBytes = 0;
    std::optional<Clock::time_point> lastFrame;
    // The window being summed.
    int frames = 0;
    double engineSum = 0;
    double engineWorst = 0;
    double windowSeconds = 0;
    Profiler::Window last;
};

State& S() {
    static State state;
    return state;
}

void CloseLog() {
    if (S().log.is_open()) S().log.close();
    S().logBytes = 0;
}

}  // namespace

bool Profiler::Enabled() {
    return S().enabled;
}

void Profiler::SetEnabled(bool enabled) {
    State& s = S();
    // Setting the same value again must not cut the running window short.
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    // A new measurement starts from its first frame, not from the time the profiler was last on.
    s.lastFrame.reset();
    s.frames = 0;
    s.engineSum = s.engineWorst = s.windowSeconds = 0;
    // Drops the last window so that LastWindow gives no stale figures while off.
    if (!enabled) s.last = {};
}

bool Profiler::EnableBinaryLog() {
    return S().binaryLog;
}

void Profiler::SetEnableBinaryLog(bool on) {
    State& s = S();
    if (s.binaryLog == on) return;
    // The flag stays on even if there is no path or the file fails to open; SetLogFile relies on
    // this to try again with a new path.
    s.binaryLog = on;
    CloseLog();
    if (!on) return;
    if (s.logFile.empty()) {
        Log::Warning("the profiler has no log file: frames are measured but not written");
        return;
    }
    s.log.open(s.logFile, std::ios::trunc);
    if (!s.log) {
        Log::Error("the profiler's log {} cannot be written", s.logFile.string());
        return;
    }
    s.log << "# frame engine_ms wall_ms\n";
}

const std::filesystem::path& Profiler::LogFile() {
    return S().logFile;
}

void Profiler::SetLogFile(const std::filesystem::path& path) {
    State& s = S();
    if (s.logFile == path) return;
    s.logFile = path;
    // A log already on moves to the new file.
    if (s.binaryLog) {
        // Cleared first, or the setter would see no change and return before it closes the old
        // file and opens the new one.
        s.binaryLog = false;
        SetEnableBinaryLog(true);
    }
}

void Profiler::EndFrame(long frameNumber, double engineSeconds) {
    State& s = S();
    if (!s.enabled) return;
    const Clock::time_point now = Clock::now();
    // The first frame has no predecessor, so the engine's time stands in for the wall time.
    const double wallSeconds = s.lastFrame ? std::chrono::duration<double>(now - *s.lastFrame).count() : engineSeconds;
    s.lastFrame = now;
    if (s.log.is_open() && s.logBytes < MaxLogBytes) {
        char line[96];
        const int length =
            std::snprintf(line, sizeof line, "%ld %.3f %.3f\n", frameNumber, engineSeconds * 1000, wallSeconds * 1000);
        if (length > 0) {
            s.log.write(line, length);
            s.logBytes += static_cast<unsigned long long>(length);
        }
    }
    ++s.frames;
    s.engineSum += engineSeconds;
    s.engineWorst = std::max(s.engineWorst, engineSeconds);
    s.windowSeconds += engineSeconds;
    // The window fills with engine time, not wall time. Frames of 8 ms close it at the 63rd, with
    // 0.504 seconds summed, and give 125 frames per second however long the waits between them
    // were.
    if (s.windowSeconds < WindowSeconds) return;
    s.last.frames = s.frames;
    s.last.averageMs = s.engineSum / s.frames * 1000;
    s.last.worstMs = s.engineWorst * 1000;
    s.last.framesPerSecond = s.windowSeconds > 0 ? s.frames / s.windowSeconds : 0;
    s.frames = 0;
    s.engineSum = s.engineWorst = s.windowSeconds = 0;
}

Profiler::Window Profiler::LastWindow() {
    return S().last;
}

void Profiler::Reset() {
    CloseLog();
    // The path goes too, so a later log needs SetLogFile again.
    S() = State{};
}

}  // namespace Platform
