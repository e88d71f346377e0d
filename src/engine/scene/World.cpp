/*
 * Owns the scenes and drives the frame: RunFrame frees what died last frame, moves the clock on,
 * then runs starts, physics steps, starts again, updates, routines and drawing before it carries
 * out deferred destruction. Components sit in flat update and step lists and remember their own
 * index, so leaving a list only blanks an entry, and the gaps are closed once the pass is over.
 * Whatever is handed to QueueDestroy stays allocated until the next frame or Quit, which keeps
 * pointers held by a running pass usable.
 */
#include "engine/scene/World.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

World* g_world = nullptr;

// The label (owner's path, dot, hook name) is passed as a callable, so no string is built for it
// unless Log::Guard asks.
template <typename F>
void Guard(Component& component, const char* hook, F&& call) {
    Log::Guard(call, [&] { return component.Owner().Path() + "." + hook; });
}

// Closes gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's slot goes from 2
// to 1. Entries move, so call it only when no loop is still indexing the list.
void Compact(std::vector<Component*>& list, int Component::*slot) {
    size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*slot = static_cast<int>(kept);
        list[kept++] = c;
    }
    list.resize(kept);
}

}  // namespace

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : m_roots)
        if (root->Alive() && root->Name() == name) return root.get();
    return nullptr;
}

// The persistent scene is made first and so comes first in every walk over m_scenes. The template
// scene is switched off at once, which keeps it out of FindObject, ForEachLive and CountObjects.
World::World() : m_routines(std::make_unique<Routines>()) {
    assert(!g_world && "one world at a time");
    g_world = this;
    m_persistent = &CreateScene("Persistent");
    m_templates = &CreateScene("Templates");
    m_templates->m_live = false;
    m_active = &CreateScene("Untitled");
}

World::~World() {
    // Everything still here goes without hooks: the orderly way out is Quit.
    m_routines->Clear();
    for (auto& scene : m_scenes) {
        for (auto& root : scene->m_roots) root->KillRecursive(false);
        scene->m_roots.clear();
    }
    // The graves are emptied after the roots, so anything queued while the roots died is freed
    // too. g_world is reset last: destructors run by these clears can still call World::Get.
    m_graveObjects.clear();
    m_graveComponents.clear();
    g_world = nullptr;
}

World& World::Get() {
    assert(g_world && "no world");
    return *g_world;
}

bool World::Exists() {
    return g_world != nullptr;
}

Scene& World::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->m_name = std::move(name);
    // Scenes are held by pointer, so a Scene& handed out earlier stays valid when this vector
    // grows.
    m_scenes.push_back(std::move(scene));
    return *m_scenes.back();
}

void World::SetActiveScene(Scene& scene) {
    m_active = &scene;
}

// The scene must belong to this world, and the reference is dead after the call. The loop relies
// on DestroyNow taking the root out of m_roots; otherwise it would not end.
void World::UnloadScene(Scene& scene) {
    if (&scene == m_persistent || &scene == m_templates) return;
    while (!scene.m_roots.empty()) SceneObject::DestroyNow(scene.m_roots.front().get());
    if (m_active == &scene) {
        // The search does not stop at the first match, so the most recently created loaded scene
        // that remains becomes active. With none left, a fresh "Untitled" is made below, so
        // ActiveScene always has a scene to return.
        m_active = nullptr;
        for (auto& other : m_scenes)
            if (other.get() != &scene && other.get() != m_persistent && other.get() != m_templates)
                m_active = other.get();
    }
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> dead = std::move(*it);
    m_scenes.erase(it);
    if (!m_active) m_active = &CreateScene("Untitled");
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (auto& scene : m_scenes)
        if (scene.get() != m_persistent && scene.get() != m_templates) scenes.push_back(scene.get());
    return scenes;
}

std::vector<SceneObject*> World::LiveRoots() const {
    std::vector<Scene*> scenes = LoadedScenes();
    scenes.push_back(m_persistent);
    std::vector<SceneObject*> roots;
    for (Scene* scene : scenes)
        for (size_t i = 0; i < scene->RootCount(); ++i) roots.push_back(scene->Root(i));
    return roots;
}

