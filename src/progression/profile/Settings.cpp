/*
 * Keeps the player's switches and pushes three of them to the device through SettingsOutputs. The
 * setters store the value first and then apply it if an outputs object exists, so a change made
 * without one still stays in the record. AfterRead applies the gyroscope, music and sound states
 * after loading. Colour schemes are kept as a list of names switched off, so an unlisted scheme
 * counts as enabled.
 */
#include "progression/profile/Settings.h"

#include "engine/scene/Type.h"
#include "progression/links/LevelContent.h"
#include "progression/links/SettingsOutputs.h"

#include <algorithm>

void Settings::Describe(Type<Settings>& type) {
    type.Field("m_isAccelerometerUse", &Settings::m_isAccelerometerUse)
        .Field("m_musicEnabled", &Settings::m_musicEnabled)
        .Field("m_soundsEnabled", &Settings::m_soundsEnabled)
        .Field("m_vibroEnabled", &Settings::m_vibroEnabled)
        .Field("m_disabledColorNames", &Settings::m_disabledColorNames);
}

void Settings::AfterRead() {
    SettingsOutputs* outputs = SettingsOutputs::Current();
    if (!outputs) return;
    outputs->SetGyroscopeEnabled(m_isAccelerometerUse);
    outputs->SetMusicState(m_musicEnabled);
    outputs->SetSoundState(m_soundsEnabled);
}

// A missing outputs object counts as gyroscope off, so a stored true can still give false here;
// IsAccelerometerUseOrigin gives the stored choice alone.
bool Settings::IsAccelerometerUse() const {
    SettingsOutputs* outputs = SettingsOutputs::Current();
    return m_isAccelerometerUse && outputs && outputs->GyroscopeEnabled();
}

void Settings::SetAccelerometerUse(bool use) {
    m_isAccelerometerUse = use;
    if (SettingsOutputs* outputs = SettingsOutputs::Current()) outputs->SetGyroscopeEnabled(use);
}

void Settings::SetMusicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    if (SettingsOutputs* outputs = SettingsOutputs::Current()) {
        outputs->SetMusicState(enabled);
        outputs->SetAdNetworkSound(enabled);
    }
}

void Settings::SetSoundsEnabled(bool enabled) {
    m_soundsEnabled = enabled;
    if (SettingsOutputs* outputs = SettingsOutputs::Current()) outputs->SetSoundState(enabled);
}

bool Settings::IsEnabled(const Interactives::IChromaticity& chromaticity) const {
    return std::find(m_disabledColorNames.begin(), m_disabledColorNames.end(), chromaticity.Name()) ==
           m_disabledColorNames.end();
}

// A name is appended only when it was not found, so switching adds no duplicates: two calls for
// one absent name add it and erase it again.
void Settings::SwitchEnabled(const Interactives::IChromaticity& chromaticity) {
    auto it = std::find(m_disabledColorNames.begin(), m_disabledColorNames.end(), chromaticity.Name());
    if (it != m_disabledColorNames.end())
        m_disabledColorNames.erase(it);
    else
        m_disabledColorNames.push_back(chromaticity.Name());
}
