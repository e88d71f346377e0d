#pragma once
// Particle settings that follow a coefficient (the player's speed) through an authored curve.

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class ParticleSystem;
template <typename T>
class Type;

namespace Effects::Particle::ParamChangers {

/// Maps a coefficient through its curve to one setting of a particle system. Nothing is applied before the first
/// coefficient is set: the system keeps its authored values until then.
class ParticleParamChanger : public Component {
public:
    static void Describe(Type<ParticleParamChanger>& type);

    float Koefficient() const { return m_koefficient; }
    /// Stores the coefficient and applies the curve's value at it, also when it is unchanged.
    void SetKoefficient(float koefficient);
    ::ParticleSystem* ParticleSystem() const { return m_particleSystem.Get(); }

protected:
    virtual void SetValue(float value) = 0;

    Ref<::ParticleSystem> m_particleSystem;
    Curve m_curve;
    float m_koefficient = 1;
};

/// Moves every emission burst of its system to the value, in seconds into the cycle.
class BurstsTime : public ParticleParamChanger {
public:
    static void Describe(Type<BurstsTime>& type);

protected:
    void SetValue(float value) override;
};

}  // namespace Effects::Particle::ParamChangers
