/*
 * Turns a coefficient into a particle setting: SetKoefficient() evaluates the curve and passes the
 * result to the subclass through SetValue().
 */
#include "effects/changers/ParticleParamChanger.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Type.h"

namespace Effects::Particle::ParamChangers {

void ParticleParamChanger::Describe(Type<ParticleParamChanger>& type) {
    type.Base<Component>()
        .Field("m_particleSystem", &ParticleParamChanger::m_particleSystem)
        .Field("m_curve", &ParticleParamChanger::m_curve)
        .Field("m_koefficient", &ParticleParamChanger::m_koefficient);
}

void ParticleParamChanger::SetKoefficient(float koefficient) {
    m_koefficient = koefficient;
    SetValue(m_curve.Evaluate(koefficient));
}

void BurstsTime::Describe(Type<BurstsTime>& type) {
    type.Base<ParticleParamChanger>();
}

void BurstsTime::SetValue(float value) {
    // A changer authored without its system has nothing to move.
    if (!m_particleSystem) return;
    // Bursts all land on one time: with a value of 0.2, bursts authored at 0 and 0.5 both move to
    // 0.2 and lose their spacing.
    for (ParticleBurst& burst : m_particleSystem->emission.bursts) burst.time = value;
}

}  // namespace Effects::Particle::ParamChangers
