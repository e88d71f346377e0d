/*
 * Builds one keyed record from the current run's links and sends it as an analytics event. Each
 * link in the chain from flow to player to figure may be absent, and the keys are then still
 * written with empty or -1 values, so every event has the same shape.
 */
#include "ui/result/RunAnalytics.h"

#include "core/GameMode.h"
#include "engine/assets/Data.h"
#include "engine/scene/FieldTraits.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/links/AnalyticsEventLink.h"

#include <string>

namespace RunAnalytics {

namespace {

// Looks the mode up in the enum's name table; a value without an entry is sent as its number, so 7
// would become "7".
std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

void Send(const char* name, PanelType fromPanel) {
    GameFlowLink* flow = GameFlowLink::Current();
    PlayerLink* player = flow ? flow->Player() : nullptr;
    Figure* figure = player ? player->Forma() : nullptr;
    BalanceManager* balance = BalanceManager::TryInstance();
    Data data = Data::Map();
    data["FromPanel"] = Data::String(PanelTypeName(fromPanel));
    data["GameMode"] = Data::String(flow ? ModeName(flow->CurrentGameMode()) : "");
    data["FormaName"] = Data::String(figure ? figure->Name() : "");
    // Needs both the figure and the balance tables; -1 stands for either one being absent.
    data["FormaIndex"] = Data::Int(figure && balance ? balance->GetFormIndex(figure->Name()) : -1);
    AnalyticsEventLink::Send(name, data);
}

}  // namespace RunAnalytics
