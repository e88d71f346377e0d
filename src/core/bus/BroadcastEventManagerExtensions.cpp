/*
 * Each function fills one message on its own stack and posts it; the bus delivers synchronously,
 * so the handlers have finished when the function returns.
 */
#include "core/bus/BroadcastEventManagerExtensions.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"

namespace BroadcastEventManagerExtensions {

void ShowPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType type, std::shared_ptr<PanelShowArgs> args) {
    NeedShowPanelEventArg message;
    message.Type = type;
    // Handlers share the caller's record, not a copy of it, so changes made through one pointer
    // show through the others.
    message.Args = args ? std::move(args) : std::make_shared<PanelShowArgs>();
    bus.Call(message);
}

void BackPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType currentPanel) {
    BackPanelEventArg message;
    message.CurrentPanel = currentPanel;
    message.IsBackToFirst = false;
    bus.Call(message);
}

void BackToFirstPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType currentPanel) {
    BackPanelEventArg message;
    message.CurrentPanel = currentPanel;
    // Both back requests use one message type; this flag alone tells them apart.
    message.IsBackToFirst = true;
    bus.Call(message);
}

void SetPauseGame(BroadcastEvent::BroadcastEventManager& bus, bool isPause, SetPauseEventArgs::PauseReason reason) {
    SetPauseEventArgs message;
    message.IsPause = isPause;
    message.Reason = reason;
    bus.Call(message);
}

}  // namespace BroadcastEventManagerExtensions
