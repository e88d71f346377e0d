/*
 * Runs the cancel button of the waiting board: OnShow hides it and starts a delayed routine,
 * OnHide stops that routine, and OnBackClick acts only while the button is active.
 */
#include "ads/AdsLoading.h"

#include "ads/AdsHelper.h"
#include "engine/scene/SceneObject.h"

void AdsLoading::Describe(::Type<AdsLoading>& type) {
    type.Base<MessageBoardPanel>()
        .Field("m_cancelLoadingObject", &AdsLoading::m_cancelLoadingObject)
        .Field("m_cancelLoadingTime", &AdsLoading::m_cancelLoadingTime)
        .Method("OnBackClick", &AdsLoading::OnBackClick);
}

void AdsLoading::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    MessageBoardPanel::OnShow(args);
    // An earlier show may have left the button active, so each show starts with it hidden.
    if (SceneObject* cancel = m_cancelLoadingObject.Get()) cancel->SetActive(false);
    m_showRoutine = StartRoutine(ShowCancelLater());
}

Routine AdsLoading::ShowCancelLater() {
    co_await Seconds{m_cancelLoadingTime};
    if (SceneObject* cancel = m_cancelLoadingObject.Get()) cancel->SetActive(true);
}

void AdsLoading::OnHide() {
    MessageBoardPanel::OnHide();
    // Otherwise the button could still be switched on after the board was closed.
    if (m_showRoutine.Running()) StopRoutine(m_showRoutine);
}

void AdsLoading::OnHideFinish() {
    MessageBoardPanel::OnHideFinish();
}

void AdsLoading::OnBackClick() {
    SceneObject* cancel = m_cancelLoadingObject.Get();
    if (!cancel || !cancel->ActiveSelf()) return;
    if (AdsHelper* ads = AdsHelper::TryInstance()) ads->CancelLoadingForShow();
    OnForceBackClick();
}
