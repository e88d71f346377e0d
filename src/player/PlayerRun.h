#pragma once
// The run controller's look-ups of the run around it: the mode, the level generator and the bought figures.

#include "core/GameMode.h"

#include <string>

namespace Level {
class LevelGenerator;
}

namespace PlayerRun {

using GameMode = MainManagerTypes::GameMode;

/// The current game mode, as the track's services know it (the flow's in the game, set by hand in tools).
GameMode Mode();
/// The mode's enumeration name ("Single", "Random" ...).
std::string ModeName(GameMode mode);
/// The run's level generator: the flow's while it owns one, else the one given to `UseLevel`, else the one last set
/// up; none outside a run.
Level::LevelGenerator* Level();
/// The level generator that tools and tests drive by hand, without the flow; none forgets it.
void UseLevel(Level::LevelGenerator* level);
/// Figures of the balance tables that the profile has bought; 0 without tables or profile.
int BoughtFiguresCount();

}  // namespace PlayerRun
