/*
 * Runs a panel through show and hide as a chain: activate or block input, call the overridable
 * step and the listeners, play a clip in a routine, then call the finishing step. Both directions
 * share a single routine, so starting one cancels the other's finish. The bus events take their
 * type from the last arguments, which therefore have to be stored before any step runs.
 */
#include "ui/panels/PanelContent.h"

#include "core/PanelShowArgs.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/links/PanelAnalyticsLink.h"

using BroadcastEvent::BroadcastEventManager;

void PanelContent::Describe(::Type<PanelContent>& type) {
    type.Base<Component>()
        .Field("m_animation", &PanelContent::m_animation)
        .Field("m_showPanelAnimName", &PanelContent::m_showPanelAnimName)
        .Field("m_hidePanelAnimName", &PanelContent::m_hidePanelAnimName)
        .Field("m_animatedDummy", &PanelContent::m_animatedDummy)
        .Field("m_onShowEvent", &PanelContent::m_onShowEvent)
        .Field("m_onHideEvent", &PanelContent::m_onHideEvent)
        .Method("OnBackClick", &PanelContent::OnBackClick)
        .Method("OnBackToFirstClick", &PanelContent::OnBackToFirstClick);
}

void PanelContent::OnCreate() {
    if (m_animatedDummy) m_mainCanvasGroup = m_animatedDummy->GetComponent<CanvasGroup>();
}

void PanelContent::Show(std::shared_ptr<PanelShowArgs> args) {
    // The dummy and the pointer input come back first, undoing what the previous hide switched
    // off; the arguments are stored before OnShow because LastType reads them.
    SetActive(true);
    SetPointerInput(true);
    m_lastArgs = std::move(args);
    OnShow(m_lastArgs);
    m_onShowEvent.Invoke();
    StartAnimation(m_showPanelAnimName, &PanelContent::OnShowFinish);
}

void PanelContent::Hide() {
    // Cleared before the listeners run, so they already see the panel as not shown, although its
    // clip has yet to play.
    m_isShown = false;
    SetPointerInput(false);
    m_onHideEvent.Invoke();
    OnHide();
    StartAnimation(m_hidePanelAnimName, &PanelContent::OnHideFinish);
}

bool PanelContent::IsActive() const {
    return m_animatedDummy && m_animatedDummy->ActiveSelf();
}

void PanelContent::SetActive(bool active) {
    if (m_animatedDummy) m_animatedDummy->SetActive(active);
}

PanelType PanelContent::LastType() const {
    // Before any arguments were given this is the zero value of the type.
    return m_lastArgs ? m_lastArgs->Type : PanelType{};
}

void PanelContent::OnShow(const std::shared_ptr<PanelShowArgs>& /*args*/) {
    if (PanelAnalyticsLink* analytics = PanelAnalyticsLink::Current())
        analytics->CustomEvent(PanelTypeName(LastType()));
    BroadcastEventManager::Instance().Call(PanelShowStartEvent(LastType(), this));
}

void PanelContent::OnShowFinish() {
    m_isShown = true;
    BroadcastEventManager::Instance().Call(PanelShowedEvent(LastType(), this));
}

void PanelContent::OnHideFinish() {
    // Deactivated before the event goes out, so its receivers find the panel inactive.
    SetActive(false);
    BroadcastEventManager::Instance().Call(PanelHideFinishEvent(LastType(), this));
}

void PanelContent::OnBackClick() {
    // A panel without a main canvas group always passes the request on.
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    BroadcastEventManagerExtensions::BackPanel(BroadcastEventManager::Instance(), LastType());
}

void PanelContent::OnBackToFirstClick() {
    BroadcastEventManagerExtensions::BackToFirstPanel(BroadcastEventManager::Instance(), LastType());
}

void PanelContent::StartAnimation(const std::string& animName, void (PanelContent::*completion)()) {
    // One clip at a time: the completion of a clip that a later show or hide cut short never runs.
    m_animationRoutine.Stop();
    m_animationRoutine = StartRoutine(AnimAsync(animName, completion));
}

// The name is taken by value so that the coroutine keeps its own copy across the frames it waits.
Routine PanelContent::AnimAsync(std::string animName, void (PanelContent::*completion)()) {
    m_isShowHideProcess = true;
    if (!animName.empty()) {
        // Without an animation component the loop ends at once and the completion follows without
        // a wait. The reference is tested again every frame, so losing the component mid-clip also
        // ends the wait.
        if (m_animation) m_animation->Play(animName);
        while (m_animation && m_animation->IsPlaying()) co_await NextFrame{};
    }
    // Cleared before the completion, so receivers of its event no longer see a clip in progress.
    m_isShowHideProcess = false;
    (this->*completion)();
}

void PanelContent::SetPointerInput(bool enabled) {
    if (!m_inputGuard) {
        // Until the first hide there is no guard and nothing to re-enable, so a panel that is only
        // shown never gets one.
        if (enabled) return;
        // Placed on the root rather than the dummy, which keeps it apart from the main canvas
        // group that OnBackClick checks.
        m_inputGuard = Owner().AddComponent<CanvasGroup>();
    }
    m_inputGuard->interactable = enabled;
    m_inputGuard->blocksPointer = enabled;
}

std::string PanelTypeName(PanelType type) {
    // The first name with a matching value wins; a value of 250 without a name would give "250".
    for (const auto& [name, value] : EnumNames<PanelType>::values)
        if (value == static_cast<int64_t>(type)) return name;
    return std::to_string(static_cast<int32_t>(type));
}
