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

namespace {

/// A mono sine of `seconds` at `amplitude` (1 is full scale).
std::unique_ptr<AudioClip> Sine(float seconds, float amplitude, int rate = 48000, float hertz = 440) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * 3.14159265f * hertz * static_cast<float>(i) / rate);
    return AudioClip::FromFloats("Sine", samples, 1, rate);
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(AudioClipTest, WavFilesRoundTripAndBadOnesSayWhy) {
    AudioClip stereo("Chord", {0, 1, -32768, 32767, 1000, -1000}, 2, 22050);
    auto back = AudioClip::FromWav("Chord", stereo.EncodeWav());
    EXPECT_EQ(back->Samples(), stereo.Samples());
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Frequency(), 22050);
    EXPECT_FLOAT_EQ(back->Length(), 3.0f / 22050);

    auto withBits = [&](uint16_t bits) {
        std::vector<uint8_t> bytes = stereo.EncodeWav();
        std::memcpy(&bytes[34], &bits, 2);
        return bytes;
    };
    auto cut = stereo.EncodeWav();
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
    void SetUp() override { Time::Reset(); }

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

    world.RunFrame(0.1);
    world.RunFrame(0.1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0);
    EXPECT_FALSE(muted->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.1f, 1e-4f);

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
        for (int frame = 0; frame < 10; ++frame) world.RunFrame(0.02);
        std::vector<float> mix = audio.TakeCapture();
        ASSERT_NEAR(static_cast<double>(mix.size()), 2 * 48000 * 0.2, 4);  // 0.2 s of stereo
        EXPECT_NEAR(Peak(mix), c.peak, 0.01f);
        float left = 0, right = 0;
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

TEST(EngineTest, RunsAnimationAndSoundInItsFrame) {
    EngineOptions options;
    options.graphics = false;
    options.audio = false;
    Engine engine(options);
    EXPECT_EQ(engine.audio().Output(), AudioOutput::None);
    AnimationClip clip("Rise", 0.1f);
    clip.SetCurve("", "", "position.y", Curve::Linear(0, 0, 0.1f, 1));
    auto sound = Sine(0.1f, 0.5f);
    SceneObject* object = SceneObject::Create("Both");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(&clip);
    animation->Play("Rise");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(sound.get());
    source->Play();
    for (int frame = 0; frame < 10; ++frame) engine.RunFrame(0.02, false);
    EXPECT_FLOAT_EQ(object->LocalPosition().y, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
