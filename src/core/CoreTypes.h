#pragma once
// Registration of the core utilities' described types.

/// Registers the scene helpers and the enumerations that content names (screens, game modes).
void RegisterCoreTypes();
