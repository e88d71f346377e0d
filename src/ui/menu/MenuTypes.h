#pragma once
// Registration of the menu screens' types.

/// Registers the carousel, the figure previews, the mode pages and their views, and the menu screens.
void RegisterMenuTypes();
