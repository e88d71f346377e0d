#pragma once
// Bodies: kinematic ones follow their object; dynamic ones fly ballistically.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// How a force given to a body is taken.
enum class ForceMode {
    Force,           // newtons, spread over the next step (mass counts)
    Acceleration,    // units per second squared over the next step (mass ignored)
    Impulse,         // newton seconds, at once (mass counts)
    VelocityChange,  // units per second, at once (mass ignored)
};

/// A body that makes its object and the colliders below it one compound: their contacts are reported to the
/// components of this object. A kinematic body is moved by whoever moves its object. A dynamic body falls
/// under gravity and keeps its velocity and spin, slowed by drag; its object's parent still carries it.
/// Bodies never push each other or stop at colliders: there is no collision response, only ballistic flight,
/// which is all that cubes bursting apart and flying back under animation need.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass = 1;             // kilograms
    float drag = 0;             // per second: each step divides the velocity by 1 + drag * step
    float angularDrag = 0.05f;  // per second, the same for the spin
    bool useGravity = true;
    /// Below this kinetic energy per kilogram (joules) a body that no force holds falls asleep.
    float sleepThreshold = 0.005f;

    bool IsKinematic() const { return m_kinematic; }
    /// Becoming kinematic stops the body's own motion (velocity and spin are cleared).
    void SetIsKinematic(bool kinematic);

    /// World units per second.
    const Vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity);
    /// Radians per second about world axes.
    const Vec3& AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vec3& angularVelocity);

    /// Forces act on the next physics step; a kinematic body ignores them. Each wakes a sleeping body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// A force at a world point: it also turns the body about its origin.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// A blast at `position`: pushes the body away from it with `force` at the blast and nothing from `radius`
    /// on, falling off linearly with the distance to the body's nearest collider point (to its origin when it
    /// has none); radius 0 reaches everything at full force. The push acts at that nearest point. A positive
    /// `upwardsModifier` lowers the apparent blast centre by that much, so that bodies are thrown upwards.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return m_sleeping; }
    /// Stops the body until a force, a velocity or WakeUp moves it again.
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsSystem;

    void OnLiveChanged(bool live) override;
    /// Advances a dynamic body by one step of `dt` seconds.
    void Integrate(float dt, const Vec3& gravity);
    /// Angular change for a torque about world axes, through the inertia of the body's boxes.
    Vec3 AngularResponse(const Vec3& torque) const;
    bool Simulated() const { return !m_kinematic && !m_sleeping; }

    bool m_kinematic = false;
    bool m_sleeping = false;
    int m_quietSteps = 0;
    int m_slot = -1;  // index in the physics world's list of bodies, -1 when outside
    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};
    // What the forces of this step add: accelerations act over the step, changes at once.
    Vec3 m_linearAcceleration{0};
    Vec3 m_linearChange{0};
    Vec3 m_angularAcceleration{0};
    Vec3 m_angularChange{0};
};
