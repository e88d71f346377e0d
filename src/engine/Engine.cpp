#include "engine/Engine.h"

#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <cassert>

namespace {
Engine* g_engine = nullptr;
}  // namespace

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>("Component");
    TypeRegistry::Register<SceneObject>("SceneObject");
    TypeRegistry::Register<ConfigAsset>("ConfigAsset");
    TypeRegistry::Register<TextAsset>("TextAsset");
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
    if (!options.assets.empty()) Resources::SetRoot(options.assets);
    m_scenes = std::make_unique<SceneManager>(*m_world);
    m_world->AddSystem(m_scenes.get());
}

Engine::~Engine() {
    m_world->RemoveSystem(m_scenes.get());
    m_scenes.reset();
    // Assets go while the world and the GL context they may hold on to still exist.
    Resources::Clear();
    m_world.reset();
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
