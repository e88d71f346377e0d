/*
 * Checks sound from the WAV file to the mixed output. Tests without a device look at the time that
 * sources keep as the world runs its frames; loopback tests capture the mix between StartCapture
 * and TakeCapture and compare it with the sine that went in. Short clips are handed to the device
 * whole, while a long one is streamed from its file, where loops, seeks and the end of the clip
 * must be exact to the frame. In each case the AudioSystem is added to the world first, because
 * the world's frames drive it. The last test runs animation and sound together through an Engine.
 */
#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

/// A mono sine of `seconds` at `amplitude` (1 is full scale).
std::unique_ptr<AudioClip> Sine(float seconds, float amplitude, int rate = 48000, float hertz = 440) {
    // The cast drops a partial sample; 0.5 s at 48000 gives 24000.
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * 3.14159265f * hertz * static_cast<float>(i) / rate);
    return AudioClip::FromFloats("Sine", samples, 1, rate);
}

// The greatest distance from zero on either side; an empty mix gives 0.
float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(AudioClipTest, WavFilesRoundTripAndBadOnesSayWhy) {
    // Three stereo frames with both ends of the 16-bit range, so clipping or a lost sign on the
    // way through the file would show.
    AudioClip stereo("Chord", {0, 1, -32768, 32767, 1000, -1000}, 2, 22050);
    auto back = AudioClip::FromWav("Chord", stereo.EncodeWav());
    EXPECT_EQ(back->Samples(), stereo.Samples());
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Frequency(), 22050);
    EXPECT_FLOAT_EQ(back->Length(), 3.0f / 22050);

    // Bytes 34 and 35 hold the bits per sample in a plain 44-byte WAV header. The patch relies on
    // EncodeWav writing that layout.
    auto withBits = [&](uint16_t bits) {
        std::vector<uint8_t> bytes = stereo.EncodeWav();
        std::memcpy(&bytes[34], &bits, 2);
        return bytes;
    };
    auto cut = stereo.EncodeWav();
    // The header still promises 12 bytes of samples, six of two bytes each, but only 9 are left.
    cut.resize(cut.size() - 3);
    const std::pair<std::vector<uint8_t>, const char*> bad[] = {
        {{'R', 'I', 'F', 'F'}, "not a WAV file"},
        {withBits(8), "only 16-bit PCM"},
        {cut, "past the end"},
    };
    for (const auto& [bytes, why] : bad) {
        try {
            AudioClip::FromWav("Sounds/Bad.wav", bytes);
            ADD_FAILURE() << "read a bad file: " << why;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Sounds/Bad.wav"), std::string::npos) << e.what();
        }
    }
}

class AudioTest : public ::testing::Test {
protected:
    // The time scale is static and one test below leaves it at 0, so it has to be put back before
    // the next test runs.
    void SetUp() override { Time::Reset(); }

    // The source gets a plain pointer; the clip stays owned by the test, which must keep it alive
    // while it plays.
    AudioSource* Source(AudioClip* clip) {
        auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    World world;
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepTimeAndStopAtTheEnd) {
    AudioSystem audio(AudioOutput::None);
    world.AddSystem(&audio);
    auto clip = Sine(0.5f, 0.5f);
    AudioSource* once = Source(clip.get());
    AudioSource* looped = Source(clip.get());
    AudioSource* muted = Source(clip.get());
    AudioSource* paused = Source(clip.get());
    looped->SetLoop(true);
    muted->SetMute(true);
    for (AudioSource* source : {once, looped, muted, paused}) source->Play();
    EXPECT_TRUE(once->IsPlaying());
    paused->Pause();

    for (int frame = 0; frame < 4; ++frame) world.RunFrame(0.1);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.4f, 1e-4f);
    EXPECT_TRUE(muted->IsPlaying());  // silent, not stopped
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_EQ(paused->Time(), 0);

