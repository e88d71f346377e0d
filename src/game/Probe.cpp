#include "game/Probe.h"

#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"

#include <functional>

namespace Game {

namespace {

std::string ModeName(MainManager::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

/// The texts a player can see now: live, non-empty, and not faded out by their colour or a group above them.
Data VisibleTexts() {
    Data texts = Data::List();
    std::function<void(SceneObject&, float)> visit = [&](SceneObject& object, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
        if (alpha <= 0.01f) return;
        if (auto* text = object.GetComponent<Text>())
            if (text->Enabled() && !text->text.empty() && text->color.a * alpha > 0.01f)
                texts.Push(Data::String(text->text));
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i), alpha);
    };
    World& world = World::Get();
    std::vector<Scene*> scenes = world.LoadedScenes();
    scenes.push_back(&world.PersistentScene());
    for (Scene* scene : scenes)
        for (size_t i = 0; i < scene->RootCount(); ++i) visit(*scene->Root(i), 1.0f);
    return texts;
}

Data TappableButtons() {
    Data buttons = Data::List();
    for (const EventSystem::Tappable& tappable : EventSystem::Tappables()) buttons.Push(Data::String(tappable.name));
    return buttons;
}

}  // namespace

Data Probe() {
    Data state = Data::Map();
    World& world = World::Get();
    state["scene"] = Data::String(world.ActiveScene().Name());
    LoadingScreen* loading = LoadingScreen::TryInstance();
    state["loading"] = Data::Bool(loading && loading->IsLoading());
    if (MainManager* flow = MainManager::TryInstance()) {
        state["mode"] = Data::String(ModeName(flow->CurrentGameMode()));
        bool inGame = flow->CurrentGameState() == MainManager::GameState::Game;
        state["gamestate"] = Data::String(inGame ? "Game" : "MainMenu");
    } else {
        state["mode"] = Data::Null();
        state["gamestate"] = Data::Null();
    }
    state["objects"] = Data::Int(static_cast<int64_t>(world.CountObjects()));
    state["buttons"] = TappableButtons();
    state["texts"] = VisibleTexts();
    state["autoplay"] = Data::Bool(AutoplayOn());
    return state;
}

}  // namespace Game
