#include "engine/Engine.h"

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
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
}

Engine::~Engine() {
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
