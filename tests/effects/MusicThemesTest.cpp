#include "EffectsFixture.h"
#include "effects/music/MusicThemes.h"
#include "effects/player/GamePlayers.h"
#include "engine/math/Random.h"

#include <set>

namespace {

using Effects::Configs::EffectConfig;
using EffectsTests::EffectsFixture;

/// The game flow's state and the profile's counter, as the test sets them.
struct FlowState final : MusicThemes::Host {
    bool InGame() const override { return inGame; }
    bool CameFromGame() const override { return cameFromGame; }
    int GameMusicPlayed() const override { return played; }
    void SetGameMusicPlayed(int count) override { played = count; }

    bool inGame = false;
    bool cameFromGame = false;
    int played = 0;
};

class MusicThemesTest : public EffectsFixture {
protected:
    MusicThemesTest() {
        GiveClip("Prefabs/Effects/Theme");
        GiveClip("Prefabs/Effects/MenuTheme");
        anchor = SceneObject::Create("Anchor");
        music.m_mainMenuSoundTheme = EffectConfig("MenuTheme", anchor);
        for (int i = 0; i < 4; ++i) music.m_mainSoundTheme.m_effects.emplace_back("Theme", anchor);
        music.SetHost(flow);
        music.InstallSelector();
    }
    int Chosen() {
        EffectConfig& track = music.MainSoundEffectSelector(music.m_mainSoundTheme.m_effects);
        return static_cast<int>(&track - music.m_mainSoundTheme.m_effects.data());
    }

    SceneObject* anchor = nullptr;
    FlowState flow;
    MusicThemes music;
};

TEST_F(MusicThemesTest, TheFirstRunsUseTheFirstTrackARestartKeepsItAndOtherwiseItChanges) {
    struct Case {
        const char* what;
        int played;  // the counter, already counted up for this start
        bool cameFromGame;
        int last;
        bool forced;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"first run", 1, false, -1, false, {0}},
        {"second run", 2, false, 0, false, {0}},
        {"third run from the menu steps one or two on", 3, false, 0, false, {1, 2}},
        {"a restart keeps the track past the first runs", 7, true, 2, false, {2}},
        {"a forced switch never repeats or goes back one", 7, false, 3, true, {0, 1}},
        {"a forced switch in the first runs changes as well", 1, false, 0, true, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow.played = c.played;
        flow.cameFromGame = c.cameFromGame;
        music.m_ingameMainMusicRandomEnabled = c.forced;
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            music.m_lastSelectedGameMusic = c.last;
            int chosen = Chosen();
            EXPECT_EQ(music.m_lastSelectedGameMusic, chosen);
            seen.insert(chosen);
        }
        EXPECT_EQ(seen, c.allowed);
    }

    // Before any choice a forced switch draws a base track, then steps from it.
    Random::Seed(11);
    int base = Random::Range(0, 4);
    int expected = (base + Random::Range(1, 3)) % 4;
    Random::Seed(11);
    music.m_lastSelectedGameMusic = -1;
    EXPECT_EQ(Chosen(), expected);
}

