#pragma once
// Small components that tie ordinary widgets to the screens: hidden inside a screen of a type, hidden while a
// screen of a type is up, and a button that opens a screen.

#include "core/PanelType.h"
#include "engine/scene/Component.h"

class PanelHideFinishEvent;
class PanelShowStartEvent;

/// Hides its object, once, when the loader above it serves m_disableByPanelType. It sits inside a screen template,
/// below the screen's animated child, so that the screen is under its loader when it first activates.
class DisableByPanel : public Component {
public:
    static void Describe(::Type<DisableByPanel>& type);
    void OnCreate() override;

private:
    PanelType m_disableByPanelType = PanelType::HUDPanel;
};

/// Hides its object from the moment a screen of m_disableByPanelType starts showing until it has hidden. It stays
/// subscribed while its object is inactive, so the object comes back.
class DisableByPanelShowing : public Component {
public:
    static void Describe(::Type<DisableByPanelShowing>& type);
    /// Sets the object's active state when `panelType` is the watched type.
    void RefreshView(PanelType panelType, bool targetState);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnPanelShowStart(const PanelShowStartEvent& message);
    void OnPanelHideFinish(const PanelHideFinishEvent& message);

    PanelType m_disableByPanelType = PanelType::HUDPanel;
    bool m_inited = false;
};

/// A button that requests a screen and reports the click to analytics.
class OpenPanelButton : public Component {
public:
    static void Describe(::Type<OpenPanelButton>& type);
    void OnClick();

private:
    PanelType m_panel = PanelType::SwipeFormsPanel;
};