    // Two more frames make 0.6 s. Checking there, not at exactly 0.5 s where the clip ends, keeps
    // rounding out of the result. The looping source has wrapped to 0.6 - 0.5 = 0.1 s.
    world.RunFrame(0.1);
    world.RunFrame(0.1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0);
    EXPECT_FALSE(muted->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.1f, 1e-4f);

    // Pausing the listener holds the sources' time at 0.1 s, whereas a time scale of 0 does not:
    // the frame after it moves on to 0.2 s.
    AudioListener::SetPaused(true);
    world.RunFrame(0.1);
    EXPECT_NEAR(looped->Time(), 0.1f, 1e-4f);
    AudioListener::SetPaused(false);
    Time::SetScale(0);  // sound goes on in a paused game
    world.RunFrame(0.1);
    EXPECT_NEAR(looped->Time(), 0.2f, 1e-4f);

    looped->Owner().SetActive(false);
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, TheLoopbackMixOfASineHasItsPeakLevel) {
    AudioSystem audio(AudioOutput::Loopback);
    ASSERT_EQ(audio.Output(), AudioOutput::Loopback);
    world.AddSystem(&audio);
    auto clip = Sine(2, 0.5f);
    AudioSource* source = Source(clip.get());
    source->SetLoop(true);
    source->Play();
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float listener;
        float peak;
    };
    // The expected peak is the clip's 0.5 times both volumes, so either one at half gives 0.25.
    // The last case also leaves the static listener volume at 1, as later tests need it; keep that
    // when adding cases.
    const Case cases[] = {
        {"full volume reaches both ears at the clip's level", 1, false, 1, 0.5f},
        {"half volume", 0.5f, false, 1, 0.25f},
        {"listener volume on top", 1, false, 0.5f, 0.25f},
        {"muted", 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        AudioListener::SetVolume(c.listener);
        world.RunFrame(0.05);  // lets the device's gain settle on the new volume
        ASSERT_TRUE(audio.StartCapture());
        // These 0.2 s hold 88 periods of the 440 Hz sine, so its crest is certain to be in the
        // capture.
        for (int frame = 0; frame < 10; ++frame) world.RunFrame(0.02);
        std::vector<float> mix = audio.TakeCapture();
        ASSERT_NEAR(static_cast<double>(mix.size()), 2 * 48000 * 0.2, 4);  // 0.2 s of stereo
        EXPECT_NEAR(Peak(mix), c.peak, 0.01f);
        float left = 0, right = 0;
        // The mix alternates left and right samples. A mono clip must come out equally loud on
        // both.
        for (size_t i = 0; i < mix.size(); i += 2) {
            left = std::max(left, std::abs(mix[i]));
            right = std::max(right, std::abs(mix[i + 1]));
        }
        EXPECT_NEAR(left, right, 1e-4f);
        EXPECT_TRUE(source->IsPlaying());
    }
    // The device holds the only copy of the samples; the clip keeps its length.
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_FLOAT_EQ(clip->Length(), 2);
}

/// A long stereo clip in a WAV file, as the music is shipped: a sine of a whole number of periods (so that its loop
/// is smooth), half as loud on the right, followed by a chunk of other data that must never be heard.
class AudioStreamTest : public AudioTest {
protected:
    static constexpr int kRate = 48000;
    static constexpr int kPeriod = 128;  // frames: 375 Hz
    // 12 s are 576000 frames, or 4500 whole periods of 128, so the last frame leads straight into
    // the first. Changing the rate, period or length must keep this division exact.
    static constexpr float kSeconds = 12;

    void SetUp() override {
        AudioTest::SetUp();
        m_folder = Tests::ScratchFolder("stream");
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        // With an error code remove_all reports trouble instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static float Left(size_t frame) {
        // The remainder is taken before the conversion to float to keep the sine's argument below
        // one turn. Near the end of the clip it would otherwise reach about 28274, where
        // neighbouring floats lie 0.002 apart, too coarse for the 1e-3 limit used below.
        return 0.5f * std::sin(2 * 3.14159265f * static_cast<float>(frame % kPeriod) / kPeriod);
    }

