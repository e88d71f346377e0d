#pragma once
// The base of every behaviour and every engine part that sits on a scene object.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SceneObject;
class Collider;
template <typename T>
class Type;
using Transform = SceneObject;

class Component : public Object {
public:
    static void Describe(Type<Component>& type);
    ~Component() override;

    SceneObject& Owner() const { return *m_owner; }
    /// The owner's spatial side: a scene object is its own transform.
    Transform& transform() const { return *m_owner; }
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its tree.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    /// Runs the routine's first step now; later steps follow the frame.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    /// Calls `action` after `seconds` of scaled game time (or real time).
    RoutineHandle CallLater(float seconds, std::function<void()> action, bool realTime = false);

    // Hooks. OnCreate runs once when the object first is active in a live tree, its fields already set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void OnPhysicsStep();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;
    /// Engine parts react to being switched on and off in the tree.
    virtual void OnLiveChanged(bool /*live*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend class Instantiator;
    friend struct detail::RoutineState;

    void SetLive(bool live);
    void ForgetRoutine(detail::RoutineState* state);

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_dying = false;
    bool m_started = false;
    bool m_live = false;        // enabled and in an active, live tree: hooks run
    bool m_wantsUpdate = true;  // cleared when the base OnUpdate runs: the type has none of its own
    bool m_wantsStep = true;
    int m_updateSlot = -1;
    int m_stepSlot = -1;
    std::vector<std::shared_ptr<detail::RoutineState>> m_routines;
};

#include "engine/scene/SceneObject.h"

template <typename T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}
