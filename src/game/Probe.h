#pragma once
// What the test driver may ask of the running game: one flat record of its state.

#include "engine/assets/Data.h"

#include <string>

namespace Game {

/// The state keys the test driver prints and compares: scene, loading, gamestate, panel, board, mode, figure, gates,
/// hits, score, health, speed, balance, objects, buttons, texts, autoplay, the figure's number, mesh, cubes and
/// texture, and the runs the saved record holds.
Data Probe();

/// The screen on top: the last stack's top loader that shows or loads for a show, by its type's name; none when no
/// screen is up.
Data TopPanel();

/// Where the run is: the figure's world number, the track's location, how far ahead the next gate stands (below 0
/// once the figure has flown past a gate that was never judged), the booster held (its kind, and whether one is)
/// and whether it is working, and the kinds of booster picked up and used in the run so far.
void TrackState(Data& state);
/// The place-gate gate riding with the figure: "pieces" and "places", each a list of screen positions ("X Y",
/// fractions from the top left) of the pieces in holder order and of the target places, and "placed", the pieces
/// moved off their holders; empty lists and none when no such gate rides.
void PlaceGateState(Data& state);

/// Switches the run's auto-player on or off; false with a reason when there is no run to play.
bool SetAutoplay(bool on, std::string& error);
/// The run's auto-player is playing.
bool AutoplayOn();

}  // namespace Game
