/*
 * Writes the shared colour, while there is one, into the particle system at creation and again on
 * each update.
 */
#include "effects/changers/StaticStartColorChangerOrbelith.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Type.h"

void StaticStartColorChangerOrbelith::Describe(Type<StaticStartColorChangerOrbelith>& type) {
    type.Base<Component>().Field("m_particles", &StaticStartColorChangerOrbelith::m_particles);
}

void StaticStartColorChangerOrbelith::OnCreate() {
    Apply();
}

void StaticStartColorChangerOrbelith::OnUpdate() {
    Apply();
}

void StaticStartColorChangerOrbelith::Apply() {
    if (!TargetStartColor) return;
    if (!m_particles) m_particles = GetComponent<ParticleSystem>();
    // The former start colour is not saved, so emptying TargetStartColor later leaves the last
    // forced colour in place.
    m_particles->main.startColor = ColorRange(*TargetStartColor);
}
