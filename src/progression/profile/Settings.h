#pragma once
// The player's switches: tilt control, music, sounds, vibration, and the colour schemes switched off. Lives inside
// the saved record; its setters apply a change at once and the next save point stores it.

#include <string>
#include <vector>

template <typename T>
class Type;
namespace Interactives {
class IChromaticity;
}

class Settings {
public:
    static void Describe(Type<Settings>& type);

    /// Runs before the record is written: nothing to prepare.
    void BeforeWrite() {}
    /// Runs while the record is read at start-up: applies the gyroscope, music and sound states.
    void AfterRead();

    /// The setting and the device gyroscope both on.
    bool IsAccelerometerUse() const;
    /// Stores the value and switches the device gyroscope with it.
    void SetAccelerometerUse(bool use);
    bool IsAccelerometerUseOrigin() const { return m_isAccelerometerUse; }
    bool MusicEnabled() const { return m_musicEnabled; }
    /// Stores the value and switches the music kind and the ad network's sound with it.
    void SetMusicEnabled(bool enabled);
    bool SoundsEnabled() const { return m_soundsEnabled; }
    /// Stores the value and switches the sound kind with it.
    void SetSoundsEnabled(bool enabled);
    bool m_vibroEnabled = true;

    /// True unless the scheme's name is switched off.
    bool IsEnabled(const Interactives::IChromaticity& chromaticity) const;
    /// Switches the scheme's name off, or back on when it is off.
    void SwitchEnabled(const Interactives::IChromaticity& chromaticity);
    const std::vector<std::string>& DisabledColorNames() const { return m_disabledColorNames; }

private:
    bool m_isAccelerometerUse = true;
    bool m_musicEnabled = true;
    bool m_soundsEnabled = true;
    std::vector<std::string> m_disabledColorNames;
};
