#pragma once
// The settings screen and its switches of the saved settings: music, sounds, vibration and the tilt camera.

#include "ui/panels/PanelContent.h"

class Text;

/// Holds the switches and shows the current language's short name.
class SettingsPanel : public PanelContent {
public:
    static void Describe(::Type<SettingsPanel>& type);

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

    Ref<Text> m_langText;
};

/// A button over one setting: a tap flips it, and the off-image shows while the setting is off.
class SwitchButton : public Component {
public:
    static void Describe(::Type<SwitchButton>& type);

    void OnClick();
    void UpdateView();
    void OnEnable() override { UpdateView(); }

    virtual void SwitchState() = 0;
    virtual bool GetState() = 0;

    Ref<SceneObject> m_disabledImage;
};

/// Music on and off.
class MusicButton : public SwitchButton {
public:
    static void Describe(::Type<MusicButton>& type);
    void SwitchState() override;
    bool GetState() override;
};

/// Sounds on and off.
class SoundButton : public SwitchButton {
public:
    static void Describe(::Type<SoundButton>& type);
    void SwitchState() override;
    bool GetState() override;
};

/// Vibration on and off; switching it on buzzes once.
class VibroButton : public SwitchButton {
public:
    static void Describe(::Type<VibroButton>& type);
    void SwitchState() override;
    bool GetState() override;
};

/// The camera's tilt by the motion sensor on and off.
class HyroButton : public SwitchButton {
public:
    static void Describe(::Type<HyroButton>& type);
    void SwitchState() override;
    bool GetState() override;
};
