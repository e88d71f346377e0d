/*
 * Shows and flips settings held by the Profile. A tap enters SwitchButton::OnClick, where the
 * subclass's SwitchState writes the opposite value and UpdateView reads it back through GetState.
 * The buttons keep no copy of their setting, so enabling one is enough to bring its image up to
 * date. SettingsPanel itself only writes the language label.
 */
#include "ui/settings/SettingsPanel.h"

#include "core/localization/TextManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "flow/text/TextHelpers.h"
#include "platform/Device.h"
#include "progression/profile/Profile.h"

namespace {

// Asked of the profile at each use and not cached, so a switch acts on the settings the profile
// holds at that moment.
Settings& CurrentSettings() {
    return Profile::Instance().Settings();
}

}  // namespace

void SettingsPanel::Describe(::Type<SettingsPanel>& type) {
    type.Base<PanelContent>().Field("m_langText", &SettingsPanel::m_langText);
}

void SettingsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    if (m_langText) {
        auto language = Localization::TextManager::Instance().CurrentLanguage();
        m_langText->SetText(TextProvider::GetLanguageAbbreviation(static_cast<int>(language)));
    }
}

void SwitchButton::Describe(::Type<SwitchButton>& type) {
    type.Base<Component>()
        .Field("m_disabledImage", &SwitchButton::m_disabledImage)
        .Method("OnClick", &SwitchButton::OnClick);
}

// The order matters: UpdateView reads what SwitchState has just written. The other way round, the
// image would lag one tap behind.
void SwitchButton::OnClick() {
    SwitchState();
    UpdateView();
}

void SwitchButton::UpdateView() {
    if (m_disabledImage) m_disabledImage->SetActive(!GetState());
}

void MusicButton::SwitchState() {
    CurrentSettings().SetMusicEnabled(!CurrentSettings().MusicEnabled());
}

bool MusicButton::GetState() {
    return CurrentSettings().MusicEnabled();
}

void SoundButton::SwitchState() {
    CurrentSettings().SetSoundsEnabled(!CurrentSettings().SoundsEnabled());
}

bool SoundButton::GetState() {
    return CurrentSettings().SoundsEnabled();
}

void VibroButton::SwitchState() {
    Settings& settings = CurrentSettings();
    settings.m_vibroEnabled = !settings.m_vibroEnabled;
    // Tested after the flip, so it is the new value that decides: off to on gives a sample buzz,
    // on to off stays silent.
    if (settings.m_vibroEnabled) Platform::Vibrate();
}

bool VibroButton::GetState() {
    return CurrentSettings().m_vibroEnabled;
}

void HyroButton::SwitchState() {
    // The flip starts from the same getter that GetState returns, so the image and the next tap
    // agree on the current value.
    CurrentSettings().SetAccelerometerUse(!CurrentSettings().IsAccelerometerUseOrigin());
}

bool HyroButton::GetState() {
    return CurrentSettings().IsAccelerometerUseOrigin();
}

void MusicButton::Describe(::Type<MusicButton>& type) {
    type.Base<SwitchButton>();
}

void SoundButton::Describe(::Type<SoundButton>& type) {
    type.Base<SwitchButton>();
}

void VibroButton::Describe(::Type<VibroButton>& type) {
    type.Base<SwitchButton>();
}

void HyroButton::Describe(::Type<HyroButton>& type) {
    type.Base<SwitchButton>();
}
