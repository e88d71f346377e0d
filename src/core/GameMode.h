#pragma once
// The game modes and states. The game-flow manager homes them: it derives from MainManagerTypes, so that the mode is
// named MainManager::GameMode there, while the bus messages and helpers can name it before the manager is built.

#include <cstdint>

struct MainManagerTypes {
    /// `Number` is the count of modes; it also marks the menu right after a first launch or a language change.
    enum class GameMode : int32_t { Single = 0, Free = 1, Random = 2, PlaceGate = 3, Multiplayer = 4, Number = 5 };
    enum class GameState : int32_t { MainMenu = 0, Game = 1 };
};
