#pragma once
// The game's clocks: scaled game time, real time since start-up and the calendar, all injectable.

#include <cstdint>
#include <memory>

/// Where real and calendar time come from; the test driver puts a simulated clock here.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// Seconds since some fixed start, monotonic.
    virtual double RealSeconds() = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() = 0;
};

class Time {
public:
    /// Scaled seconds of the current frame (0 at time scale 0).
    static float Delta();
    static float UnscaledDelta();
    /// Scaled game seconds since start-up.
    static double Now();
    /// Real seconds since start-up.
    static double RealSinceStartup();
    static float Scale();
    static void SetScale(float scale);
    /// Length of one physics step in scaled seconds.
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    /// A frame longer than this counts as this long.
    static float MaxDelta();
    static void SetMaxDelta(float seconds);
    static long FrameCount();
    /// Frames per second the program's loop aims at; -1 is the platform's default (60 on the desktop).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int64_t UtcMilliseconds();
    /// When above 0, every frame lasts 1 / rate game seconds whatever real time passed (for frame-exact captures);
    /// 0 follows real time.
    static int CaptureFrameRate();
    static void SetCaptureFrameRate(int framesPerSecond);

    /// Replaces the real and calendar clock; none restores the system clock.
    static void SetClock(std::unique_ptr<ClockSource> clock);
    /// Advances the clocks for a new frame by a real duration (the world calls this).
    static void BeginFrame(double realDelta);
    /// Inside a physics step, Delta reads the step length.
    static void SetInPhysicsStep(bool inStep);
    static void Reset();
};
