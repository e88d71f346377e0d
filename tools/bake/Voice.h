#pragma once
// One note of an instrument, rendered into a stereo buffer: oscillators, envelopes, filters, or a drum.

#include "Score.h"

#include <cstdint>

namespace Bake {

/// A note as a voice plays it: in samples, at its final pitch.
struct NoteEvent {
    int64_t start = 0;      // sample
    int64_t held = 1;       // samples the key is down
    double pitch = 60;      // MIDI number
    float velocity = 0.8f;  // 0 to 1
    uint32_t seed = 1;      // of its noise and unison phases
};

/// Samples from the note's start until it is silent.
int64_t NoteFrames(const Instrument& instrument, int64_t held);

/// Adds the note to `left` and `right` from `note.start` on; both hold at least start + NoteFrames samples.
void RenderNote(const Instrument& instrument, const NoteEvent& note, float* left, float* right);

}  // namespace Bake