    std::filesystem::path WriteTheme() {
        const auto frames = static_cast<size_t>(kSeconds * kRate);
        std::vector<float> samples(2 * frames);
        for (size_t i = 0; i < frames; ++i) {
            samples[2 * i] = Left(i);
            samples[2 * i + 1] = Left(i) / 2;
        }
        std::vector<uint8_t> bytes = AudioClip::FromFloats("Theme", samples, 2, kRate)->EncodeWav();
        const uint8_t noise[] = {'L', 'I', 'S', 'T', 8, 0, 0, 0, 0xFF, 0x7F, 0xFF, 0x7F, 0x01, 0x80, 0x01, 0x80};
        // The extra chunk directly follows the samples, so a reader that runs past their end would
        // play it.
        bytes.insert(bytes.end(), std::begin(noise), std::end(noise));
        // The size at byte 4 counts everything after the first 8 bytes. It was written before the
        // chunk was added and has to grow with the file.
        const auto riff = static_cast<uint32_t>(bytes.size() - 8);
        std::memcpy(&bytes[4], &riff, 4);
        std::filesystem::path file = m_folder / "Theme.wav";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned. Binary mode keeps bytes that look like line ends
        // unchanged.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return file;
    }

    /// The loopback mix of the next 0.3 s, run in frames of 20 ms.
    std::vector<float> Record(AudioSystem& audio) {
        // 0.3 s of stereo at 48000 are 28800 floats.
        const size_t samples = 2 * kRate * 3 / 10;
        EXPECT_TRUE(audio.StartCapture());
        // 16 frames make 0.32 s, one frame more than needed, so rounding cannot leave the capture
        // short; the surplus is cut off below. The checks are EXPECT because a fatal ASSERT cannot
        // be used in a function that returns a value.
        for (int frame = 0; frame < 16; ++frame) world.RunFrame(0.02);
        std::vector<float> mix = audio.TakeCapture();
        EXPECT_GE(mix.size(), samples);
        mix.resize(samples);
        return mix;
    }

    /// How far the mix strays from the clip played from `start` on, frame for frame, at worst.
    static float WorstOff(const std::vector<float>& mix, size_t start) {
        float worst = 0;
        for (size_t i = 0; i < mix.size() / 2; ++i) {
            const size_t frame = (start + i) % static_cast<size_t>(kSeconds * kRate);
            // Neighbouring samples of the sine differ by up to 0.5 * 2 * pi / 128, about 0.025, so
            // a single lost or doubled frame goes far beyond the 1e-3 that the tests allow.
            worst = std::max({worst, std::abs(mix[2 * i] - Left(frame)), std::abs(mix[2 * i + 1] - Left(frame) / 2)});
        }
        return worst;
    }

    std::filesystem::path m_folder;
};

