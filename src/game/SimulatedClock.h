#pragma once
// A clock that moves only when the test driver says so, from a chosen calendar moment.

#include "engine/system/Time.h"

class SimulatedClock final : public ClockSource {
public:
    SimulatedClock(double* seconds, int64_t startUtcMs) : m_seconds(seconds), m_startUtcMs(startUtcMs) {}
    double RealSeconds() override { return *m_seconds; }
    int64_t UtcMilliseconds() override { return m_startUtcMs + static_cast<int64_t>(*m_seconds * 1000.0); }

private:
    double* m_seconds;
    int64_t m_startUtcMs;
};
