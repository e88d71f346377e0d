#pragma once
// Turns a score into sound.

#include "Audio.h"
#include "Score.h"

namespace Bake {

/// Renders one variant of a score, mastered and ready to write: mono or stereo as the score says; a loop exactly
/// its bars long, with what rings past its end wrapped round onto its start; a one-shot until its sound is gone.
Audio Render(const Score& score, const Variant& variant = {});

}  // namespace Bake
