#include "game/Game.h"

#include "core/CoreTypes.h"
#include "figures/FigureTypes.h"
#include "progression/ProgressionTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterFigureTypes();
    RegisterProgressionTypes();
}

}  // namespace Game
