#include "game/Game.h"

#include "core/CoreTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
}

}  // namespace Game
