/*
 * Turns clicks into panel navigation. One button sends a show request for its panel type over the
 * broadcast bus; the other looks up its own panel and calls it directly.
 */
#include "ui/widgets/PanelButtons.h"

#include "core/PanelShowArgs.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "ui/panels/PanelContent.h"

void ShowPanelButton::Describe(::Type<ShowPanelButton>& type) {
    type.Base<Component>()
        .Field("m_panelType", &ShowPanelButton::m_panelType)
        .Field("m_isSubPanel", &ShowPanelButton::m_isSubPanel)
        .Method("OnClick", &ShowPanelButton::OnClick);
}

void ShowPanelButton::OnClick() {
    // Each click makes new arguments, since their ownership moves into the request.
    auto args = std::make_shared<PanelShowArgs>();
    args->IsSubPanel = m_isSubPanel;
    BroadcastEventManagerExtensions::ShowPanel(BroadcastEvent::BroadcastEventManager::Instance(), m_panelType,
                                               std::move(args));
}

void PanelBackButton::Describe(::Type<PanelBackButton>& type) {
    type.Base<Component>().Method("OnClick", &PanelBackButton::OnClick);
}

void PanelBackButton::OnClick() {
    // The search starts at the button's own object and the nearest panel wins, so in nested panels
    // the inner one steps back. Without a panel above it the click does nothing.
    for (SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (auto* panel = object->GetComponent<PanelContent>()) {
            panel->OnBackClick();
            return;
        }
    }
}
