#pragma once
// The game's entry points for the programs that run it.

namespace Game {

/// Registers every component and record type of the game with the type registry.
void RegisterTypes();

}  // namespace Game
