/*
 * Keeps the game's clocks in one shared object. Game time is advanced by BeginFrame, once per
 * frame, from the duration it is given. Real time is read from the clock source at each call, as
 * the distance from a starting point, and SetClock, Reset and RealClock::Suspend work by moving
 * that point.
 */
#include "engine/system/Time.h"

#include "engine/system/RealClock.h"

#include <algorithm>
#include <chrono>

namespace {

class SystemClock final : public ClockSource {
public:
    // The steady clock does not jump when the system time is changed, unlike the calendar clock
    // below.
    double RealSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    int64_t UtcMilliseconds() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

struct Clocks {
    std::unique_ptr<ClockSource> source = std::make_unique<SystemClock>();
    // Members are initialised in the order of their declaration, so `source` has to stay above
    // this line.
    double startReal = source->RealSeconds();
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3.0f;
    long frame = 0;
    int targetFrameRate = -1;
    int captureFrameRate = 0;
    bool inStep = false;
};

Clocks& C() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

float Time::Delta() {
    // Only Delta switches to the step length; UnscaledDelta and Now keep the values of the frame.
    return C().inStep ? C().fixedDelta : C().delta;
}
float Time::UnscaledDelta() {
    return C().unscaledDelta;
}
double Time::Now() {
    return C().now;
}
double Time::RealSinceStartup() {
    return C().source->RealSeconds() - C().startReal;
}
float Time::Scale() {
    return C().scale;
}
void Time::SetScale(float scale) {
    C().scale = std::max(0.0f, scale);
}
float Time::FixedDelta() {
    return C().fixedDelta;
}
void Time::SetFixedDelta(float seconds) {
    // The lower bound keeps the step length above zero.
    C().fixedDelta = std::max(0.0001f, seconds);
}
float Time::MaxDelta() {
    return C().maxDelta;
}
void Time::SetMaxDelta(float seconds) {
    C().maxDelta = seconds;
}
long Time::FrameCount() {
    return C().frame;
}
int Time::TargetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    C().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
int64_t Time::UtcMilliseconds() {
    return C().source->UtcMilliseconds();
}
int Time::CaptureFrameRate() {
    return C().captureFrameRate;
}
void Time::SetCaptureFrameRate(int framesPerSecond) {
    C().captureFrameRate = std::max(framesPerSecond, 0);
}

void Time::SetClock(std::unique_ptr<ClockSource> clock) {
    Clocks& c = C();
    // Read from the old source before it is replaced, so real time goes on without a jump. With 12
    // seconds elapsed and a new clock that reads 100, the start becomes 88 and RealSinceStartup
    // still gives 12.
    double elapsed = c.source->RealSeconds() - c.startReal;
    c.source = clock ? std::move(clock) : std::make_unique<SystemClock>();
    c.startReal = c.source->RealSeconds() - elapsed;
}

void Time::BeginFrame(double realDelta) {
    Clocks& c = C();
    if (c.captureFrameRate > 0) realDelta = 1.0 / c.captureFrameRate;
    // A negative duration counts as 0 and a long one is capped before scaling. With the default
    // cap, a frame of 0.5 s at scale 2 gives an unscaled delta of about 0.333 and a delta of about
    // 0.667.
    c.unscaledDelta = static_cast<float>(std::min<double>(std::max(realDelta, 0.0), c.maxDelta));
    c.delta = c.unscaledDelta * c.scale;
    c.now += c.delta;
    ++c.frame;
}

void Time::SetInPhysicsStep(bool inStep) {
    C().inStep = inStep;
}

// The clock source and the longest frame length are kept; real time restarts from the source's
// present reading.
void Time::Reset() {
    Clocks& c = C();
    c.delta = c.unscaledDelta = 0;
    c.now = 0;
    c.scale = 1;
    c.fixedDelta = 0.02f;
    c.frame = 0;
    c.targetFrameRate = -1;
    c.captureFrameRate = 0;
    c.startReal = c.source->RealSeconds();
}

void RealClock::Suspend(double seconds) {
    // Moving the start forward by 5 seconds makes RealSinceStartup read 5 seconds less. Negative
    // values are ignored, so this cannot add time.
    C().startReal += std::max(seconds, 0.0);
}
