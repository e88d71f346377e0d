#pragma once
// Registration of the localisation's described types.

/// Registers the text manager, the replacement list and the language names.
void RegisterLocalizationTypes();
