#include "game/Game.h"

#include "core/CoreTypes.h"
#include "flow/FlowTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterFlowTypes();
}

}  // namespace Game