TEST_F(MusicThemesTest, TheRunsThemeFadesInWithItsOwnFadeAndCountsATrack) {
    flow.played = 4;
    AudioPlayerOrbelith* player = music.FadeInMusic(true, -1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(flow.played, 5);
    EXPECT_EQ(player->Owner().Parent(), nullptr);  // outlives the scene-change collection
    EXPECT_EQ(music.GetMainThemePlayer(), player);
    EXPECT_FLOAT_EQ(player->Volume(), 0);
    Frames(60);
    EXPECT_NEAR(player->Volume(), 0.3f, 1e-3f);  // half of its 2 s fade to its start volume 0.6
    Frames(70);
    EXPECT_FLOAT_EQ(player->Volume(), 0.6f);
    EXPECT_TRUE(player->IsPlaying());

    // The menu's theme: its own fade time and start volume, and no count.
    AudioPlayerOrbelith* menu = music.FadeInMusic(false, -1);
    Frames(30);
    EXPECT_NEAR(menu->Volume(), 0.25f, 1e-3f);
    EXPECT_EQ(flow.played, 5);

    flow.inGame = true;
    music.FadeMusic();
    EXPECT_EQ(music.GetMainThemePlayer(), nullptr);
    EXPECT_NE(music.m_mainMenuSoundTheme.CurrentEffectPlayer(), nullptr);
    Frames(130);
    EXPECT_TRUE(IsParked(player));
    EXPECT_TRUE(menu->IsPlaying());
}

TEST_F(MusicThemesTest, ASwitchInARunFadesTheTrackOutAndAnotherIn) {
    flow.played = 9;
    flow.inGame = true;
    music.m_lastSelectedGameMusic = 1;
    flow.cameFromGame = true;
    AudioPlayerOrbelith* first = music.FadeInMusic(true, -1);
    EXPECT_EQ(music.m_lastSelectedGameMusic, 1);  // a restart keeps the track
    Frames(130);

    AudioPlayerOrbelith* second = music.PlayerNeedChangeMusic(0.5f);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(music.m_ingameMainMusicRandomEnabled);
    int chosen = music.m_lastSelectedGameMusic;
    EXPECT_TRUE(chosen == 2 || chosen == 3) << chosen;
    EXPECT_EQ(flow.played, 10);  // a coefficient of 0 or more counts nothing
    Frames(30);
    EXPECT_NEAR(first->Volume(), 0.3f, 1e-3f);    // 1 s out from 0.6
    EXPECT_NEAR(second->Volume(), 0.03f, 1e-3f);  // 5 s in to 0.5 of 0.6
    Frames(35);
    EXPECT_TRUE(IsParked(first));
    Frames(240);
    EXPECT_NEAR(second->Volume(), 0.3f, 1e-3f);
}

TEST_F(MusicThemesTest, AFadeOfTheThemeDuringASwitchSteersTheNewTrackAndTheOldOneStillEnds) {
    // The old track comes first in the list, so a holder that still knew it would hand it out as the theme's player.
    flow.played = 9;
    flow.inGame = true;
    music.m_lastSelectedGameMusic = 0;
    flow.cameFromGame = true;
    AudioPlayerOrbelith* first = music.FadeInMusic(true, -1);
    Frames(130);
    AudioPlayerOrbelith* second = music.PlayerNeedChangeMusic(0.5f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(music.GetMainThemePlayer(), second);

    // A pause in the middle of the switch dips the theme, as the run's fade slots do.
    Frames(10);
    music.GetMainThemePlayer()->Fade(0.5f, 0.2f, false);
    Frames(120);
    EXPECT_TRUE(IsParked(first));
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_NEAR(second->Volume(), 0.2f, 1e-3f);
    EXPECT_EQ(ActiveCount(), 1u);
}

TEST_F(MusicThemesTest, AThemeThatIsNotTheGamesAudioPlayerPlaysButIsNotFadedIn) {
    music.m_mainMenuSoundTheme = EffectConfig("Blip", anchor);
    EXPECT_EQ(music.FadeInMusic(false, -1), nullptr);
    ASSERT_NE(music.m_mainMenuSoundTheme.CurrentEffectPlayer(), nullptr);
    EXPECT_TRUE(music.m_mainMenuSoundTheme.IsPlaying());
    music.StopMusic();
    EXPECT_EQ(music.m_mainMenuSoundTheme.CurrentEffectPlayer(), nullptr);
    EXPECT_EQ(ActiveCount(), 1u);  // stopped, taken back at the next frame
}

TEST_F(MusicThemesTest, AThemeWithoutTracksPlaysNothingAtTheStartOrASwitchOfARun) {
    music.m_mainSoundTheme.m_effects.clear();
    flow.inGame = true;
    flow.played = 1;  // the first runs ask the selector for the first track
    EXPECT_EQ(music.FadeInMusic(true, -1), nullptr);
    EXPECT_EQ(music.PlayerNeedChangeMusic(0.5f), nullptr);
    EXPECT_FALSE(music.m_ingameMainMusicRandomEnabled);
    EXPECT_EQ(ActiveCount(), 0u);
}

}  // namespace
