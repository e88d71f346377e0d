#pragma once
// Registration of the menu's shop, settings, worlds, bonus and tip screens and of the menu's small widgets.

/// Registers every type of the folders below: tips, shop, settings, worlds, bonus and widgets.
void RegisterMenuScreenTypes();
