#pragma once
// The argument record of a screen request.

#include "core/PanelType.h"

/// Travels with a show request; the requester makes it and the screen stack and the screen keep it (shared).
/// Screens that need more derive from it.
struct PanelShowArgs {
    virtual ~PanelShowArgs() = default;

    /// Written by the screen stack with the serving loader's type before the screen is shown.
    PanelType Type = PanelType::SwipeFormsPanel;
    /// Opens the screen over the current one without hiding it.
    bool IsSubPanel = false;
};
