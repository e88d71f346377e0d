#pragma once
// The master bus: what every mix goes through before it is written.

#include "Audio.h"
#include "Score.h"

namespace Bake {

/// Removes DC, brings the mix to the master's loudness (RMS) or peak, compresses it gently and limits its peaks
/// to the ceiling. A looping mix is treated as a circle, so that its end flows into its start.
void MasterMix(const Master& master, bool loop, Audio& audio);

/// The highest absolute sample, and the root mean square over all channels; full scale is 1.
float Peak(const Audio& audio);
float Rms(const Audio& audio);

}  // namespace Bake
