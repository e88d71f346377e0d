/*
 * Puts a request's text on a board and reports back how the board was closed. The close buttons
 * only ask MessageBoardManager to hide the panel. The requester's callback runs later, from
 * OnHideFinish, which reads the flag that OnClickOk left behind.
 */
#include "ui/panels/boards/MessageBoardPanel.h"

#include "core/bus/PanelMessages.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/Quit.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"

void MessageBoardPanel::Describe(::Type<MessageBoardPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_text", &MessageBoardPanel::m_text)
        .Field("m_onNotEnoughPlastic", &MessageBoardPanel::m_onNotEnoughPlastic)
        .Method("OnClickOk", &MessageBoardPanel::OnClickOk)
        .Method("OnClickExit", &MessageBoardPanel::OnClickExit)
        .Method("OnForceBackClick", &MessageBoardPanel::OnForceBackClick);
}

void MessageBoardPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    auto* board = dynamic_cast<MessageBoardPanelShowArgs*>(args.get());
    if (m_text) m_text->SetText(board ? board->Text : std::string());
    if (dynamic_cast<MessageBoardNotEnoughPlasticArgs*>(args.get())) m_onNotEnoughPlastic.Invoke();
}

void MessageBoardPanel::OnClickOk() {
    m_lastClickedIsOk = true;
    CloseBoard(false);
}

void MessageBoardPanel::OnClickExit() {
    Platform::Quit(0);
}

void MessageBoardPanel::OnBackClick() {
    // Only this path looks at the canvas group; OK, forced back and back-to-first close without
    // it. With no group set the click goes through.
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    OnForceBackClick();
}

void MessageBoardPanel::OnForceBackClick() {
    CloseBoard(false);
}

void MessageBoardPanel::OnBackToFirstClick() {
    CloseBoard(true);
}

void MessageBoardPanel::OnHideFinish() {
    PanelContent::OnHideFinish();
    auto* board = dynamic_cast<MessageBoardPanelShowArgs*>(m_lastArgs.get());
    // The flag is copied and reset before the callback runs, so an OK given to one request is not
    // reported to the next, even if the callback asks for another board.
    bool closedByOk = m_lastClickedIsOk;
    m_lastClickedIsOk = false;
    if (board && board->ClosedCallback) board->ClosedCallback(closedByOk);
}

void MessageBoardPanel::CloseBoard(bool backToFirst) {
    BackPanelEventArg arg;
    arg.CurrentPanel = LastType();
    arg.IsBackToFirst = backToFirst;
    MessageBoardManager::Instance().Hide(arg);
}