TEST_F(AudioStreamTest, ALongClipPlaysFromItsFileAndLoopsWithoutASeam) {
    // The device mixes at the clip's own rate, so one frame of the mix stands for one frame of the
    // clip and no resampling blurs the comparison.
    AudioSystem audio(AudioOutput::Loopback, kRate);
    ASSERT_EQ(audio.Output(), AudioOutput::Loopback);
    world.AddSystem(&audio);
    auto clip = AudioClip::LoadWav(WriteTheme());
    // Everything after this is about streaming and would prove nothing for a clip held whole in
    // memory.
    ASSERT_TRUE(clip->Streamed());
    EXPECT_FLOAT_EQ(clip->Length(), kSeconds);
    AudioSource* source = Source(clip.get());
    source->SetLoop(true);
    source->SetTime(kSeconds - 0.1f);
    source->Play();

    // 0.1 s before the end to 0.2 s after it: every frame is the clip's, the seam included.
    const auto start = static_cast<size_t>((kSeconds - 0.1f) * kRate);
    // Frame 571200 is the first one heard, so the clip ends 4800 frames into the recording, at
    // 576000, and WorstOff wraps to frame 0 there.
    std::vector<float> mix = Record(audio);
    EXPECT_LT(WorstOff(mix, start), 1e-3f) << "the seam is at frame " << kRate / 10;
    EXPECT_TRUE(source->IsPlaying());

    // The device holds two seconds of stereo, not the clip; a clip that stops leaves nothing there.
    const size_t twoSeconds = 2 * kRate * 2 * sizeof(int16_t);
    // The limit is 384000 bytes, while the whole clip would take 2304000.
    EXPECT_GT(audio.DeviceBytes(), 0u);
    EXPECT_LE(audio.DeviceBytes(), twoSeconds);
    // The memory must be given back by Stop itself, as no frame runs before the next check.
    source->Stop();
    EXPECT_EQ(audio.DeviceBytes(), 0u);
}

TEST_F(AudioStreamTest, ASeekWhilePlayingGoesOnFromTheNewPlace) {
    AudioSystem audio(AudioOutput::Loopback, kRate);
    world.AddSystem(&audio);
    auto clip = AudioClip::LoadWav(WriteTheme());
    AudioSource* source = Source(clip.get());
    source->Play();
    world.RunFrame(0.02);
    // 5 s are exactly 1875 periods, so a seek to that point would sound the same as a restart from
    // the beginning. The 32 extra frames tell the two apart.
    const int quarterPeriod = kPeriod / 4;  // off the phase of the frames played so far
    source->SetTime(5.0f + static_cast<float>(quarterPeriod) / kRate);
    std::vector<float> mix = Record(audio);
    EXPECT_LT(WorstOff(mix, 5 * kRate + quarterPeriod), 1e-3f);
}

TEST_F(AudioStreamTest, AClipThatDoesNotLoopEndsInSilenceWhereItsSamplesEnd) {
    AudioSystem audio(AudioOutput::Loopback, kRate);
    world.AddSystem(&audio);
    auto clip = AudioClip::LoadWav(WriteTheme());
    AudioSource* source = Source(clip.get());
    source->SetTime(kSeconds - 0.1f);
    source->Play();
    std::vector<float> mix = Record(audio);
    // The first 0.1 s of the mix, 9600 floats for both ears, is the rest of the clip.
    const auto end = static_cast<ptrdiff_t>(2 * kRate / 10);
    EXPECT_NEAR(Peak({mix.begin(), mix.begin() + end}), 0.5f, 1e-3f);
    // Compared with exactly 0, so even one stray sample after the end, from the extra chunk or
    // from a wrap to the start, fails the test.
    EXPECT_EQ(Peak({mix.begin() + end, mix.end()}), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.DeviceBytes(), 0u);
}

TEST(EngineTest, RunsAnimationAndSoundInItsFrame) {
    EngineOptions options;
    options.graphics = false;
    options.audio = false;
    Engine engine(options);
    EXPECT_EQ(engine.audio().Output(), AudioOutput::None);
    AnimationClip clip("Rise", 0.1f);
    // Rises from 0 to 1 within 0.1 s, the same length as the sound.
    clip.SetCurve("", "", "position.y", Curve::Linear(0, 0, 0.1f, 1));
    auto sound = Sine(0.1f, 0.5f);
    SceneObject* object = SceneObject::Create("Both");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(&clip);
    animation->Play("Rise");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(sound.get());
    source->Play();
    // 0.2 s is twice the length of both clips, so each has to stop by itself; y must rest on the
    // curve's last value, 1, and not overshoot or fall back.
    for (int frame = 0; frame < 10; ++frame) engine.RunFrame(0.02, false);
    EXPECT_FLOAT_EQ(object->LocalPosition().y, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
