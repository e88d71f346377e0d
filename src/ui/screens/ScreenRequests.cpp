/*
 * Builds the argument objects and event fields that the run's screens send out, reading bus, mode
 * and player through RunAccess at each call. The short ShowResult derives the panel type from the
 * mode and passes it to the long one, which wraps the reason and the flag and puts the request on
 * the run's bus. No state is kept between calls.
 */
#include "ui/screens/ScreenRequests.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/PlayerLink.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/PanelContent.h"

#include <memory>

namespace ScreenRequests {

void ShowResult(ResultPanelReason reason, bool isSubPanel) {
    PanelType type = RunAccess::Mode() == MainManagerTypes::GameMode::Single ? PanelType::ResultPanel
                                                                             : PanelType::ResultPanelRandomMode;
    ShowResult(type, reason, isSubPanel);
}

void ShowResult(PanelType type, ResultPanelReason reason, bool isSubPanel) {
    auto args = std::make_shared<ResultPanelArgs>();
    args->Reason = reason;
    args->IsSubPanel = isSubPanel;
    BroadcastEventManagerExtensions::ShowPanel(RunAccess::Bus(), type, args);
}

Data RunEventData(PanelType fromPanel) {
    Data data = Data::Map();
    data["FromPanel"] = Data::String(PanelTypeName(fromPanel));
    data["GameMode"] = Data::String(RunAccess::ModeName(RunAccess::Mode()));
    PlayerLink* player = RunAccess::Player();
    Figure* figure = player ? player->Forma() : nullptr;
    // Without a player or a figure the name is empty and the index below is -1, so the map still
    // has its four keys.
    data["FormaName"] = Data::String(figure ? figure->Name() : std::string());
    BalanceManager* balance = BalanceManager::TryInstance();
    data["FormaIndex"] = Data::Int(figure && balance ? balance->GetFormIndex(figure) : -1);
    return data;
}

}  // namespace ScreenRequests
