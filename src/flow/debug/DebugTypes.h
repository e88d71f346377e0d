#pragma once
// Registration of the debug menu and its items.

/// Registers the overlay and every item under its dotted name ("DebugMenu.AddPlastic").
void RegisterDebugTypes();
