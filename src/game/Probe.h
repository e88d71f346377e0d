#pragma once
// What the test driver may ask of the running game: one flat record of its state.

#include "engine/assets/Data.h"

namespace Game {

/// The state keys the test driver prints and compares: scene, loading, gamestate, panel, board, mode, figure, gates,
/// hits, score, health, speed, balance, objects, buttons, texts.
Data Probe();

}  // namespace Game
