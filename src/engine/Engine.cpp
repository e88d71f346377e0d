#include "engine/Engine.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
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
    TypeRegistry::Register<Collider>("Collider");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<Rigidbody>("Rigidbody");
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
    m_physics = std::make_unique<PhysicsSystem>();
    m_world->AddSystem(m_physics.get());
}

Engine::~Engine() {
    // The world goes first: its colliders and bodies leave the physics world as they are destroyed.
    m_world.reset();
    m_physics.reset();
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
