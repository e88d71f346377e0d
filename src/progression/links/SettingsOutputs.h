#pragma once
// Where the player's switches act: the device's motion sensor, the music and sound kinds of the effect manager, and
// the ad network's own sound. The game's set-up attaches the one that reaches them; without it the switches are
// only stored.

class SettingsOutputs {
public:
    SettingsOutputs() = default;
    SettingsOutputs(const SettingsOutputs&) = delete;
    SettingsOutputs& operator=(const SettingsOutputs&) = delete;
    virtual ~SettingsOutputs() {
        if (s_current == this) s_current = nullptr;
    }

    static SettingsOutputs* Current() { return s_current; }
    /// Makes `outputs` the current one (none detaches).
    static void Attach(SettingsOutputs* outputs) { s_current = outputs; }

    /// True while the device gyroscope is enabled (false on a device without one).
    virtual bool GyroscopeEnabled() const = 0;
    virtual void SetGyroscopeEnabled(bool enabled) = 0;
    /// The effect manager's state of the music kind and of the sound kind.
    virtual void SetMusicState(bool enabled) = 0;
    virtual void SetSoundState(bool enabled) = 0;
    virtual void SetAdNetworkSound(bool enabled) = 0;

private:
    static inline SettingsOutputs* s_current = nullptr;
};
