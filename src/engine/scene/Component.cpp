/*
 * Moves a component through its life and keeps the routines it has started. SetLive is the centre:
 * it weighs the enabled flag against the state of the tree, acts only when the result changes, and
 * pairs registration in the World with the enable and disable hooks. A routine's state is shared
 * between the component's own list and the World's scheduler, so either side can outlast the
 * other, and the destructor cuts the link back to the component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

void Component::Describe(Type<Component>& type) {
    type.Property("m_enabled", &Component::Enabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

// The owner is cleared before Destroy, so nothing that runs during it can come back through the
// state to a half-destroyed component.
Component::~Component() {
    for (auto& state : m_routines) {
        state->owner = nullptr;
        state->done = true;
        state->Destroy();
    }
}

const std::string& Component::Name() const {
    return m_owner->Name();
}
void Component::SetName(std::string name) {
    m_owner->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On an inactive object only the flag changes; no hook runs from here.
    if (m_owner && m_owner->ActiveInHierarchy()) SetLive(m_owner->LiveTree());
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_owner && m_owner->ActiveInHierarchy();
}

// An override that calls this base clears the flag too.
void Component::OnUpdate() {
    m_wantsUpdate = false;
}
void Component::OnPhysicsStep() {
    m_wantsStep = false;
}

void Component::SetLive(bool treeLive) {
    if (!Alive()) return;
    if (treeLive && !m_created) {
        // Set before the hook, so a nested SetLive cannot run OnCreate twice. A disabled component
        // in a live tree still gets OnCreate, but not OnEnable.
        m_created = true;
        Log::Guard([&] { OnCreate(); }, [&] { return m_owner->Path() + ".OnCreate"; });
        // OnCreate may have switched the object off, or destroyed it.
        if (!Alive() || !m_owner->ActiveInHierarchy()) return;
    }
    // Worked out after OnCreate, which may have changed m_enabled or already brought the component
    // live through a nested call.
    bool live = treeLive && m_enabled;
    if (live == m_live) return;
    // Recorded before the hooks, so an OnEnable that disables its own component finds it live and
    // takes the other branch.
    m_live = live;
    World& world = World::Get();
    if (live) {
        world.Register(this);
        if (!m_started) world.QueueStart(this);
        OnLiveChanged(true);
        Log::Guard([&] { OnEnable(); }, [&] { return m_owner->Path() + ".OnEnable"; });
    } else {
        world.Unregister(this);
        OnLiveChanged(false);
        Log::Guard([&] { OnDisable(); }, [&] { return m_owner->Path() + ".OnDisable"; });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Release passes the coroutine to this method, so each way out must destroy it or give it to a
    // state.
    auto handle = routine.Release();
    if (!handle) return {};
    if (!m_owner || !m_owner->ActiveInHierarchy() || !m_owner->LiveTree() || !Alive()) {
        Log::Warning("{}: a routine cannot start on an inactive object", m_owner ? m_owner->Path() : "component");
        handle.destroy();
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = handle;
    state->owner = this;
    handle.promise().state = state.get();
    m_routines.push_back(state);
    World::Get().m_routines->Add(state);
    // The first step may finish or stop the routine, so the state is complete and on both lists
    // before it runs.
    detail::ResumeRoutine(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    // Works on a copy because stopping a routine may erase it from m_routines.
    auto all = m_routines;
    for (auto& state : all) RoutineHandle(state).Stop();
}

void Component::ForgetRoutine(detail::RoutineState* state) {
    std::erase_if(m_routines, [state](const auto& s) { return s.get() == state; });
}

namespace {
Routine Later(float seconds, std::function<void()> action, bool realTime) {
    if (realTime)
        co_await RealSeconds{seconds};
    else
        co_await Seconds{seconds};
    action();
}
}  // namespace

RoutineHandle Component::CallLater(float seconds, std::function<void()> action, bool realTime) {
    return StartRoutine(Later(seconds, std::move(action), realTime));
}
