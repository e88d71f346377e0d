#pragma once
// The scenes and the frame: which hooks, routines and engine parts run, in what order.

#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class SceneObject;

/// A set of root objects. The world has the loaded scenes, a persistent scene and a template scene.
class Scene {
public:
    const std::string& Name() const { return m_name; }
    size_t RootCount() const { return m_roots.size(); }
    SceneObject* Root(size_t index) const { return m_roots[index].get(); }
    /// The first root of that name, or none.
    SceneObject* FindRoot(std::string_view name) const;
    /// Template scenes never run hooks.
    bool IsLive() const { return m_live; }

private:
    friend class World;
    friend class SceneObject;
    std::string m_name;
    bool m_live = true;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

/// An engine part that takes its turn in the frame (physics, animation, drawing, audio, input).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    /// After the components' step hooks: move bodies, report contacts.
    virtual void OnPhysicsStep(float /*dt*/) {}
    /// After updates and routines.
    virtual void OnAnimate(float /*dt*/) {}
    virtual void OnDraw() {}
    virtual void OnFrameEnd() {}
};

class World {
public:
    World();
    ~World();
    /// The one world of the program. It exists from construction to destruction.
    static World& Get();
    static bool Exists();

    Scene& ActiveScene() { return *m_active; }
    Scene& PersistentScene() { return *m_persistent; }
    Scene& TemplateScene() { return *m_templates; }
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    /// Destroys every root of the scene now and removes it (not the persistent or template scene).
    void UnloadScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    /// The root objects of the loaded scenes, then those of the persistent scene: every live object is under one.
    std::vector<SceneObject*> LiveRoots() const;
    /// Every root object of the live scenes whose name matches.
    SceneObject* FindObject(std::string_view name) const;

    /// Runs one frame of `realDelta` real seconds; `draw` false skips the drawing systems (headless runs).
    void RunFrame(double realDelta, bool draw = true);
    /// Systems run in the order they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    /// Focus changes reach every live component's OnFocus.
    void SendFocus(bool focused);
    /// Orderly shutdown: OnQuit for all, then destruction, oldest persistent root first.
    void Quit();
    bool QuitRequested() const { return m_quitRequested; }
    void RequestQuit() { m_quitRequested = true; }
    /// Inside a physics step: the game time it stands for, the frame's time less what is still to be stepped.
    double PhysicsStepTime() const;
    /// Number of live scene objects (for the test driver).
    size_t CountObjects() const;

    // Used by scene objects and components.
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueStart(Component* component);
    void DestroyAtFrameEnd(Object* target);
    void QueueDestroy(std::unique_ptr<SceneObject> object);
    void QueueDestroy(std::unique_ptr<Component> component);

private:
    void RunStarts();
    void RunUpdates();
    void RunPhysicsSteps();
    void FreeGraveyard();
    void ForEachLive(const std::function<void(Component&)>& action);

    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    Scene* m_templates = nullptr;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<EngineSystem*> m_systems;
    std::vector<Component*> m_updates;
    std::vector<Component*> m_steps;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<Object>> m_pendingDestroy;
    std::vector<std::unique_ptr<SceneObject>> m_graveObjects;
    std::vector<std::unique_ptr<Component>> m_graveComponents;
    double m_physicsAccumulator = 0;
    bool m_quitRequested = false;
    bool m_iterating = false;

public:
    /// Routine bookkeeping lives with the routines (Routine.cpp).
    struct Routines;
    std::unique_ptr<Routines> m_routines;
    long m_physicsStepCount = 0;
};
