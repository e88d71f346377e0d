#pragma once
// Registration of the in-run screens' types.

/// Registers the pause and countdown screens, the pause buttons and the panel-bound widgets.
void RegisterScreenTypes();
