#pragma once
// Requests and analytics data that several in-run screens make alike.

#include "core/PanelType.h"
#include "engine/assets/Data.h"
#include "ui/panels/PanelArgs.h"

namespace ScreenRequests {

/// Requests the result screen of the current mode: ResultPanel in Single, ResultPanelRandomMode otherwise.
void ShowResult(ResultPanelReason reason, bool isSubPanel);
/// Requests the result screen of the given type.
void ShowResult(PanelType type, ResultPanelReason reason, bool isSubPanel);

/// FromPanel, GameMode, FormaName and FormaIndex of the flown figure, as the run's analytics events carry them.
Data RunEventData(PanelType fromPanel);

}  // namespace ScreenRequests
