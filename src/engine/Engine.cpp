#include "engine/Engine.h"

#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

#include <cassert>

namespace {
Engine* g_engine = nullptr;
}  // namespace

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>("Component");
    TypeRegistry::Register<SceneObject>("SceneObject");

    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<RectMask>("RectMask");
    TypeRegistry::Register<UiImage>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Icon>("Icon");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
    // Fingers first, then the interface takes the ones over it, then the gestures see the rest.
    AddSystem(std::make_unique<InputSystem>());
    AddSystem(std::make_unique<UiInputSystem>());
    AddSystem(std::make_unique<GestureSystem>());
    // Last, so that the interface draws over the 3D picture.
    AddSystem(std::make_unique<UiRenderSystem>());
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    m_world->AddSystem(system.get());
    m_systems.push_back(std::move(system));
}

Engine::~Engine() {
    m_world.reset();
    while (!m_systems.empty()) m_systems.pop_back();
    m_display.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

void Engine::RunFrame(double realDelta, bool draw) {
    m_world->RunFrame(realDelta, draw && m_display != nullptr);
}
