/*
 * Keeps flat lists of the live colliders and bodies and runs the physics step over them: awake
 * dynamic bodies move first, then the contact tracker works from their new poses. A member stores
 * its own list index in m_slot, with -1 for outside, so it can be found without a search. A map
 * from object to body serves the walk up the hierarchy in BodyAbove.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <cassert>

namespace {
PhysicsSystem* g_physics = nullptr;
}  // namespace

PhysicsSystem::PhysicsSystem() {
    assert(!g_physics && "one physics world at a time");
    g_physics = this;
}

PhysicsSystem::~PhysicsSystem() {
    // Members may outlive the world. A slot of -1 makes a later Remove return at once.
    for (Collider* collider : m_colliders) collider->m_slot = -1;
    for (Rigidbody* body : m_bodies) body->m_slot = -1;
    g_physics = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return g_physics;
}

void PhysicsSystem::OnPhysicsStep(float dt) {
    // Integration runs no hooks, so the list cannot change under it.
    for (Rigidbody* body : m_bodies)
        if (body->Simulated()) body->Integrate(dt, gravity);
    m_contacts.Step(*this);
}

Rigidbody* PhysicsSystem::BodyAbove(const SceneObject& object) const {
    if (m_bodyOwners.empty()) return nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        auto it = m_bodyOwners.find(o);
        if (it != m_bodyOwners.end()) return it->second;
    }
    return nullptr;
}

void PhysicsSystem::Add(Collider* collider) {
    if (collider->m_slot >= 0) return;
    collider->m_slot = static_cast<int>(m_colliders.size());
    // A collider that leaves and comes back gets a fresh id, while slots are reused.
    collider->m_id = m_nextColliderId++;
    collider->m_step.valid = false;
    m_colliders.push_back(collider);
}

void PhysicsSystem::Remove(Collider* collider) {
    if (collider->m_slot < 0) return;
    m_contacts.Forget(collider);
    // The last collider fills the hole: with slots 0, 1 and 2, removing 0 moves 2 to 0. If the
    // collider is itself last, these writes hit itself, so its -1 must be set after them.
    Collider* last = m_colliders.back();
    m_colliders[collider->m_slot] = last;
    last->m_slot = collider->m_slot;
    m_colliders.pop_back();
    collider->m_slot = -1;
}

void PhysicsSystem::Add(Rigidbody* body) {
    if (body->m_slot >= 0) return;
    body->m_slot = static_cast<int>(m_bodies.size());
    m_bodies.push_back(body);
    ++m_bodyVersion;
    // emplace keeps an existing entry, so the first of several bodies on one object stays its
    // owner.
    m_bodyOwners.emplace(&body->Owner(), body);
}

void PhysicsSystem::Remove(Rigidbody* body) {
    if (body->m_slot < 0) return;
    Rigidbody* last = m_bodies.back();
    m_bodies[body->m_slot] = last;
    last->m_slot = body->m_slot;
    m_bodies.pop_back();
    body->m_slot = -1;
    ++m_bodyVersion;
    auto it = m_bodyOwners.find(&body->Owner());
    if (it != m_bodyOwners.end() && it->second == body) {
        m_bodyOwners.erase(it);
        // A second body on the same object takes over the compound.
        for (Rigidbody* other : m_bodies)
            if (&other->Owner() == &body->Owner()) {
                m_bodyOwners.emplace(&other->Owner(), other);
                break;
            }
    }
}
