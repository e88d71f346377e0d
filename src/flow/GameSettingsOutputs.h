#pragma once
// Where the player's settings act in this game.

#include "progression/links/SettingsOutputs.h"

/// Turns the settings into effects: the music and sound switches of the effect manager and the device's motion
/// sensor. The game-flow manager attaches it while it exists. There is no ad network on the desktop, so its sound
/// switch has nothing to reach.
class GameSettingsOutputs final : public SettingsOutputs {
public:
    bool GyroscopeEnabled() const override;
    void SetGyroscopeEnabled(bool enabled) override;
    void SetMusicState(bool enabled) override;
    void SetSoundState(bool enabled) override;
    void SetAdNetworkSound(bool) override {}

private:
    bool m_gyroscope = false;
};
