#include "game/Game.h"

#include "core/CoreTypes.h"
#include "effects/EffectTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterEffectTypes();
}

}  // namespace Game
