#pragma once
// Reads a score: a small text file that says what a sound or a piece of music plays, and with what.
//
//     # A word that starts with '#' begins a comment. Indented lines continue the statement above them.
//     title   Little tune             # free text
//     tempo   120                     # quarter notes a minute
//     meter   4/4                     # time signature; bar lines '|' are checked against it
//     key     D                       # key signature for the note names: "D", "F#m", "Eb", "C minor"
//     output  stereo                  # stereo for music, mono (the default) for effects
//     loop    4                       # bars: the file is exactly this long and loops without a seam (or
//                                     #   "length 0.4", seconds, cuts a one-shot; else it ends with its sound)
//     master  room=0.6 damp=0.5 reverb=0.3 echo=8. feedback=0.35 delay=0.5 loudness=-18 ceiling=-1.3
//     variant Tune transpose=0        # one file per variant instead of one named after the score
//     variant TuneHigh transpose=5 gain=-1
//
//     instrument bell wave=sine attack=0.002 decay=0.6 sustain=0 release=0.4
//         vibrato=8 rate=5 cutoff=6000 q=0.8 fenv=2000 fdecay=0.2
//     instrument kick drum=kick note=G1
//
//     phrase hook
//         D5:8 F5 A5:4 B5:8. A5:16 F5:4 |
//
//     track melody bell volume=-6 pan=0.2 reverb=0.4 delay=0.2
//         @hook @hook [D4 F4 A4]:1 | r:1 |
//     track kick kick volume=-3
//         (x:4 x x x! |)x3 x:8 x x? x x x x x |
//
// Instrument settings (all optional): wave=sine|triangle|saw|square|noise, drum=kick|snare|hat, note (the pitch
// that `x` plays), pulse (square duty), voices and detune (unison, cents) and spread (stereo width 0..1), sub (a
// sine an octave below), noise (mixed in), attack decay sustain release (seconds; sustain 0..1), gate (fraction of
// the written length held), cutoff (low-pass Hz), q, fenv (Hz added at the filter envelope's peak), fattack,
// fdecay (seconds), keytrack (0..1), highpass (Hz), vibrato (cents) rate (Hz) vdelay (seconds), sweep (semitones
// the pitch starts away from the note, gliding onto it) sweeptime (seconds), gain (dB).
// Track settings: volume (dB), pan (-1..1), reverb and delay (sends, 0..1).
// Master settings: room (reverb decay 0..1), damp (0..1), reverb (its level), echo (a note length), feedback,
// delay (the echo's level), loudness (RMS, dBFS; music's default -18) or peak (dBFS; effects' default -6),
// threshold (dBFS) and ratio of the compressor, ceiling (dBFS) of the limiter.
//
// Notes: a name with its octave (C4 is middle C, A4 440 Hz); the key signature applies unless '#', 'b' or 'n'
// (natural) is written. ":4" is a quarter, ":8" an eighth, ":2." a dotted half, ":8t" a triplet eighth, ":2+8"
// two lengths tied; a length holds for the notes after it. "r" is a rest, "x" the instrument's own note,
// "[C4 E4 G4]:2" a chord, "( ... )x4" a repeat, "@name" a phrase, "v70" the velocity (percent) from here on,
// and a trailing '!' plays one note at full velocity, '?' at half.

#include "Score.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Bake {

/// A score that does not read; the message starts with "file:line: ".
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a score from text; `fileName` only names it in errors.
Score ParseScore(std::string_view text, const std::string& fileName);

/// Reads a score file.
Score LoadScore(const std::filesystem::path& path);

}  // namespace Bake
