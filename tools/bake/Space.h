#pragma once
// The room around the mix: a stereo reverb and a ping-pong echo, each fed by the tracks' sends.

#include <vector>

namespace Bake {

/// Adds the reverb of the mono `send` to `left` and `right` (as long as `send`), at `level`.
void AddReverb(const std::vector<float>& send, float room, float damp, float level, std::vector<float>& left,
               std::vector<float>& right);

/// Seconds the reverb takes to fall by 80 dB.
double ReverbTail(float room);

/// Adds an echo of the mono `send` that bounces between left and right every `delaySamples`.
void AddEcho(const std::vector<float>& send, int delaySamples, float feedback, float level, std::vector<float>& left,
             std::vector<float>& right);

/// Seconds the echo takes to fall by 80 dB.
double EchoTail(double delaySeconds, float feedback);

}  // namespace Bake
