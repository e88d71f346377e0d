/*
 * Ties colliders to the physics world as they go live or leave it, and answers shape queries
 * through the box that WorldBox supplies.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::isTrigger);
}

Collider::~Collider() {
    // A world torn down without hooks still destroys its colliders; they must not stay listed.
    if (m_slot >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Remove(this);
}

void Collider::OnLiveChanged(bool live) {
    PhysicsSystem::FollowLive(this, live);
}

Bounds Collider::WorldBounds() const {
    return WorldBox().Aabb();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return WorldBox().ClosestPoint(point);
}

// The search starts at the collider's own object. Null means no body or no current physics system,
// and ContactOwner then falls back to that object.
Rigidbody* Collider::AttachedRigidbody() const {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) return physics->BodyAbove(Owner());
    return nullptr;
}

SceneObject& Collider::ContactOwner() const {
    Rigidbody* body = AttachedRigidbody();
    return body ? body->Owner() : Owner();
}
