#include "engine/Engine.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleEngine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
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
    RegisterRenderTypes();
    RegisterParticleTypes();
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
    m_particles = std::make_unique<ParticleEngine>();
    m_world->AddSystem(m_particles.get());
    if (m_display) {
        m_renderer = std::make_unique<RenderSystem>();
        m_world->AddSystem(m_renderer.get());
    }
}

Engine::~Engine() {
    if (m_renderer) m_world->RemoveSystem(m_renderer.get());
    m_world->RemoveSystem(m_particles.get());
    m_world.reset();
    m_renderer.reset();
    m_particles.reset();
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
