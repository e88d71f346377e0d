#pragma once
// The base of the shapes that take part in contacts and queries.

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

#include <cstdint>

class Rigidbody;
class SceneObject;

/// A shape on a scene object, carried by the object's world transform. A pair of colliders reports contacts
/// when one of them is a trigger: OnTriggerEnter and OnTriggerExit of the enabled components of each side's
/// contact owner, with the other collider, in the physics step in which they start and stop touching.
/// Disabling a collider (or switching off or destroying its object) takes it out of the physics world at once
/// and drops its contacts without exit reports.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    ~Collider() override;

    bool isTrigger = false;

    /// The shape in world space as a box, from the object's transform as it is now.
    virtual OrientedBox WorldBox() const = 0;
    /// The world axis-aligned box around the shape.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& point) const;
    /// The nearest enabled body on this object or above it: the collider is part of that compound.
    Rigidbody* AttachedRigidbody() const;
    /// The object whose components hear this collider's contacts: the body's object, or its own. Reports go to
    /// the owner the collider has when they go out.
    SceneObject& ContactOwner() const;
    /// True while the collider is in the physics world (enabled, on an active object of a live scene).
    bool InPhysicsWorld() const { return m_slot >= 0; }
    /// A number given each time the collider enters the physics world, in order; contacts are reported in it.
    uint32_t PhysicsId() const { return m_id; }

protected:
    Collider() = default;
    void OnLiveChanged(bool live) override;

private:
    friend class PhysicsSystem;
    friend class ContactTracker;

    /// What the last physics step saw of the collider: pairs of colliders that have not changed since keep
    /// their answer without a new test.
    struct StepRecord {
        OrientedBox box;
        Vec3 min{0}, max{0};
        const SceneObject* owner = nullptr;
        uint32_t pose = 0;
        uint32_t bodies = 0;
        int layer = 0;
        bool trigger = false;
        bool valid = false;
        bool unchanged = false;  // this step saw the same as the step before
    };

    int m_slot = -1;    // index in the physics world's list, -1 when outside
    uint32_t m_id = 0;  // given on entering the physics world; orders contacts deterministically
    StepRecord m_step;
};
