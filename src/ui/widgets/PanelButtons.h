#pragma once
// Buttons that open a screen by its type, and the back button of a screen.

#include "core/PanelType.h"
#include "engine/scene/Component.h"

/// Asks for its screen through the bus.
class ShowPanelButton : public Component {
public:
    static void Describe(::Type<ShowPanelButton>& type);
    void OnClick();

    PanelType m_panelType = PanelType::SettingsPanel;
    /// Opens the screen over the current one, which stays up beneath it.
    bool m_isSubPanel = false;
};

/// The back button of a screen: steps back from the screen it is part of.
class PanelBackButton : public Component {
public:
    static void Describe(::Type<PanelBackButton>& type);
    void OnClick();
};
