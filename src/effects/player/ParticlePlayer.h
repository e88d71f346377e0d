#pragma once
// Players of particle systems: one system, or several systems inside one template.

#include "effects/player/EffectPlayer.h"

#include <vector>

class ParticleSystem;
class ParticleSystemRenderer;
struct ParticleShape;
namespace Effects::Particle::ParamChangers {
class ParticleParamChanger;
}

namespace Effects::Player::Particle {

using ParamChanger = Effects::Particle::ParamChangers::ParticleParamChanger;

/// Plays one particle system (without its child systems); playing lasts until its last particle has died.
class ParticlePlayer : public EffectPlayer {
public:
    static void Describe(Type<ParticlePlayer>& type);

    void Play(Transform* parent, const Vec3& position, const Quat& rotation) override;
    /// Stops emitting and clears every particle, child systems included.
    void Stop() override;
    /// Stops emitting; living particles run out.
    void Fade() override;
    bool IsPlaying() const override;

    /// The authored system, else the one on the player's own object (looked up once).
    ParticleSystem* Particles() const;
    ParticleSystemRenderer* ParticleSystemSystemRenderer() const;

private:
    ParticleSystem& Driven() const;

    mutable Ref<ParticleSystem> m_particles;
    mutable Ref<ParticleSystemRenderer> m_particleSystemRenderer;
};

/// Plays several particle systems as one; playing lasts while any of them plays. Keeps, per system, its renderer,
/// its shape settings and its parameter changers, which the run controller reads on every speed change.
class ParticlePlayerChilds : public EffectPlayer {
public:
    static void Describe(Type<ParticlePlayerChilds>& type);

    void Play(Transform* parent, const Vec3& position, const Quat& rotation) override;
    void Stop() override;
    void Fade() override;
    /// False without systems.
    bool IsPlaying() const override;

    const std::vector<Ref<ParticleSystem>>& Particles() const { return m_particles; }
    /// Entry i belongs to system i; each list is built on first use and kept.
    const std::vector<Ref<ParticleSystemRenderer>>& ParticleSystemRenderers();
    const std::vector<ParticleShape*>& ParticleSystemShapeModules();
    const std::vector<std::vector<Ref<ParamChanger>>>& ParticleParamChangers();

    std::vector<Ref<ParticleSystem>> m_particles;

private:
    std::vector<Ref<ParticleSystemRenderer>> m_particleSystemRenderers;
    std::vector<ParticleShape*> m_particleSystemShapeModules;
    std::vector<std::vector<Ref<ParamChanger>>> m_particleParamChangers;
    bool m_renderersBuilt = false;
    bool m_shapesBuilt = false;
    bool m_changersBuilt = false;
};

}  // namespace Effects::Player::Particle
