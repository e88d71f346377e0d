/*
 * Starts, fades and swaps the menu and in-run music. A run's start goes from FadeInMusic through
 * the theme's PlayEffect into MainSoundEffectSelector, which reads the played counter, the flow
 * state and the forced-switch flag, so these must be up to date before the play. SetHost has to
 * come first, and InstallSelector before the first run for the track rules to apply.
 */
#include "effects/music/MusicThemes.h"

#include "effects/player/GamePlayers.h"
#include "engine/math/Random.h"
#include "engine/scene/Type.h"

#include <stdexcept>

using Effects::Configs::EffectConfig;

void MusicThemes::Describe(Type<MusicThemes>& type) {
    type.Field("m_mainMenuSoundTheme", &MusicThemes::m_mainMenuSoundTheme)
        .Field("m_mainSoundTheme", &MusicThemes::m_mainSoundTheme)
        .Field("m_mainSoundThemeSwitchInGameFadeOut", &MusicThemes::m_mainSoundThemeSwitchInGameFadeOut)
        .Field("m_mainSoundThemeSwitchInGameFadeIn", &MusicThemes::m_mainSoundThemeSwitchInGameFadeIn);
}

void MusicThemes::InstallSelector() {
    // The selector captures this object's address, so the themes must stay in place: a copy would
    // still choose through the original.
    m_mainSoundTheme.SetEffectSelector(
        [this](std::vector<EffectConfig>& tracks) -> EffectConfig& { return MainSoundEffectSelector(tracks); });
}

MusicThemes::Host& MusicThemes::FlowState() const {
    if (!m_host) throw std::logic_error("the music themes were used before their host was set");
    return *m_host;
}

void MusicThemes::FadeMusic() {
    if (FlowState().InGame())
        m_mainSoundTheme.FadeEffect();
    else
        m_mainMenuSoundTheme.FadeEffect();
}

AudioPlayerOrbelith* MusicThemes::FadeInMusic(bool forGame, float koefficient) {
    Effects::Player::EffectPlayer* started = nullptr;
    if (forGame) {
        // Counted before the play because the selector reads the counter: from 0, the first two
        // runs see 1 and 2 and get track 0, and the third sees 3 and draws.
        if (koefficient < 0) FlowState().SetGameMusicPlayed(FlowState().GameMusicPlayed() + 1);
        started = m_mainSoundTheme.PlayEffect();
    } else {
        started = m_mainMenuSoundTheme.PlayEffect();
    }
    auto* player = dynamic_cast<AudioPlayerOrbelith*>(started);
    if (!player) return nullptr;
    // The play has set the start volume and the fade ramps from the current one, so the silence
    // must come in between.
    player->SetVolume(0);
    bool ownFade = koefficient < 0;
    float fadeTime = ownFade ? player->FadeTime() : m_mainSoundThemeSwitchInGameFadeIn;
    // With a start volume of 0.8, a koefficient of 0.5 fades to 0.4 over the switch time, and -1
    // fades to 0.8 over the player's own time.
    float factor = ownFade ? 1 : koefficient;
    player->Fade(fadeTime, factor * player->StartVolume(), false);
    return player;
}

AudioPlayerOrbelith* MusicThemes::PlayerNeedChangeMusic(float koefficient) {
    // The outgoing track is forgotten at once: while it fades out, a later fade of the theme (a pause, a speed
    // change) must steer the new track, or it would cancel the fade-out and leave both tracks playing.
    if (AudioPlayerOrbelith* playing = GetMainThemePlayer()) {
        playing->Fade(m_mainSoundThemeSwitchInGameFadeOut, 0, true);
        m_mainSoundTheme.ReleaseEffect(playing);
    }
    // The selector runs inside FadeInMusic, so the flag is raised around that call alone; it
    // bypasses the restart and first-runs rules.
    m_ingameMainMusicRandomEnabled = true;
    AudioPlayerOrbelith* started = FadeInMusic(true, koefficient);
    m_ingameMainMusicRandomEnabled = false;
    return started;
}

AudioPlayerOrbelith* MusicThemes::GetMainThemePlayer() const {
    return dynamic_cast<AudioPlayerOrbelith*>(m_mainSoundTheme.CurrentEffectPlayer());
}

EffectConfig& MusicThemes::MainSoundEffectSelector(std::vector<EffectConfig>& tracks) {
    int count = static_cast<int>(tracks.size());
    int last = m_lastSelectedGameMusic;
    if (!m_ingameMainMusicRandomEnabled) {
        if (last >= 0 && FlowState().CameFromGame()) return tracks[static_cast<size_t>(last)];
        if (FlowState().GameMusicPlayed() <= 2) {
            m_lastSelectedGameMusic = 0;
            return tracks[0];
        }
    }
    // Without an earlier choice the step starts from a random track. With four tracks and a last
    // index of 1, the step is 1 or 2 and gives track 2 or 3.
    if (last < 0) last = Random::Range(0, count);
    // A step of 1 .. count - 2 never repeats the track and, with three or more, never takes the one before it.
    last = (last + Random::Range(1, count - 1)) % count;
    m_lastSelectedGameMusic = last;
    return tracks[static_cast<size_t>(last)];
}

void MusicThemes::StopMusic() {
    m_mainMenuSoundTheme.StopEffect();
    m_mainSoundTheme.StopEffect();
}
