#pragma once
// What a score says once it has been read: instruments, tracks of timed notes, the master bus and the files to
// write. Times are in beats (quarter notes), levels in decibels unless a field says otherwise.

#include <optional>
#include <string>
#include <vector>

namespace Bake {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Drum { None, Kick, Snare, Hat };

/// How one instrument sounds: oscillator, unison, amplitude and filter envelopes, pitch motion.
struct Instrument {
    std::string name;
    Wave wave = Wave::Saw;
    Drum drum = Drum::None;
    int note = 60;              // the pitch that `x` plays (MIDI number, 60 = C4)
    float pulseWidth = 0.5f;    // duty cycle of the square wave
    int voices = 1;             // unison copies of the oscillator
    float detune = 0;           // cents between the lowest and highest unison copy
    float spread = 0.6f;        // stereo width of the unison copies, 0 to 1
    float sub = 0;              // level of a sine one octave below, relative to the oscillator
    float noise = 0;            // level of white noise mixed into the oscillator
    float attack = 0.005f;      // seconds
    float decay = 0.2f;         // seconds
    float sustain = 0.7f;       // level, 0 to 1
    float release = 0.2f;       // seconds
    float gate = 1;             // fraction of the written length that the key is held
    float cutoff = 18000;       // low-pass cutoff, Hz
    float resonance = 0.707f;   // low-pass Q
    float filterEnv = 0;        // Hz added to the cutoff at the filter envelope's peak
    float filterAttack = 0;     // seconds to the filter envelope's peak
    float filterDecay = 0.3f;   // seconds from the peak back to the cutoff
    float keyTrack = 0;         // 1 moves the cutoff with the pitch, 0 keeps it fixed
    float highpass = 0;         // high-pass cutoff, Hz; 0 is off
    float vibratoDepth = 0;     // cents
    float vibratoRate = 5;      // Hz
    float vibratoDelay = 0.2f;  // seconds before the vibrato fades in
    float sweep = 0;            // semitones the pitch starts away from the note before it glides onto it
    float sweepTime = 0.1f;     // seconds of that glide
    float gain = 0;             // dB
};

/// One note: when, how long, which pitch and how strong. A chord is several notes with one start.
struct Note {
    double start = 0;       // beats from the start of the track
    double length = 1;      // beats as written, before the instrument's gate
    int pitch = 60;         // MIDI number; 69 = A4 = 440 Hz
    float velocity = 0.8f;  // 0 to 1
};

/// A line of notes played by one instrument, with its place in the mix.
struct Track {
    std::string name;
    int instrument = 0;  // index into Score::instruments
    float volume = 0;    // dB
    float pan = 0;       // -1 left to 1 right
    float reverb = 0;    // send to the reverb, 0 to 1
    float delay = 0;     // send to the delay, 0 to 1
    std::vector<Note> notes;
    double length = 0;  // beats, where the last note or rest ends
};

/// The bus every track ends in: reverb, delay, loudness and the limiter.
struct Master {
    float room = 0.6f;              // reverb decay, 0 (small) to 1 (very long)
    float damp = 0.5f;              // reverb high-frequency damping, 0 to 1
    float reverbLevel = 0.3f;       // wet level of the reverb return
    double delayBeats = 0.75;       // echo time, beats
    float feedback = 0.35f;         // echo feedback, 0 to 0.9
    float delayLevel = 0.5f;        // wet level of the delay return
    std::optional<float> loudness;  // target RMS, dBFS (music)
    std::optional<float> peak;      // target peak, dBFS (effects)
    float threshold = -14;          // compressor threshold, dBFS after loudness is set
    float ratio = 2;                // compressor ratio; 1 is off
    float ceiling = -1.3f;          // limiter ceiling, dBFS
};

/// One file a score writes: a name and how it differs from the written score.
struct Variant {
    std::string name;   // file name without ".wav"
    int transpose = 0;  // semitones
    float gain = 0;     // dB
};

/// A whole score.
struct Score {
    std::string title;
    double tempo = 120;            // quarter notes a minute
    int beatsPerBar = 4;           // time signature, upper number
    int beatUnit = 4;              // time signature, lower number
    int keySharps = 0;             // key signature: sharps when positive, flats when negative
    bool stereo = false;           // stereo for music, mono for effects
    std::optional<int> loopBars;   // the file is this many bars long and loops seamlessly
    std::optional<double> length;  // seconds at most, for a one-shot; without it a one-shot ends with its sound
    Master master;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;
    std::vector<Variant> variants;  // empty: one file named after the score

    double BarBeats() const { return beatsPerBar * 4.0 / beatUnit; }
    double SamplesPerBeat() const { return kSampleRate * 60.0 / tempo; }
};

}  // namespace Bake
