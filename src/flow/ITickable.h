#pragma once
// The per-frame registry's contract: the track's decorations and distance-switched renderers are what registers, so
// the contract is the one the level publishes.

#include "level/LevelServices.h"

/// An object that the game-flow manager ticks once per frame while it is registered.
using ITickable = Level::ITickable;
