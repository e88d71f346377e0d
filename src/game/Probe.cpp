#include "game/Probe.h"

#include "engine/scene/FieldTraits.h"
#include "engine/scene/World.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"

namespace Game {

namespace {

std::string ModeName(MainManager::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

Data Probe() {
    Data state = Data::Map();
    World& world = World::Get();
    state["scene"] = Data::String(world.ActiveScene().Name());
    LoadingScreen* loading = LoadingScreen::TryInstance();
    state["loading"] = Data::Bool(loading && loading->IsLoading());
    if (MainManager* flow = MainManager::TryInstance()) {
        state["mode"] = Data::String(ModeName(flow->CurrentGameMode));
        bool inGame = flow->CurrentGameState() == MainManager::GameState::Game;
        state["gamestate"] = Data::String(inGame ? "Game" : "MainMenu");
    } else {
        state["mode"] = Data::Null();
        state["gamestate"] = Data::Null();
    }
    state["objects"] = Data::Int(static_cast<int64_t>(world.CountObjects()));
    return state;
}

}  // namespace Game
