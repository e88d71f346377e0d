#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <cstdlib>
#include <filesystem>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {

AudioSystem* g_current = nullptr;

struct ListenerState {
    float volume = 1;
    bool paused = false;
};
ListenerState g_listener;

// Sources that play or are paused, in the order they started. Kept whether or not a system runs, so that a source
// is the same with or without sound.
std::vector<AudioSource*>& ActiveSources() {
    static std::vector<AudioSource*> active;
    return active;
}

// Frames of mix rendered at once.
constexpr int kRenderChunk = 4096;

}  // namespace

float AudioListener::Volume() {
    return g_listener.volume;
}
void AudioListener::SetVolume(float volume) {
    g_listener.volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::Paused() {
    return g_listener.paused;
}
void AudioListener::SetPaused(bool paused) {
    g_listener.paused = paused;
}

/// An open OpenAL device with its one context, the sample buffers of whole clips on it, and the streams of the
/// sources that play streamed clips.
struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  // set on the loopback device only
    bool directChannels = false;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    std::unordered_map<const AudioSource*, std::unique_ptr<AudioStream>> streams;

    ~Device() {
        streams.clear();
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool Start(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) return false;
        directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
        return true;
    }

    /// The clip's samples on the device, as stereo so that a mono clip sounds the same in both ears at full level.
    ALuint BufferFor(AudioClip& clip) {
        if (auto found = buffers.find(&clip); found != buffers.end()) return found->second;
        if (clip.OnDevice()) {
            Log::Error("audio clip '{}' was handed to an earlier sound device and cannot play on this one",
                       clip.Name());
            return 0;
        }
        std::vector<int16_t> stereo;
        const std::vector<int16_t>* samples = &clip.Samples();
        if (clip.Channels() == 1) {
            stereo.resize(samples->size() * 2);
            for (size_t i = 0; i < samples->size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = (*samples)[i];
            samples = &stereo;
        }
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples->data(), static_cast<ALsizei>(samples->size() * 2),
                     clip.Frequency());
        if (alGetError() != AL_NO_ERROR) {
            Log::Error("audio clip '{}' could not be handed to the sound device", clip.Name());
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.emplace(&clip, buffer);
        clip.HandedToDevice();
        return buffer;
    }

    AudioStream* StreamOf(const AudioSource& source) const {
        auto found = streams.find(&source);
        return found == streams.end() ? nullptr : found->second.get();
    }

    /// Queues what the streams' voices have played anew.
    void RefillStreams() {
        for (auto& [source, stream] : streams) stream->Refill(source->Loops());
    }
};

namespace {

/// Whether a card or a sound server could be there; asking the library on a machine without either only fills the
/// log with the sound stack's complaints.
bool SoundOutputMayExist() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists("/dev/snd", error) || std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    return fs::exists(fs::path(runtime) / "pulse" / "native", error) ||
           fs::exists(fs::path(runtime) / "pipewire-0", error);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput wanted, int sampleRate) : m_sampleRate(sampleRate) {
    if (g_current) throw std::logic_error("only one audio system runs at a time");
    g_current = this;
    g_listener = {};
    if (wanted == AudioOutput::Device) {
        auto device = std::make_unique<Device>();
        // A machine without a card is normal for us: keep the library's own complaints about it quiet.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        if (SoundOutputMayExist()) device->device = alcOpenDevice(nullptr);
        const char* name = device->device ? alcGetString(device->device, ALC_DEVICE_SPECIFIER) : nullptr;
        // OpenAL's stand-in for a missing card plays on a clock of its own; the loopback mix is ours.
        bool card = name && std::string_view(name) != "No Output" && device->Start(nullptr);
        if (card) {
            m_device = std::move(device);
            m_output = AudioOutput::Device;
            Log::Info("audio: playing on '{}'", name);
            return;
        }
        Log::Info("audio: no sound card; mixing silently on the game's clock");
        wanted = AudioOutput::Loopback;
    }
    if (wanted != AudioOutput::Loopback) return;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !openLoopback || !supported || !render) {
        Log::Warning("audio: OpenAL has no loopback device; sources play without sound");
        return;
    }
    auto device = std::make_unique<Device>();
    device->device = openLoopback(nullptr);
    if (!device->device || !supported(device->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        Log::Warning("audio: the loopback device cannot mix stereo floats at {} Hz; sources play without sound",
                     sampleRate);
        return;
    }
    std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate};
    if (alcIsExtensionPresent(device->device, "ALC_SOFT_HRTF"))
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    // The mix stays as loud as it is, so that clipping can be measured.
    if (alcIsExtensionPresent(device->device, "ALC_SOFT_output_limiter"))
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    attributes.push_back(0);
    if (!device->Start(attributes.data())) {
        Log::Warning("audio: the loopback device did not start; sources play without sound");
        return;
    }
    device->render = render;
    m_device = std::move(device);
    m_output = AudioOutput::Loopback;
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : ActiveSources()) StopVoice(*source);
    m_device.reset();
    g_current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

bool AudioSystem::StartCapture() {
    if (m_output != AudioOutput::Loopback) return false;
    m_capturing = true;
    m_capture.clear();
    return true;
}

std::vector<float> AudioSystem::TakeCapture() {
    m_capturing = false;
    return std::move(m_capture);
}

size_t AudioSystem::DeviceBytes() const {
    if (!m_device) return 0;
    size_t bytes = 0;
    for (const auto& [clip, buffer] : m_device->buffers) {
        ALint size = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        bytes += static_cast<size_t>(size);
    }
    for (const auto& [source, stream] : m_device->streams) bytes += stream->DeviceBytes();
    return bytes;
}

