/*
 * Flies dynamic bodies without collision response. Force calls only add to four pending vectors;
 * Integrate folds these into velocity and spin once per step, clears them, moves the object and
 * counts quiet steps towards sleep. Torques and explosions first gather the compound's colliders,
 * for its inertia and its nearest point. World axes are used throughout, except inside
 * AngularResponse and when the pose is handed to a parent.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace {

/// Steps in a row below the sleep threshold before a body falls asleep.
constexpr int kStepsToSleep = 5;

// Keeps a mass of zero or less from dividing by zero or turning a push around.
float SafeMass(float mass) {
    return std::max(mass, 1e-6f);
}

// An exact test without tolerance: even a tiny push counts as a push and restarts the sleep count
// in Integrate.
bool IsZero(const Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

/// Calls `action` with every collider in the physics world that belongs to `body`'s compound.
template <typename F>
void ForEachCollider(const Rigidbody& body, F&& action) {
    // The child search also finds colliders attached to another body further down; the test
    // against `body` leaves those out. The list is built anew on each call, so a torque costs a
    // walk of the hierarchy.
    std::vector<Collider*> colliders;
    body.Owner().GetComponentsInChildren(colliders);
    for (Collider* collider : colliders)
        if (collider->InPhysicsWorld() && collider->AttachedRigidbody() == &body) action(*collider);
}

}  // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("sleepThreshold", &Rigidbody::sleepThreshold)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
        .Method("SetIsKinematic", &Rigidbody::SetIsKinematic)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

Rigidbody::~Rigidbody() {
    if (m_slot >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Remove(this);
}

void Rigidbody::OnLiveChanged(bool live) {
    PhysicsSystem::FollowLive(this, live);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (kinematic) {
        m_velocity = m_angularVelocity = Vec3(0);
        // Pending pushes go too, or they would burst out once the body turned dynamic again.
        m_linearAcceleration = m_linearChange = m_angularAcceleration = m_angularChange = Vec3(0);
    } else {
        // This also runs when the body was dynamic already, so passing false wakes a sleeper.
        WakeUp();
    }
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    m_velocity = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vec3& angularVelocity) {
    m_angularVelocity = angularVelocity;
    WakeUp();
}

void Rigidbody::Sleep() {
    m_sleeping = true;
    m_quietSteps = 0;
    m_velocity = m_angularVelocity = Vec3(0);
    // Forces added earlier in the same step are dropped with the motion.
    m_linearAcceleration = m_linearChange = m_angularAcceleration = m_angularChange = Vec3(0);
}

void Rigidbody::WakeUp() {
    m_sleeping = false;
    m_quietSteps = 0;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (m_kinematic) return;
    WakeUp();
    switch (mode) {
        case ForceMode::Force:
            m_linearAcceleration += force / SafeMass(mass);
            break;
        case ForceMode::Acceleration:
            m_linearAcceleration += force;
            break;
        case ForceMode::Impulse:
            m_linearChange += force / SafeMass(mass);
            break;
        case ForceMode::VelocityChange:
            m_linearChange += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (m_kinematic) return;
    WakeUp();
    switch (mode) {
        case ForceMode::Force:
            m_angularAcceleration += AngularResponse(torque);
            break;
        case ForceMode::Acceleration:
            m_angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            m_angularChange += AngularResponse(torque);
            break;
        case ForceMode::VelocityChange:
            m_angularChange += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (m_kinematic) return;
    AddForce(force, mode);
    // The lever arm starts at the object's position, which serves as the centre of mass. A force
    // whose line passes through it gives no torque. In the modes that ignore mass, this cross
    // product is taken directly as angular acceleration or spin change.
    Vec3 torque = glm::cross(position - Owner().Position(), force);
    if (!IsZero(torque)) AddTorque(torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (m_kinematic) return;
    Vec3 origin = Owner().Position();
    Vec3 nearest = origin;
    float distance = std::numeric_limits<float>::infinity();
    ForEachCollider(*this, [&](const Collider& collider) {
        Vec3 point = collider.ClosestPoint(position);
        float d = glm::length(point - position);
        if (d < distance) {
            distance = d;
            nearest = point;
        }
    });
    // Still infinite means that no collider gave a point; `nearest` is then the object's origin
    // already.
    if (distance == std::numeric_limits<float>::infinity()) distance = glm::length(origin - position);
    if (radius > 0 && distance > radius) return;
    // At radius 4, a distance of 1 leaves 0.75 of the force and a distance of 4 leaves none.
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // The lowered centre changes just the direction of the push; reach and falloff were measured
    // from the real position.
    Vec3 blast = position - Vec3(0, upwardsModifier, 0);
    Vec3 away = nearest - blast;
    // Normalizing a zero vector would give NaN, so a nearest point on the blast centre falls back
    // to the direction of the origin, and then to straight up.
    if (glm::dot(away, away) < 1e-12f) away = origin - blast;
    away = glm::dot(away, away) < 1e-12f ? Math::Up : glm::normalize(away);
    AddForceAtPosition(away * (force * falloff), nearest, mode);
}

Vec3 Rigidbody::AngularResponse(const Vec3& torque) const {
    // The inertia of a solid box that spans the compound's boxes, along the body's own axes.
    Quat rotation = Owner().Rotation();
    Quat toBody = glm::inverse(rotation);
    Vec3 origin = Owner().Position();
    // The bounds start inside out, so lo.x > hi.x afterwards tells that no collider was found and
    // the object's scale stands in for the size.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    ForEachCollider(*this, [&](const Collider& collider) {
        OrientedBox box = collider.WorldBox();
        for (int corner = 0; corner < 8; ++corner) {
            Vec3 p = box.center;
            // Bit k of `corner` picks the side on axis k: corner 5 (binary 101) is plus on x,
            // minus on y, plus on z.
            for (int k = 0; k < 3; ++k) p += box.axes[k] * (((corner >> k) & 1) ? box.extents[k] : -box.extents[k]);
            Vec3 local = toBody * (p - origin);
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
    });
    Vec3 size = lo.x <= hi.x ? hi - lo : glm::abs(Owner().LossyScale());
    Vec3 sq = size * size;
    // A solid box has inertia m/12 times the sum of the squares of the other two sides: a unit
    // cube of mass 6 gets 0.5 * (1 + 1) = 1 on each axis. The floor of 1e-9 avoids dividing by
    // zero for a box without size.
    float m = SafeMass(mass) / 12.0f;
    Vec3 inertia = glm::max(Vec3(m * (sq.y + sq.z), m * (sq.x + sq.z), m * (sq.x + sq.y)), Vec3(1e-9f));
    return rotation * ((toBody * torque) / inertia);
}

void Rigidbody::Integrate(float dt, const Vec3& gravity) {
    // Must be read before the pending vectors are cleared below, as the sleep test at the end
    // needs it.
    bool pushed = !IsZero(m_linearAcceleration) || !IsZero(m_linearChange) || !IsZero(m_angularAcceleration) ||
                  !IsZero(m_angularChange);
    Vec3 acceleration = m_linearAcceleration + (useGravity ? gravity : Vec3(0));
    // Velocity is updated before position, so a push already moves the body in this same step.
    m_velocity += acceleration * dt + m_linearChange;
    m_angularVelocity += m_angularAcceleration * dt + m_angularChange;
    m_linearAcceleration = m_linearChange = m_angularAcceleration = m_angularChange = Vec3(0);
    // Dividing slows the body without ever reversing it, however large the drag: drag 2 with a
    // step of 0.5 s halves the velocity.
    if (drag > 0) m_velocity /= 1.0f + drag * dt;
    if (angularDrag > 0) m_angularVelocity /= 1.0f + angularDrag * dt;

    if (!IsZero(m_velocity) || !IsZero(m_angularVelocity)) {
        SceneObject& object = Owner();
        // Read the pose afresh, so that a body under a moving parent is carried along by it.
        Vec3 position = object.Position() + m_velocity * dt;
        Quat rotation = object.Rotation();
        float spin = glm::length(m_angularVelocity);
        // The turn goes on the left because the spin is about world axes. Normalizing keeps
        // rounding errors from building up over many steps.
        if (spin > 0) rotation = glm::normalize(glm::angleAxis(spin * dt, m_angularVelocity / spin) * rotation);
        if (SceneObject* parent = object.Parent())
            object.SetLocalPose(parent->InverseTransformPoint(position),
                                glm::normalize(glm::inverse(parent->Rotation()) * rotation));
        else
            object.SetLocalPose(position, rotation);
    }

    // Gravity keeps a body awake even at rest, for example at the top of its flight, where its
    // speed passes through zero.
    bool pulled = useGravity && !IsZero(gravity);
    float energy = 0.5f * (glm::dot(m_velocity, m_velocity) + glm::dot(m_angularVelocity, m_angularVelocity));
    // At the default threshold of 0.005, a body without spin counts as quiet below 0.1 units per
    // second, since 0.5 * 0.1 * 0.1 = 0.005. The fifth quiet step in a row puts it to sleep.
    if (!pulled && !pushed && energy < sleepThreshold) {
        if (++m_quietSteps >= kStepsToSleep) Sleep();
    } else {
        m_quietSteps = 0;
    }
}
