#pragma once
// Shortcuts that post the messages driving the screen manager and the pause state.

#include "core/PanelType.h"
#include "core/bus/RunMessages.h"

#include <memory>

struct PanelShowArgs;
namespace BroadcastEvent {
class BroadcastEventManager;
}

namespace BroadcastEventManagerExtensions {

/// Posts NeedShowPanelEventArg for `type`; with no arguments record a fresh default one is sent, never none.
void ShowPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType type, std::shared_ptr<PanelShowArgs> args = {});
/// Posts BackPanelEventArg: one step back from `currentPanel`.
void BackPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType currentPanel);
/// Posts BackPanelEventArg: back to the first screen of `currentPanel`'s stack.
void BackToFirstPanel(BroadcastEvent::BroadcastEventManager& bus, PanelType currentPanel);
/// Posts SetPauseEventArgs.
void SetPauseGame(BroadcastEvent::BroadcastEventManager& bus, bool isPause, SetPauseEventArgs::PauseReason reason);

}  // namespace BroadcastEventManagerExtensions
