/*
 * Carries one cube through a figure change: a physics blast, a pause, then an interpolated flight
 * into the new figure. Init arms it and clears the phase flags, and Tick starts each phase once
 * the progress passed in reaches the cube's own delay. SetAssymblyParams has to be called before
 * the flight, since Tick holds the cube until then. Physics moves the cube during the blast, Tick
 * during the flight.
 */
#include "figures/FigureCubeAnimExplosionHelper.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void FigureCubeAnimExplosionHelper::Describe(Type<FigureCubeAnimExplosionHelper>& type) {
    type.Base<Component>();
}

void FigureCubeAnimExplosionHelper::Init(const Vec3& offset, float force, float radius, float modifier, float delay) {
    m_rigidbody = Owner().GetComponent<Rigidbody>();
    m_localPosExplosion = offset;
    m_explosionForce = force;
    m_explosionRadius = radius;
    m_explosionModifer = modifier;
    m_delayProgress = delay;
    SceneObject* parent = Owner().Parent();
    Owner().SetParent(parent ? parent->Parent() : nullptr, true);
    m_assemblyStarted = m_explosionStarted = m_assemblyParamsSeted = m_isFinished = false;
}

void FigureCubeAnimExplosionHelper::SetAssymblyParams(SceneObject& targetParent) {
    m_targetParentTransform = &targetParent;
    m_assemblyParamsSeted = true;
}

bool FigureCubeAnimExplosionHelper::Tick(float explosionProgress, float assemblyProgress, std::optional<Vec3> fromPoint,
                                         std::optional<Vec3> toPoint, std::optional<Vec3> fromRotation) {
    if (m_isFinished) return false;
    if (!m_explosionStarted) {
        if (explosionProgress >= m_delayProgress) StartExlosion();
        return false;
    }
    if (!m_assemblyParamsSeted) return false;
    // The delay shifts the flight without shortening it: with a delay of 0.25 the cube sets off at
    // an assembly progress of 0.25 and arrives at 1.25, so the progress has to run past 1.
    float t = assemblyProgress - m_delayProgress;
    if (t < 0) return false;
    if (!m_assemblyStarted) {
        // The cube has just changed parent, so its local pose is new; returning true lets the
        // caller record that pose as the start of the flight.
        StartAssembly();
        return true;
    }
    Vec3 from = fromPoint.value_or(Owner().LocalPosition());
    Owner().SetLocalPosition(Math::Lerp(from, toPoint.value_or(from), t));
    Owner().SetLocalRotation(Math::Euler(Math::Lerp(fromRotation.value_or(Vec3(0)), Vec3(0), t)));
    if (t >= 1) m_isFinished = true;
    return false;
}

void FigureCubeAnimExplosionHelper::StartExlosion() {
    m_explosionStarted = true;
    if (auto* box = Owner().GetComponent<BoxCollider>()) box->SetEnabled(true);
    if (!m_rigidbody) return;
    // The body turns dynamic before the force is added, because a kinematic body does not respond
    // to forces.
    m_rigidbody->SetIsKinematic(false);
    m_rigidbody->useGravity = true;
    SceneObject* parent = Owner().Parent();
    Vec3 centre = (parent ? parent->Position() : Vec3(0)) + m_localPosExplosion;
    m_rigidbody->AddExplosionForce(m_explosionForce, centre, m_explosionRadius, m_explosionModifer);
}

void FigureCubeAnimExplosionHelper::StartAssembly() {
    m_assemblyStarted = true;
    if (m_targetParentTransform) Owner().SetParent(m_targetParentTransform.Get(), true);
    if (m_rigidbody) {
        m_rigidbody->SetIsKinematic(true);
        m_rigidbody->useGravity = false;
    }
    if (auto* box = Owner().GetComponent<BoxCollider>()) box->SetEnabled(false);
}
