#include "Renderer.h"

#include "Dsp.h"
#include "Mastering.h"
#include "Space.h"
#include "Voice.h"

#include <cmath>

namespace Bake {

namespace {

constexpr float kTailFloor = 0.001f;  // -60 dB below the peak: a tail that quiet is lost under any game sound
constexpr float kEndFade = 0.02f;     // seconds of fade where a one-shot is cut

/// The notes of a track in samples, and the frame where the last of them falls silent.
std::vector<NoteEvent> PlanNotes(const Score& score, const Variant& variant, size_t trackIndex, int64_t& end) {
    const Track& track = score.tracks[trackIndex];
    const Instrument& instrument = score.instruments[track.instrument];
    const double samplesPerBeat = score.SamplesPerBeat();
    std::vector<NoteEvent> events;
    for (size_t i = 0; i < track.notes.size(); ++i) {
        const Note& note = track.notes[i];
        NoteEvent event;
        event.start = std::llround(note.start * samplesPerBeat);
        event.held = std::max<int64_t>(1, std::llround(note.length * instrument.gate * samplesPerBeat));
        event.pitch = note.pitch + variant.transpose;
        event.velocity = note.velocity;
        event.seed = static_cast<uint32_t>((trackIndex + 1) * 7919 + i * 104729 + 1);
        end = std::max(end, event.start + NoteFrames(instrument, event.held));
        events.push_back(event);
    }
    return events;
}

/// Seconds that the reverb and echo ring on after the last note.
double TailSeconds(const Score& score) {
    double tail = 0;
    for (const Track& track : score.tracks) {
        if (track.reverb > 0) tail = std::max(tail, ReverbTail(score.master.room));
        if (track.delay > 0) {
            tail = std::max(tail, EchoTail(score.master.delayBeats * 60 / score.tempo, score.master.feedback));
        }
    }
    return tail;
}

/// The mix of every track with its sends, before the master: left and right.
Audio Mix(const Score& score, const Variant& variant, size_t minimumFrames) {
    std::vector<std::vector<NoteEvent>> plans;
    int64_t end = 0;
    for (size_t t = 0; t < score.tracks.size(); ++t) plans.push_back(PlanNotes(score, variant, t, end));
    const size_t frames = std::max(minimumFrames, static_cast<size_t>(end)) +
                          static_cast<size_t>(std::ceil(TailSeconds(score) * kSampleRate));

    Audio mix;
    mix.channels.assign(2, std::vector<float>(frames, 0));
    std::vector<float> reverbSend(frames, 0), echoSend(frames, 0), left(frames), right(frames);
    for (size_t t = 0; t < score.tracks.size(); ++t) {
        const Track& track = score.tracks[t];
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        for (const NoteEvent& event : plans[t]) {
            RenderNote(score.instruments[track.instrument], event, left.data(), right.data());
        }
        const float volume = DbToGain(track.volume);
        const double angle = (track.pan + 1) * kPi / 4;  // constant power, unity in the middle
        const float toLeft = volume * static_cast<float>(std::cos(angle) * std::sqrt(2.0));
        const float toRight = volume * static_cast<float>(std::sin(angle) * std::sqrt(2.0));
        for (size_t i = 0; i < frames; ++i) {
            mix.channels[0][i] += left[i] * toLeft;
            mix.channels[1][i] += right[i] * toRight;
            const float centre = (left[i] + right[i]) * 0.5f * volume;
            reverbSend[i] += centre * track.reverb;
            echoSend[i] += centre * track.delay;
        }
    }
    const Master& master = score.master;
    AddReverb(reverbSend, master.room, master.damp, master.reverbLevel, mix.channels[0], mix.channels[1]);
    const int echo = static_cast<int>(std::lround(master.delayBeats * score.SamplesPerBeat()));
    AddEcho(echoSend, echo, master.feedback, master.delayLevel, mix.channels[0], mix.channels[1]);
    return mix;
}

/// Folds everything past the loop's end back onto its start, as a player looping the file would hear it.
void Fold(Audio& audio, size_t loopFrames) {
    for (std::vector<float>& channel : audio.channels) {
        for (size_t i = loopFrames; i < channel.size(); ++i) channel[i % loopFrames] += channel[i];
        channel.resize(loopFrames);
    }
}

/// Cuts a one-shot where its tail has fallen 60 dB below its peak, or at its set length, and fades the cut.
void Trim(Audio& audio, std::optional<double> length) {
    const float floor = Peak(audio) * kTailFloor;
    size_t end = 0;
    for (const std::vector<float>& channel : audio.channels) {
        for (size_t i = channel.size(); i > end; --i) {
            if (std::abs(channel[i - 1]) > floor) {
                end = i;
                break;
            }
        }
    }
    const size_t fadeFrames = static_cast<size_t>(kEndFade * kSampleRate);
    end = std::min(end + fadeFrames, audio.Frames());  // the fade runs over the quiet tail, not the sound
    if (length) end = std::min(end, static_cast<size_t>(std::llround(*length * kSampleRate)));
    end = std::max<size_t>(end, 1);
    const size_t fade = std::min(end, fadeFrames);
    for (std::vector<float>& channel : audio.channels) {
        channel.resize(end, 0.0f);
        for (size_t i = 0; i < fade; ++i) channel[end - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace

Audio Render(const Score& score, const Variant& variant) {
    const bool loop = score.loopBars.has_value();
    const size_t loopFrames =
        loop ? static_cast<size_t>(std::llround(*score.loopBars * score.BarBeats() * score.SamplesPerBeat())) : 0;
    Audio audio = Mix(score, variant, loopFrames);
    if (loop) Fold(audio, loopFrames);
    if (!score.stereo) {
        for (size_t i = 0; i < audio.Frames(); ++i) {
            audio.channels[0][i] = (audio.channels[0][i] + audio.channels[1][i]) * 0.5f;
        }
        audio.channels.pop_back();
    }
    MasterMix(score.master, loop, audio);
    if (variant.gain != 0) {
        const float gain = DbToGain(variant.gain);
        for (std::vector<float>& channel : audio.channels) {
            for (float& s : channel) s *= gain;
        }
    }
    if (!loop) Trim(audio, score.length);
    return audio;
}

}  // namespace Bake
