#include "flow/GameSettingsOutputs.h"

#include "effects/EffectManager.h"
#include "platform/Device.h"

bool GameSettingsOutputs::GyroscopeEnabled() const {
    return m_gyroscope && Platform::Device().hasMotionSensor;
}

void GameSettingsOutputs::SetGyroscopeEnabled(bool enabled) {
    m_gyroscope = enabled;
}

void GameSettingsOutputs::SetMusicState(bool enabled) {
    // The effect manager is made before the profile, so the saved switches reach it as they are read.
    Effects::EffectManager::Instance().SetEffectsState(Effects::EffectType::Music, enabled);
}

void GameSettingsOutputs::SetSoundState(bool enabled) {
    Effects::EffectManager::Instance().SetEffectsState(Effects::EffectType::Sound, enabled);
}