// Searches scenes in creation order and returns the first match, so a persistent root wins over
// one of the same name in a loaded scene. Children are not searched.
SceneObject* World::FindObject(std::string_view name) const {
    for (auto& scene : m_scenes) {
        if (!scene->m_live) continue;
        if (SceneObject* root = scene->FindRoot(name)) return root;
    }
    return nullptr;
}

// Systems are not owned: remove one before it is destroyed.
void World::AddSystem(EngineSystem* system) {
    m_systems.push_back(system);
}

void World::RemoveSystem(EngineSystem* system) {
    std::erase(m_systems, system);
}

// A slot of -1 means "not in the list", so registering twice adds nothing. The two lists are
// independent; a component can be in either, both or neither.
void World::Register(Component* component) {
    if (component->m_wantsUpdate && component->m_updateSlot < 0) {
        component->m_updateSlot = static_cast<int>(m_updates.size());
        m_updates.push_back(component);
    }
    if (component->m_wantsStep && component->m_stepSlot < 0) {
        component->m_stepSlot = static_cast<int>(m_steps.size());
        m_steps.push_back(component);
    }
}

// Blanks the entry instead of erasing it. Erasing would shift the later components, making their
// slots wrong and a running pass skip one.
void World::Unregister(Component* component) {
    if (component->m_updateSlot >= 0) {
        m_updates[component->m_updateSlot] = nullptr;
        component->m_updateSlot = -1;
    }
    if (component->m_stepSlot >= 0) {
        m_steps[component->m_stepSlot] = nullptr;
        component->m_stepSlot = -1;
    }
}

void World::QueueStart(Component* component) {
    m_pendingStarts.emplace_back(component);
}

void World::DestroyAtFrameEnd(Object* target) {
    // Kept as a Ref, so a target that is gone before the frame ends is passed over.
    m_pendingDestroy.emplace_back(target);
}

void World::QueueDestroy(std::unique_ptr<SceneObject> object) {
    if (object) m_graveObjects.push_back(std::move(object));
}

void World::QueueDestroy(std::unique_ptr<Component> component) {
    if (component) m_graveComponents.push_back(std::move(component));
}

void World::RunFrame(double realDelta, bool draw) {
    FreeGraveyard();
    Time::BeginFrame(realDelta);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnInput();
    RunStarts();
    RunPhysicsSteps();
    // A second round, so that components queued by step hooks get OnStart before this frame's
    // updates.
    RunStarts();
    RunUpdates();
    m_routines->Resume(RoutinePhase::Update);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnAnimate(Time::Delta());
    if (draw)
        for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnDraw();
    m_routines->Resume(RoutinePhase::EndOfFrame);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnFrameEnd();
    // An OnDestroy may ask for more destruction: it still happens in this frame.
    while (!m_pendingDestroy.empty()) {
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& target : pending)
            if (Object* object = target.Get()) SceneObject::DestroyNow(object);
    }
}

void World::RunStarts() {
    while (!m_pendingStarts.empty()) {
        // The queue is moved out because OnStart may queue more components; those form the next
        // batch of the same call.
        auto batch = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        for (auto& ref : batch) {
            Component* component = ref.Get();
            // A component that is not live is dropped from the queue here, so it needs a new
            // QueueStart to be started later.
            if (!component || component->m_started || !component->m_live) continue;
            // Set before the hook, so a component queued twice, or queued again from its own
            // OnStart, starts once.
            component->m_started = true;
            Guard(*component, "OnStart", [&] { component->OnStart(); });
        }
    }
    std::erase_if(m_pendingStarts, [](const Ref<Component>& c) { return !c; });
}

void World::RunUpdates() {
    // The count is taken up front: components registered by a hook land behind it and get their
    // first update next frame. The loop goes by index because such an addition may reallocate the
    // list.
    size_t count = m_updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = m_updates[i];
        if (!component) continue;
        Guard(*component, "OnUpdate", [&] { component->OnUpdate(); });
        // The type has no update of its own: it leaves the update list (and only that one).
        if (!component->m_wantsUpdate && component->m_updateSlot >= 0) {
            m_updates[component->m_updateSlot] = nullptr;
            component->m_updateSlot = -1;
        }
    }
    Compact(m_updates, &Component::m_updateSlot);
}

