/*
 * Checks how audio effect players fade, mute and return to the pool of idle instances. Effects are
 * played by name through the shared fixture, frames are run, and the tests compare the volume with
 * the value a linear ramp would have. The frame counts assume 60 frames a second, so 45 frames are
 * 0.75 seconds. The manager keeps stopped players parked and hands them out again, which is why
 * several tests compare pointers.
 */
#include "EffectsFixture.h"
#include "effects/player/GamePlayers.h"

namespace {

using Effects::EffectType;
using EffectsTests::EffectsFixture;

class AudioPlayerTest : public EffectsFixture {
public:
    AudioPlayerTest() {
        for (const char* path : {"Prefabs/Effects/Beep", "Prefabs/Effects/Theme", "Prefabs/Effects/RealTimeBeep"})
            GiveClip(path);
    }
    // The time scale is global, and a failed ASSERT can leave a test while it is 0.
    ~AudioPlayerTest() override { Time::SetScale(1); }

protected:
    // Null if nothing was played or if the player is not an audio player.
    AudioPlayerOrbelith* PlayAudio(const char* name) { return dynamic_cast<AudioPlayerOrbelith*>(Play(name)); }
    static AudioSource& SourceOf(AudioPlayerOrbelith* player) { return *player->GetComponent<AudioSource>(); }
};

TEST_F(AudioPlayerTest, AFadeRampsOnGameTimeOrRealTimeThenStopsAndIsTakenBack) {
    struct Case {
        const char* what;
        const char* effect;
        float timeScale;
        float volumeHalfway;
    };
    // Halfway through the 1.5 seconds, 0.8 has fallen to 0.4. With a time scale of 0 a game-time
    // fade does not move, while the real-time one runs as usual.
    const Case cases[] = {
        {"game time", "Beep", 1, 0.4f},
        {"game time stands still while the game's time does", "Beep", 0, 0.8f},
        {"real time goes on", "RealTimeBeep", 0, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioPlayerOrbelith* player = PlayAudio(c.effect);
        ASSERT_NE(player, nullptr);
        EXPECT_FLOAT_EQ(player->StartVolume(), 0.8f);  // the source's authored volume
        EXPECT_FLOAT_EQ(player->Volume(), 0.8f);
        Time::SetScale(c.timeScale);
        player->Fade();  // 1.5 s to silence
        Frames(45);
        EXPECT_NEAR(player->Volume(), c.volumeHalfway, 1e-3f);
        // 95 frames in all, about 1.58 seconds, so a running fade is past its end.
        Frames(50);
        // A fade that had moved by halfway must have finished by now; the frozen one is still at
        // full volume and playing.
        bool ended = c.volumeHalfway < 0.8f;
        EXPECT_EQ(player->Volume() == 0, ended);
        EXPECT_EQ(SourceOf(player).IsPlaying(), !ended);
        EXPECT_EQ(IsParked(player), ended);
        // A new play starts at the start volume again.
        Time::SetScale(1);
        // Also takes back the player of the frozen case, so the next play gets the same instance
        // every time.
        Manager().UnloadEffects();
        EXPECT_EQ(PlayAudio(c.effect), player);
        EXPECT_FLOAT_EQ(player->Volume(), 0.8f);
        EXPECT_TRUE(player->IsPlaying());
        Manager().UnloadEffects();
    }
}

TEST_F(AudioPlayerTest, ANearTargetIsSetAtOnceAndANewFadeStartsWhereTheLastOneGot) {
    AudioPlayerOrbelith* player = PlayAudio("Beep");
    // The gap of 0.005 is small enough to skip the ramp: the target is set without a frame
    // passing, and the stop asked for by the last argument follows at once.
    player->SetVolume(0.995f);
    player->Fade(1, 1, true);
    EXPECT_EQ(player->Volume(), 1);
    EXPECT_FALSE(SourceOf(player).IsPlaying());

    player = PlayAudio("Beep");
    player->Fade(1, 0, false);
    Frames(30);
    EXPECT_NEAR(player->Volume(), 0.4f, 1e-3f);
    // Starts from the 0.4 reached so far, not from 0 or 0.8. Half a second of the one-second fade
    // gives 0.4 + 0.4 / 2 = 0.6.
    player->Fade(1, 0.8f, false);
    Frames(30);
    EXPECT_NEAR(player->Volume(), 0.6f, 1e-3f);
    Frames(40);
    EXPECT_FLOAT_EQ(player->Volume(), 0.8f);
    EXPECT_TRUE(player->IsPlaying());  // without a stop the source plays on
}

TEST_F(AudioPlayerTest, EachSwitchMutesItsOwnKindOnIdleInstancesAndOnInstancesMadeLater) {
    AudioPlayerOrbelith* sound = PlayAudio("Beep");
    AudioPlayerOrbelith* music = PlayAudio("Theme");
    Manager().SetEffectsState(EffectType::Music, false);
    EXPECT_TRUE(SourceOf(music).Muted());
    EXPECT_TRUE(SourceOf(music).IsPlaying());  // muted, not stopped
    EXPECT_FALSE(SourceOf(sound).Muted());

    // Parks the player so that the switch is tested on an idle instance.
    sound->Stop();
    Frame();
    ASSERT_TRUE(IsParked(sound));
    Manager().SetEffectsState(EffectType::Sound, false);
    EXPECT_TRUE(SourceOf(sound).Muted());
    // The parked instance is reused and is now busy, so the following play has to make a second
    // one.
    EXPECT_EQ(PlayAudio("Beep"), sound);
    AudioPlayerOrbelith* later = PlayAudio("Beep");  // a second instance, made after the switch
    ASSERT_NE(later, sound);
    EXPECT_TRUE(SourceOf(later).Muted());

    Manager().SetEffectsState(EffectType::Sound, true);
    EXPECT_FALSE(SourceOf(later).Muted());
    EXPECT_TRUE(SourceOf(music).Muted());
}

TEST_F(AudioPlayerTest, ASoundThatEndsIsTakenBack) {
    // Swaps in a clip of 0.5 seconds, which is 30 frames: 15 leave 0.25 seconds, and 20 more run
    // past the end.
    GiveClip("Prefabs/Effects/Beep", 0.5f);
    AudioPlayerOrbelith* player = PlayAudio("Beep");
    EXPECT_FLOAT_EQ(player->Length(), 0.5f);
    Frames(15);
    EXPECT_NEAR(player->RemainLength(), 0.25f, 1e-3f);
    EXPECT_TRUE(IsActive(player));
    Frames(20);
    EXPECT_TRUE(IsParked(player));
}

}  // namespace
