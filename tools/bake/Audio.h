#pragma once
// Rendered sound: one buffer of samples per channel, at kSampleRate, full scale at 1.

#include <cstddef>
#include <vector>

namespace Bake {

/// Samples per channel: one channel for effects, two (left, right) for music.
struct Audio {
    std::vector<std::vector<float>> channels;

    size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

}  // namespace Bake