void World::RunPhysicsSteps() {
    float step = Time::FixedDelta();
    m_physicsAccumulator += Time::Delta();
    // The cap covers the longest frame allowed, rounded up. With a maximum delta of 0.1, a step of
    // 0.03 and scale 1 that is 3.33, so 4 steps; at scale 2 it is 6.67, so 7.
    int maxSteps = std::max(1, static_cast<int>(std::ceil(Time::MaxDelta() * std::max(Time::Scale(), 1.0f) / step)));
    int steps = 0;
    // With a step of 0.02, a balance of 0.05 gives two steps and carries 0.01 into the next frame.
    // The small tolerance lets a step run when rounding leaves the balance a hair short.
    while (m_physicsAccumulator >= step - 1e-7 && steps < maxSteps) {
        m_physicsAccumulator -= step;
        ++steps;
        ++m_physicsStepCount;
        m_routines->BeginPhysicsStep();
        Time::SetInPhysicsStep(true);
        size_t count = m_steps.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = m_steps[i];
            if (!component) continue;
            Guard(*component, "OnPhysicsStep", [&] { component->OnPhysicsStep(); });
            if (!component->m_wantsStep && component->m_stepSlot >= 0) {
                m_steps[component->m_stepSlot] = nullptr;
                component->m_stepSlot = -1;
            }
        }
        Compact(m_steps, &Component::m_stepSlot);
        // Systems move on after the component hooks have run, and routines waiting for the step
        // resume after the systems, so they see its results.
        for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhysicsStep(step);
        m_routines->Resume(RoutinePhase::PhysicsStep);
        Time::SetInPhysicsStep(false);
    }
    // At the cap, at most one step of backlog is kept. Otherwise slow frames would pile up time
    // that later frames must catch up on, making them slow as well.
    if (steps == maxSteps) m_physicsAccumulator = std::min<double>(m_physicsAccumulator, step);
}

void World::FreeGraveyard() {
    m_graveComponents.clear();
    m_graveObjects.clear();
}

void World::ForEachLive(const std::function<void(Component&)>& action) {
    // Collects first and calls afterwards, so an action may change the object tree without
    // upsetting the walk. Each Ref is checked again just before its call, as an earlier action may
    // have destroyed the component.
    std::vector<Ref<Component>> live;
    std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (object.ComponentAt(i)->m_live) live.emplace_back(object.ComponentAt(i));
        for (size_t i = 0; i < object.ChildCount(); ++i) collect(*object.Child(i));
    };
    for (auto& scene : m_scenes) {
        if (!scene->m_live) continue;
        for (auto& root : scene->m_roots) collect(*root);
    }
    for (auto& ref : live)
        if (Component* component = ref.Get()) action(*component);
}

void World::SendFocus(bool focused) {
    ForEachLive([focused](Component& c) { Guard(c, "OnFocus", [&] { c.OnFocus(focused); }); });
}

// Every OnQuit runs before the first destruction, so the hooks still find the other objects in
// place. Template objects are left to the destructor.
void World::Quit() {
    ForEachLive([](Component& c) { Guard(c, "OnQuit", [&] { c.OnQuit(); }); });
    while (!m_persistent->m_roots.empty()) SceneObject::DestroyNow(m_persistent->m_roots.front().get());
    for (Scene* scene : LoadedScenes())
        while (!scene->m_roots.empty()) SceneObject::DestroyNow(scene->m_roots.front().get());
    m_routines->Clear();
    FreeGraveyard();
}

double World::PhysicsStepTime() const {
    // The balance already lacks the current step. With Now at 1.00, a balance of 0.05 and steps of
    // 0.02, the first step stands for 0.97 and the second for 0.99.
    return Time::Now() - m_physicsAccumulator;
}

size_t World::CountObjects() const {
    size_t count = 0;
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        ++count;
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
    };
    for (auto& scene : m_scenes) {
        if (!scene->m_live) continue;
        // A dead root is left out together with everything below it.
        for (auto& root : scene->m_roots)
            if (root->Alive()) visit(*root);
    }
    return count;
}
