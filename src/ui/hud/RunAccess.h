#pragma once
// Short ways for the run's screens to reach the run's player, the mode and the bus.

#include "core/GameMode.h"
#include "core/bus/BroadcastEventManager.h"
#include "progression/links/GameFlowLink.h"

#include <string>

namespace RunAccess {

/// The player of the current run, or none.
inline PlayerLink* Player() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->Player() : nullptr;
}

/// The mode of the current or last run; Single without a game flow.
inline MainManagerTypes::GameMode Mode() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->CurrentGameMode() : MainManagerTypes::GameMode::Single;
}

/// The mode's name as resources and analytics spell it ("Single", "Random", ...).
std::string ModeName(MainManagerTypes::GameMode mode);

inline BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

}  // namespace RunAccess
