#pragma once
// The physics world: which colliders and bodies take part, and the physics step that moves bodies and
// reports contacts.

#include "engine/math/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerTable.h"
#include "engine/scene/World.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Collider;
class Rigidbody;
class SceneObject;

/// The engine part that runs physics in each physics step: after the components' step hooks it flies the
/// dynamic bodies, then finds the contacts that began and ended and reports them. One exists at a time.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The running physics world, or none.
    static PhysicsSystem* Current();

    void OnPhysicsStep(float dt) override;

    LayerTable& Layers() { return m_layers; }
    Vec3 gravity{0, -9.81f, 0};

    /// The colliders in the physics world, in no promised order.
    const std::vector<Collider*>& Colliders() const { return m_colliders; }
    /// The nearest body in the physics world on `object` or above it.
    Rigidbody* BodyAbove(const SceneObject& object) const;
    /// Contact pairs that are touching now (for tests and diagnostics).
    size_t ContactCount() const { return m_contacts.Count(); }

    // Used by colliders and bodies as they enter and leave the physics world.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    // Lists a collider or body while it is live and drops it otherwise; a no-op without a physics system.
    template <typename T>
    static void FollowLive(T* member, bool live) {
        if (PhysicsSystem* physics = Current()) live ? physics->Add(member) : physics->Remove(member);
    }

private:
    friend class ContactTracker;

    LayerTable m_layers;
    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    std::unordered_map<const SceneObject*, Rigidbody*> m_bodyOwners;
    ContactTracker m_contacts;
    uint32_t m_nextColliderId = 1;
    uint32_t m_bodyVersion = 0;  // changes whenever a body enters or leaves, which may remake compounds
};
