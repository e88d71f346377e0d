#pragma once
// The analytics events of the end-of-run screens, with the keys they all carry.

#include "core/PanelType.h"

namespace RunAnalytics {

/// Sends `name` with "FromPanel" (the screen), "GameMode" (the current mode's name), "FormaName" (the run's figure)
/// and "FormaIndex" (that figure's place in the balance tables' figure list).
void Send(const char* name, PanelType fromPanel);

}  // namespace RunAnalytics
