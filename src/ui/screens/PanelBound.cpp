/*
 * Ties widgets to screens through the panel loaders and the bus. One component decides once, at
 * creation, from the loader above it; another follows show and hide events for its screen type;
 * the button asks for a screen and reports the click. The loaders are reached through MainManager
 * and its UIManager, and either may be absent, so each lookup result is tested for null.
 */
#include "ui/screens/PanelBound.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "flow/MainManager.h"
#include "progression/profile/Profile.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/links/AnalyticsEventLink.h"

namespace {

UIManager* Ui() {
    MainManager* flow = MainManager::TryInstance();
    return flow ? flow->UiManager() : nullptr;
}

PanelLoader* LoaderOf(PanelType type) {
    UIManager* ui = Ui();
    return ui ? ui->GetLoaderByPanelType(type) : nullptr;
}

}  // namespace

void DisableByPanel::Describe(::Type<DisableByPanel>& type) {
    type.Base<Component>().Field("m_disableByPanelType", &DisableByPanel::m_disableByPanelType);
}

// The object stays active only under a loader of a different type; with no loader above it, it is
// switched off too.
void DisableByPanel::OnCreate() {
    const SceneObject* parent = Owner().Parent();
    PanelLoader* loader = parent ? parent->GetComponentInParent<PanelLoader>() : nullptr;
    Owner().SetActive(loader && loader->Type() != m_disableByPanelType);
}

void DisableByPanelShowing::Describe(::Type<DisableByPanelShowing>& type) {
    type.Base<Component>().Field("m_disableByPanelType", &DisableByPanelShowing::m_disableByPanelType);
}

// Subscribes on the first update and does nothing on later ones.
void DisableByPanelShowing::OnUpdate() {
    if (m_inited) return;
    m_inited = true;
    RunAccess::Bus().Add(this, &DisableByPanelShowing::OnPanelShowStart);
    RunAccess::Bus().Add(this, &DisableByPanelShowing::OnPanelHideFinish);
    PanelLoader* loader = LoaderOf(m_disableByPanelType);
    // A screen that began to show before this first update has already sent its start event, so
    // its state is asked for directly.
    if (loader && (loader->IsLoadingForShow() || loader->IsContentActive())) RefreshView(m_disableByPanelType, false);
}

void DisableByPanelShowing::OnDestroy() {
    // An object destroyed before its first update never subscribed and has nothing to remove.
    if (!m_inited) return;
    RunAccess::Bus().Remove(this, &DisableByPanelShowing::OnPanelShowStart);
    RunAccess::Bus().Remove(this, &DisableByPanelShowing::OnPanelHideFinish);
}

// Both event handlers come through here, so events of other screen types are dropped in one place.
void DisableByPanelShowing::RefreshView(PanelType panelType, bool targetState) {
    if (panelType != m_disableByPanelType) return;
    if (Owner().ActiveSelf() != targetState) Owner().SetActive(targetState);
}

void DisableByPanelShowing::OnPanelShowStart(const PanelShowStartEvent& message) {
    RefreshView(message.PanelType, false);
}

void DisableByPanelShowing::OnPanelHideFinish(const PanelHideFinishEvent& message) {
    RefreshView(message.PanelType, true);
}

void OpenPanelButton::Describe(::Type<OpenPanelButton>& type) {
    type.Base<Component>().Field("m_panel", &OpenPanelButton::m_panel).Method("OnClick", &OpenPanelButton::OnClick);
}

void OpenPanelButton::OnClick() {
    PanelLoader* target = LoaderOf(m_panel);
    // Comes before the analytics call, so a click for a screen that is already up is neither
    // reported nor acted on.
    if (target && target->IsShown()) return;
    Data data = Data::Map();
    data["TargetPanel"] = Data::String(PanelTypeName(m_panel));
    Profile* profile = Profile::TryInstance();
    data["GameMode"] =
        Data::String(RunAccess::ModeName(profile ? profile->LastGameMode() : MainManagerTypes::GameMode::Single));
    AnalyticsEventLink::Send("ClickOpenPanelButton", data);
    PanelLoader* forms = LoaderOf(PanelType::SwipeFormsPanel);
    // With the SwipeFormsPanel screen up, a request for SelectModePanel becomes a step back from
    // that screen instead of a new show. The click has been reported by then, and no show request
    // follows even if the content is null.
    if (forms && forms->IsShown() && m_panel == PanelType::SelectModePanel) {
        if (PanelContent* content = forms->GetForcePanelContent()) content->OnBackClick();
        return;
    }
    BroadcastEventManagerExtensions::ShowPanel(RunAccess::Bus(), m_panel);
}
