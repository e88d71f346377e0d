#include "game/Game.h"

namespace Game {

void RegisterTypes() {}

}  // namespace Game