// ---- sources

void AudioSystem::Begin(AudioSource& source) {
    auto& active = ActiveSources();
    if (std::find(active.begin(), active.end(), &source) == active.end()) active.push_back(&source);
    if (g_current) g_current->StartVoice(source);
}

void AudioSystem::End(AudioSource& source) {
    std::erase(ActiveSources(), &source);
    if (g_current) g_current->StopVoice(source);
    source.m_voice = 0;
}

void AudioSystem::Seek(AudioSource& source) {
    if (!g_current || !g_current->m_device || !source.m_voice) return;
    // A stream is read afresh from the new place.
    if (g_current->m_device->StreamOf(source))
        g_current->StartVoice(source);
    else
        alSourcef(source.m_voice, AL_SEC_OFFSET, static_cast<float>(source.m_time));
}

void AudioSystem::ForgetClip(const AudioClip& clip) {
    if (!g_current || !g_current->m_device) return;
    for (AudioSource* source : ActiveSources())
        if (source->m_clip.Get() == &clip) g_current->StopVoice(*source);
    auto& buffers = g_current->m_device->buffers;
    if (auto found = buffers.find(&clip); found != buffers.end()) {
        alDeleteBuffers(1, &found->second);
        buffers.erase(found);
    }
}

void AudioSystem::StartVoice(AudioSource& source) {
    StopVoice(source);
    AudioClip* clip = source.Clip();
    if (!m_device || !clip) return;
    ALuint buffer = clip->Streamed() ? 0 : m_device->BufferFor(*clip);
    if (!buffer && !clip->Streamed()) return;
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("{}: no free voice on the sound device; the source plays without sound", source.Owner().Path());
        return;
    }
    // Unpositioned: at the listener, with no fall-off, each channel straight to its speaker.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0, 0, 0);
    alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
    if (m_device->directChannels) alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (clip->Streamed()) {
        const auto frame = static_cast<size_t>(std::llround(source.m_time * clip->Frequency()));
        m_device->streams[&source] = std::make_unique<AudioStream>(*clip, voice, frame, source.m_loop);
    } else {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(source.m_time));
    }
    source.m_voice = voice;
    SyncVoice(source, g_listener.paused && !source.m_ignoreListenerPause);
}

void AudioSystem::StopVoice(AudioSource& source) {
    if (!source.m_voice) return;
    if (m_device) {
        ALuint voice = source.m_voice;
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        alDeleteSources(1, &voice);
        // The stream's buffers go with the voice: a track that stops keeps nothing on the device.
        m_device->streams.erase(&source);
    }
    source.m_voice = 0;
}

void AudioSystem::SyncVoice(AudioSource& source, bool held) {
    ALuint voice = source.m_voice;
    if (!m_device || !voice) return;
    alSourcef(voice, AL_GAIN, source.m_mute ? 0.0f : source.Volume());
    alSourcef(voice, AL_PITCH, source.Pitch());
    // A stream loops by reading its file round; looping its queue would repeat the buffers it holds.
    const AudioStream* stream = m_device->StreamOf(source);
    alSourcei(voice, AL_LOOPING, source.m_loop && !stream ? AL_TRUE : AL_FALSE);
    ALint state = AL_INITIAL;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    bool hold = source.m_paused || held;
    // A voice that ran out on the card's clock a little before ours stays stopped, unless it is a stream that
    // the game did not refill in time (a frame longer than its ring): that one goes on with what is queued now.
    const bool starved = state == AL_STOPPED && stream && !stream->Drained();
    if (hold && state == AL_PLAYING)
        alSourcePause(voice);
    else if (!hold && (state == AL_PAUSED || state == AL_INITIAL || starved))
        alSourcePlay(voice);
}

// ---- the frame

void AudioSystem::OnFrameEnd() {
    const float dt = Time::UnscaledDelta();
    if (m_device) {
        alListenerf(AL_GAIN, g_listener.volume);
        m_device->RefillStreams();
    }
    auto& active = ActiveSources();
    std::vector<Ref<AudioSource>> sources(active.begin(), active.end());
    auto held = [](const AudioSource& source) { return g_listener.paused && !source.m_ignoreListenerPause; };
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* source = ref.Get()) SyncVoice(*source, held(*source));
    Render(dt);
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* source = ref.Get()) Advance(*source, dt, held(*source));
}

void AudioSystem::Advance(AudioSource& source, float dt, bool held) {
    if (!source.m_playing || source.m_paused || held) return;
    AudioClip* clip = source.Clip();
    if (!clip) {
        source.Stop();
        return;
    }
    const double length = clip->Length();
    source.m_time += static_cast<double>(dt) * source.Pitch();
    if (source.m_time < length) return;
    if (source.m_loop && length > 0)
        source.m_time = std::fmod(source.m_time, length);
    else
        source.Stop();
}

void AudioSystem::Render(float dt) {
    if (!m_device || !m_device->render) return;
    m_renderDebt += static_cast<double>(dt) * m_sampleRate;
    int frames = static_cast<int>(m_renderDebt);
    m_renderDebt -= frames;
    while (frames > 0) {
        int chunk = std::min(frames, kRenderChunk);
        m_device->RefillStreams();
        m_scratch.resize(static_cast<size_t>(chunk) * 2);
        m_device->render(m_device->device, m_scratch.data(), chunk);
        if (m_capturing) m_capture.insert(m_capture.end(), m_scratch.begin(), m_scratch.end());
        frames -= chunk;
    }
}
