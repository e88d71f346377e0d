/*
 * Lists the fields of the run controller's records under the names the type registry knows them
 * by, and copies fade slots.
 */
#include "player/PlayerRecords.h"

#include "engine/scene/Type.h"

void PlayerRecords::SpeedForMode::Describe(Type<SpeedForMode>& type) {
    type.Field("m_mode", &SpeedForMode::m_mode)
        .Field("m_startMoveSpeed", &SpeedForMode::m_startMoveSpeed)
        .Field("m_gatePassesWithChangeStartMoveSpeed", &SpeedForMode::m_gatePassesWithChangeStartMoveSpeed)
        .Field("m_maxStartMoveSpeedOnGatePasses", &SpeedForMode::m_maxStartMoveSpeedOnGatePasses)
        .Field("m_holeIncreasesSpeed", &SpeedForMode::m_holeIncreasesSpeed);
}

void PlayerRecords::MultiplierEffect::Describe(Type<MultiplierEffect>& type) {
    type.Field("m_multiplier", &MultiplierEffect::m_multiplier).Field("m_effect", &MultiplierEffect::m_effect);
}

void PlayerRecords::SoundFadeParams::Describe(Type<SoundFadeParams>& type) {
    type.Field("Enabled", &SoundFadeParams::Enabled)
        .Field("m_fadeReason", &SoundFadeParams::m_fadeReason)
        .Field("m_volumeKoefficient", &SoundFadeParams::m_volumeKoefficient)
        .Field("m_fadeTime", &SoundFadeParams::m_fadeTime);
}

PlayerRecords::SoundFadeParams PlayerRecords::SoundFadeParams::CopyOf(const SoundFadeParams& other) {
    // The new slot starts with the reason `Number`, one past the last slot index, and the copy
    // keeps it. Copying a `Pause` slot therefore gives its state, factor and time under no valid
    // reason until one is assigned.
    SoundFadeParams copy;
    copy.Enabled = other.Enabled;
    copy.m_volumeKoefficient = other.m_volumeKoefficient;
    copy.m_fadeTime = other.m_fadeTime;
    return copy;
}
