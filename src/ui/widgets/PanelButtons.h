#pragma once
// Buttons that open a screen by its type, and the menu's dock of them that stands in while the menu scene offers
// no main figure panel.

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

/// A row of screen buttons; it shows only while no loader of the main figure panel is in the loaded scenes, since
/// that panel carries the same buttons.
class MenuDock : public Component {
public:
    static void Describe(::Type<MenuDock>& type);
    void OnStart() override;

    Ref<SceneObject> m_dock;
};
