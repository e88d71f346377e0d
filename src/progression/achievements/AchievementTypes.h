#pragma once
// Registration of the game's achievement kinds and leaderboard feeds.

/// Registers every kind under its dotted name ("Social.Achievements.PassGates").
void RegisterAchievementTypes();
