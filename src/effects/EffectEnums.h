#pragma once
// The kinds, places and reuse rules of named effects. Stored as 32-bit integers in content.

#include <cstdint>

namespace Effects {

/// Kinds of effect that are switched on and off together.
enum class EffectType : int32_t { GraphicEffect = 0, Sound = 1, Music = 2 };

/// The place an effect belongs to; it selects the folder its template is loaded from.
enum class GamePlace : int32_t { Game = 0, SubGame = 1 };

/// How a full pool chooses the instance it takes over for a new play.
enum class PriorityType : int32_t { Time = 0, Distance = 1, Priority = 2, PriorityAndDist = 3 };

}  // namespace Effects
