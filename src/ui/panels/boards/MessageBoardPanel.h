#pragma once
// The content of a text board: a text and its buttons.

#include "ui/panels/PanelContent.h"

class Text;

/// A message board's content, and the base of the rate-us and ad-loading boards. It shows the request's text;
/// OK closes it and tells the requester so, Back closes it without; the exit button ends the program.
class MessageBoardPanel : public PanelContent {
public:
    static void Describe(::Type<MessageBoardPanel>& type);

    void OnClickOk();
    void OnClickExit();
    /// Closes the board without looking at its interactability (the ad-loading board closes itself so).
    void OnForceBackClick();

    void OnBackClick() override;
    void OnBackToFirstClick() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHideFinish() override;

    Ref<Text> m_text;
    EventList<> m_onNotEnoughPlastic;  // when the board says that the plastic is not enough
    bool m_lastClickedIsOk = false;

private:
    void CloseBoard(bool backToFirst);
};
