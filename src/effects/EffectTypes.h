#pragma once
// Registration of the effects' described types.

/// Registers the effect manager, its table, the players, the configurations and hooks, the changers and the
/// effect enumerations.
void RegisterEffectTypes();
