#pragma once
// Registration of the heads-up display's types.

/// Registers the display, its bars and its task rows.
void RegisterHudTypes();
