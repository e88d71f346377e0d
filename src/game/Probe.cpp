#include "game/Probe.h"

#include "engine/scene/World.h"

namespace Game {

Data Probe() {
    Data state = Data::Map();
    World& world = World::Get();
    state["scene"] = Data::String(world.ActiveScene().Name());
    state["objects"] = Data::Int(static_cast<int64_t>(world.CountObjects()));
    return state;
}

}  // namespace Game
