/*
 * Renders one note, sample by sample, and adds it to the left and right buffers on top of what is
 * already there. Drums and pitched tones take separate paths, but both get their length from
 * NoteFrames, so the buffers must reach at least that many frames past the note's start.
 * Envelopes, sweep and vibrato are computed from the time since the note began, while oscillator
 * phases and filters carry state from one sample to the next. Randomness comes from a generator
 * seeded by the note.
 */
#include "Voice.h"

#include "Dsp.h"

#include <array>
#include <cmath>

namespace Bake {

namespace {

constexpr float kMinAttack = 0.001f;   // seconds: any faster and the start clicks
constexpr float kMinRelease = 0.004f;  // seconds: likewise for the end
constexpr int kFilterStep = 16;        // samples between updates of a moving cutoff
// Size of the unison array in RenderTone; the score parser allows the same 1 to 8 voices.
constexpr int kMaxVoices = 8;
constexpr float kCentre = 0.70710678f;  // constant-power pan gain in the middle

// Equal temperament around A4, which is pitch 69 at 440 Hz. Pitch 31 gives 440 * 2^(-38/12), about
// 49 Hz.
double Frequency(double pitch) {
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

/// Removes the step of a saw or square at its wrap, so that high notes do not alias.
float PolyBlep(double t, double dt) {
    // `t` is the phase from 0 to 1 and `dt` its step per sample; only the sample on each side of
    // the wrap is changed. Right after the wrap the result is -1 and right before it +1, so a saw,
    // which subtracts it, meets in the middle at 0 instead of jumping from 1 to -1.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

// Expects `phase` already wrapped to 0..1. `increment` must be the step this very oscillator
// takes, as it sets the width of the smoothing.
float Oscillate(const Instrument& instrument, double phase, double increment, Noise& noise) {
    switch (instrument.wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * kPi * phase));
        case Wave::Triangle: {
            const double shifted = phase + 0.25 - std::floor(phase + 0.25);  // starts at 0, rising
            return static_cast<float>(1 - 4 * std::abs(shifted - 0.5));
        }
        case Wave::Saw:
            return static_cast<float>(2 * phase - 1) - PolyBlep(phase, increment);
        case Wave::Square: {
            const double width = instrument.pulseWidth;
            // The phase since the falling edge, wrapped to 0..1, so that this edge can be smoothed
            // like the one at 0. With width 0.25 and phase 0.3 it is 0.05.
            const double falling = phase + 1 - width - std::floor(phase + 1 - width);
            return (phase < width ? 1.0f : -1.0f) + PolyBlep(phase, increment) - PolyBlep(falling, increment);
        }
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

/// The amplitude envelope: attack, decay to sustain while held, then release from wherever it was.
class Envelope {
public:
    Envelope(const Instrument& instrument, int64_t held)
        : m_attack(std::max(instrument.attack, kMinAttack)),
          m_decay(instrument.decay),
          m_sustain(instrument.sustain),
          m_release(std::max(instrument.release, kMinRelease)),
          m_held(static_cast<float>(held) / kSampleRate),
          m_releaseFrom(Held(m_held)) {}

    // The release scales the level reached when the note was let go. With an attack of 0.1 s and a
    // note held 0.05 s, it falls from 0.5 and not from full level.
    float Level(float t) const { return t < m_held ? Held(t) : m_releaseFrom * FallCurve((t - m_held) / m_release); }

private:
    float Held(float t) const {
        if (t < m_attack) return t / m_attack;
        return m_sustain + (1 - m_sustain) * FallCurve((t - m_attack) / m_decay);
    }

    // The order matters: members are initialised as declared, and m_releaseFrom calls Held, which
    // reads the attack, decay and sustain, with m_held as its argument. It has to stay last.
    float m_attack, m_decay, m_sustain, m_release, m_held, m_releaseFrom;
};

/// The pitch's offset in semitones at time t: the sweep onto the note, then the vibrato.
double PitchOffset(const Instrument& instrument, float t) {
    double semitones = 0;
    if (instrument.sweep != 0) semitones += instrument.sweep * FallCurve(t / instrument.sweepTime);
    if (instrument.vibratoDepth > 0 && t > instrument.vibratoDelay) {
        // Counted from the end of the delay, so the sine starts at 0 and the pitch does not jump.
        // The depth, in cents, grows to full over 0.3 s.
        const float since = t - instrument.vibratoDelay;
        const float fadeIn = std::min(1.0f, since / 0.3f);
        semitones += instrument.vibratoDepth / 100.0 * fadeIn * std::sin(2 * kPi * instrument.vibratoRate * since);
    }
    return semitones;
}

void RenderTone(const Instrument& instrument, const NoteEvent& note, float* left, float* right) {
    const int64_t frames = NoteFrames(instrument, note.held);
    const Envelope envelope(instrument, note.held);
    const double frequency = Frequency(note.pitch);
    // Keeps the index inside the unison array and the square root below from becoming a zero
    // divisor.
    const int voices = std::clamp(instrument.voices, 1, kMaxVoices);
    Noise noise(note.seed);

    struct Unison {
        double phase = 0;
        double ratio = 1;
        float left = kCentre;
        float right = kCentre;
    };
    std::array<Unison, kMaxVoices> unison;
    // A single voice skips the loop and keeps the defaults, which also avoids dividing by voices -
    // 1 = 0. Three voices with detune 20 sit at -10, 0 and +10 cents.
    for (int u = 0; u < voices && voices > 1; ++u) {
        const double position = static_cast<double>(u) / (voices - 1) - 0.5;  // -0.5 to 0.5
        unison[u].ratio = std::exp2(instrument.detune * position / 1200.0);
        unison[u].phase = noise.Next() * 0.5 + 0.5;  // free phases, so the copies do not start as one
        // At full spread the outer copies get angles 0 and pi/2, hard left and hard right. At
        // spread 0 all get pi/4, which is kCentre on both sides. Sine and cosine keep the power of
        // each copy the same wherever it sits.
        const double angle = (instrument.spread * 2 * position + 1) * kPi / 4;
        unison[u].left = static_cast<float>(std::cos(angle));
        unison[u].right = static_cast<float>(std::sin(angle));
    }

    const bool lowPass = instrument.cutoff < 18000 || instrument.filterEnv != 0;
    // Relative to middle C: with keytrack 1 the cutoff doubles for each octave up, with 0 the
    // factor is 1.
    const float keyFactor = static_cast<float>(std::pow(frequency / 261.63, instrument.keyTrack));
    StateVariableFilter lowLeft, lowRight, highLeft, highRight;
    if (instrument.highpass > 0) {
        highLeft.Set(instrument.highpass, 0.707f);
        highRight.Set(instrument.highpass, 0.707f);
    }
    const bool pitchMoves = instrument.sweep != 0 || instrument.vibratoDepth > 0;
    // Detuned copies add up in power rather than in amplitude, so four of them are divided by 2,
    // not by 4.
    const float amplitude = note.velocity * DbToGain(instrument.gain) / std::sqrt(static_cast<float>(voices));
    double increment = frequency / kSampleRate;
    double subPhase = 0;

    for (int64_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        if (pitchMoves) increment = frequency * std::exp2(PitchOffset(instrument, t) / 12.0) / kSampleRate;
        // Setting the filter for each sample would be costly. Sample 0 is included, so the cutoff
        // is set before the first Process.
        if (lowPass && i % kFilterStep == 0) {
            float envelopeLevel = 1;
            if (instrument.filterEnv != 0) {
                // A filter attack of 0 goes straight to the fall and is never a divisor.
                envelopeLevel = t < instrument.filterAttack
                                    ? t / instrument.filterAttack
                                    : FallCurve((t - instrument.filterAttack) / instrument.filterDecay);
            }
            const float cutoff = instrument.cutoff * keyFactor + instrument.filterEnv * envelopeLevel;
            lowLeft.Set(cutoff, instrument.resonance);
            lowRight.Set(cutoff, instrument.resonance);
        }
        float l = 0, r = 0;
        for (int u = 0; u < voices; ++u) {
            Unison& copy = unison[u];
            const double step = increment * copy.ratio;
            copy.phase += step;
            copy.phase -= std::floor(copy.phase);
            const float s = Oscillate(instrument, copy.phase, step, noise);
            l += s * copy.left;
            r += s * copy.right;
        }
        float core = 0;
        if (instrument.sub > 0) {
            // The sub runs on its own phase at half speed, an octave down. Halving the wrapped
            // main phase would jump at each wrap.
            subPhase += increment * 0.5;
            subPhase -= std::floor(subPhase);
            core += instrument.sub * static_cast<float>(std::sin(2 * kPi * subPhase));
        }
        if (instrument.noise > 0) core += instrument.noise * noise.Next();
        // Cancels the division by the root of the voice count in `amplitude`, so sub and noise
        // keep their level however many voices play.
        core *= kCentre * std::sqrt(static_cast<float>(voices));
        l += core;
        r += core;
        if (lowPass) {
            l = lowLeft.Process(l).low;
            r = lowRight.Process(r).low;
        }
        if (instrument.highpass > 0) {
            l = highLeft.Process(l).high;
            r = highRight.Process(r).high;
        }
        const float gain = amplitude * envelope.Level(t);
        left[note.start + i] += l * gain;
        right[note.start + i] += r * gain;
    }
}

/// A kick: a sine that falls onto its note, with a short click of noise, gently saturated.
float KickSample(const Instrument& instrument, float t, double& phase, double frequency, Noise& noise,
                 StateVariableFilter& click) {
    // The phase is left unwrapped, which a sine does not mind.
    phase += frequency * std::exp2(instrument.sweep * FallCurve(t / instrument.sweepTime) / 12.0) / kSampleRate;
    const float body = static_cast<float>(std::sin(2 * kPi * phase)) * FallCurve(t / instrument.decay);
    const float snap = click.Process(noise.Next()).low * instrument.noise * FallCurve(t / 0.008f);
    constexpr float kDrive = 1.6f;
    // Dividing by tanh(1.6), about 0.92, maps an input of 1 to exactly 1. Louder sums bend over
    // and stay below about 1.09.
    return std::tanh(kDrive * (body + snap)) / std::tanh(kDrive);
}

/// A snare: a short falling tone under a longer band of noise.
float SnareSample(const Instrument& instrument, float t, double& phase, double frequency, Noise& noise,
                  StateVariableFilter& high, StateVariableFilter& low) {
    const double increment =
        frequency * std::exp2(instrument.sweep * FallCurve(t / instrument.sweepTime) / 12.0) / kSampleRate;
    phase += increment;
    // Needed here, unlike in the kick, because Oscillate expects a wrapped phase.
    phase -= std::floor(phase);
    // The tone dies in less than half the time of the hiss: a decay of 0.18 s gives it 0.081 s.
    const float tone = Oscillate(instrument, phase, increment, noise) * FallCurve(t / (instrument.decay * 0.45f));
    const float hiss = low.Process(high.Process(noise.Next()).high).low * FallCurve(t / instrument.decay);
    return 0.55f * tone + 0.7f * instrument.noise * hiss;
}

void RenderDrum(const Instrument& instrument, const NoteEvent& note, float* left, float* right) {
    const int64_t frames = NoteFrames(instrument, note.held);
    const double frequency = Frequency(note.pitch);
    const float amplitude = note.velocity * DbToGain(instrument.gain) * kCentre;
    Noise noise(note.seed);
    StateVariableFilter high, low;
    // The floor of 20 Hz gives the filter a usable frequency when the instrument sets no
    // high-pass.
    high.Set(std::max(instrument.highpass, 20.0f), 0.9f);
    low.Set(instrument.cutoff, 0.707f);
    double phase = 0;
    for (int64_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float s = 0;
        switch (instrument.drum) {
            case Drum::Kick:
                s = KickSample(instrument, t, phase, frequency, noise, low);
                break;
            case Drum::Snare:
                s = SnareSample(instrument, t, phase, frequency, noise, high, low);
                break;
            case Drum::Hat:
                s = low.Process(high.Process(noise.Next()).high).low * instrument.noise *
                    FallCurve(t / instrument.decay);
                break;
            case Drum::None:
                break;
        }
        // A short linear ramp from 0 against clicks; its minimum also keeps an attack of 0 from
        // dividing by zero.
        s *= amplitude * std::min(1.0f, t / std::max(instrument.attack, 0.0005f));
        left[note.start + i] += s;
        right[note.start + i] += s;
    }
}

}  // namespace

// A drum rings for its decay however long the note is held; a tone lasts as long as it is held
// plus its release. The release floor must match the one in Envelope, or the tail would be cut
// before it has faded.
int64_t NoteFrames(const Instrument& instrument, int64_t held) {
    if (instrument.drum != Drum::None) return static_cast<int64_t>(std::ceil(instrument.decay * kSampleRate)) + 1;
    return held + static_cast<int64_t>(std::ceil(std::max(instrument.release, kMinRelease) * kSampleRate)) + 1;
}

void RenderNote(const Instrument& instrument, const NoteEvent& note, float* left, float* right) {
    if (instrument.drum != Drum::None) {
        RenderDrum(instrument, note, left, right);
    } else {
        RenderTone(instrument, note, left, right);
    }
}

}  // namespace Bake
