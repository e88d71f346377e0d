#pragma once
// Registration of the panel framework's and the message boards' types.

/// Registers the screen framework, the message boards and the enumerations of the show arguments.
void RegisterPanelTypes();
