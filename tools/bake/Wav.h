#pragma once
// WAV files of 16-bit PCM at kSampleRate, and the levels of what they hold.

#include "Audio.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Bake {

/// Interleaved 16-bit samples, as a file holds them.
struct Pcm {
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / channels; }
};

/// Rounds to 16 bits; full scale 1 becomes 32767.
Pcm ToPcm(const Audio& audio);

/// A whole file: the RIFF header, then the samples.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

/// The samples of a file that EncodeWav could have written; empty for anything else.
std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes);

/// What a file measures: length, and levels in dB below full scale.
struct Levels {
    double seconds = 0;
    double peakDb = -120;
    double rmsDb = -120;
    double dcOffset = 0;  // the largest channel mean, as a fraction of full scale
    /// Integrated loudness as broadcasters measure it (K-weighted, gated 400 ms blocks), in LUFS; -120 for
    /// silence or a file shorter than a block.
    double loudnessLufs = -120;
};

Levels Measure(const Pcm& pcm);

}  // namespace Bake
