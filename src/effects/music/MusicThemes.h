#pragma once
// The two music themes of the game flow: the menu theme and the in-run theme with its tracks. The game-flow manager
// holds one and calls it at scene changes, at the start of a run and when the run asks for another track.

#include "effects/configs/EffectConfig.h"
#include "effects/configs/MultiEffectConfig.h"

#include <vector>

class AudioPlayerOrbelith;
template <typename T>
class Type;

/// Fades the themes in and out and picks the in-run track: the first runs of a player always use the first track,
/// a restart keeps the track, and otherwise the track changes at random.
class MusicThemes {
public:
    /// What the themes read of the game flow and the saved profile.
    class Host {
    public:
        virtual ~Host() = default;
        /// The game flow's current state is the run (not the menu).
        virtual bool InGame() const = 0;
        /// The state before the last change of state was the run: a run started from a run is a restart.
        virtual bool CameFromGame() const = 0;
        /// How many times the in-run theme was started with its own fade (the saved profile's counter).
        virtual int GameMusicPlayed() const = 0;
        virtual void SetGameMusicPlayed(int count) = 0;
    };

    static void Describe(Type<MusicThemes>& type);

    /// The game flow that the themes ask; it outlives them. Needed before anything else is called.
    void SetHost(Host& host) { m_host = &host; }
    /// Makes MainSoundEffectSelector the in-run theme's track selector (until then members are picked at random).
    void InstallSelector();
    /// Fades out the theme of the current state with its player's own fade.
    void FadeMusic();
    /// Starts the run's theme (`forGame`) or the menu's at volume 0 and fades it in: with a `koefficient` below 0
    /// over the player's own fade time to its start volume (a run's theme then counts a played track); otherwise
    /// over the in-run fade-in time to `koefficient` times the start volume. None when the theme's player is not
    /// the game's audio player.
    AudioPlayerOrbelith* FadeInMusic(bool forGame, float koefficient);
    /// Fades the in-run track out and fades another in.
    AudioPlayerOrbelith* PlayerNeedChangeMusic(float koefficient);
    /// The in-run theme's current player when it is the game's audio player.
    AudioPlayerOrbelith* GetMainThemePlayer() const;
    /// The track for the next in-run play.
    Effects::Configs::EffectConfig& MainSoundEffectSelector(std::vector<Effects::Configs::EffectConfig>& tracks);
    /// Stops both themes (at shutdown).
    void StopMusic();

    Effects::Configs::EffectConfig m_mainMenuSoundTheme;
    /// Its members are the in-run tracks.
    Effects::Configs::MultiEffectConfig m_mainSoundTheme;
    float m_mainSoundThemeSwitchInGameFadeOut = 1;  // seconds
    float m_mainSoundThemeSwitchInGameFadeIn = 5;   // seconds
    /// Index of the last chosen in-run track; -1 before the first choice.
    int m_lastSelectedGameMusic = -1;
    /// True only while a forced track switch is chosen.
    bool m_ingameMainMusicRandomEnabled = false;

private:
    Host& FlowState() const;

    Host* m_host = nullptr;
};
