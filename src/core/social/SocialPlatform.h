#pragma once
// The game-services platforms the game knows of.

#include <string>

namespace Social {

/// Only GameServices is in use: the platform of this game, and the folder name of its identifier maps.
enum class SocialPlatform { Editor = 0, Desktop = 1, GameServices = 2 };

/// The platform's name ("GameServices").
std::string ToString(SocialPlatform platform);

}  // namespace Social
