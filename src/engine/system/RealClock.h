#pragma once
// The game's real clock stands still while the game does: under a screen of the platform's own it gets no frames.

namespace RealClock {

/// Leaves `seconds` of real time out of `Time::RealSinceStartup`, for a frame in which the game stood suspended.
void Suspend(double seconds);

}  // namespace RealClock
