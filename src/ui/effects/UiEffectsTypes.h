#pragma once
// Registers the heads-up display's flying points and animated counters.

void RegisterUiEffectsTypes();
