#pragma once
// The content of the ad-loading board: it waits for an ad, and offers a cancel after a while.

#include "ui/panels/boards/MessageBoardPanel.h"

/// Shows its cancel button after m_cancelLoadingTime seconds of game time; the button and the Back key then give
/// the wait up (AdsHelper::CancelLoadingForShow) and close the board at once. Before that Back does nothing.
class AdsLoading : public MessageBoardPanel {
public:
    static void Describe(::Type<AdsLoading>& type);

    void OnBackClick() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHide() override;
    void OnHideFinish() override;

private:
    Routine ShowCancelLater();

    Ref<SceneObject> m_cancelLoadingObject;
    float m_cancelLoadingTime = 5;
    RoutineHandle m_showRoutine;
};
