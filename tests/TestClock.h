#pragma once

#include <time.h>

/// Timing for tests that hold code to a budget on a shared machine.
namespace Tests {

/// The calling thread's own processor time in seconds: unlike the wall clock, it does not grow while other programs
/// load the machine, so a budget checked with it fails only when the code itself got slower.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace Tests
