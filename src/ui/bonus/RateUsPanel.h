#pragma once
// The rate-us board with its three answers, and the plain rate button.

#include "engine/scene/Component.h"
#include "ui/panels/boards/MessageBoardPanel.h"

/// The content of the rate-us board: Later asks again a few launches on, Rate and Never stop asking.
class RateUsPanel : public MessageBoardPanel {
public:
    static void Describe(::Type<RateUsPanel>& type);

    void OnClickLater();
    void OnClickRateUs();
    void OnClickNeverShow();

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHideFinish() override { MessageBoardPanel::OnHideFinish(); }

    Ref<SceneObject> m_neverShowButton;
    int m_laterButtonLaunchesCount = 2;

private:
    void HideBoard();
};

/// Opens the game's store page.
class RateUsButton : public Component {
public:
    static void Describe(::Type<RateUsButton>& type);
    void OnClick();
};
