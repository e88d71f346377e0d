/*
 * Plays particle systems as effects, one in ParticlePlayer and a list in ParticlePlayerChilds.
 * Both let the base show the object before the systems start, and clear the systems before it is
 * hidden. Playing is read from the systems, so after a Fade it lasts until the living particles
 * are gone. The list version also caches per-system lookups that line up by index with
 * m_particles.
 */
#include "effects/player/ParticlePlayer.h"

#include "effects/changers/ParticleParamChanger.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Type.h"

namespace Effects::Player::Particle {

void ParticlePlayer::Describe(Type<ParticlePlayer>& type) {
    type.Base<EffectPlayer>()
        .Field("m_particles", &ParticlePlayer::m_particles)
        .Field("m_particleSystemRenderer", &ParticlePlayer::m_particleSystemRenderer);
}

ParticleSystem* ParticlePlayer::Particles() const {
    if (!m_particles) m_particles = GetComponent<ParticleSystem>();
    return m_particles.Get();
}

ParticleSystemRenderer* ParticlePlayer::ParticleSystemSystemRenderer() const {
    if (!m_particleSystemRenderer) m_particleSystemRenderer = GetComponent<ParticleSystemRenderer>();
    return m_particleSystemRenderer.Get();
}

ParticleSystem& ParticlePlayer::Driven() const {
    // Fills m_particles if it is still empty, ahead of the dereference.
    Particles();
    return *m_particles;
}

void ParticlePlayer::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    EffectPlayer::Play(parent, position, rotation);
    // Starts this system alone, whereas Stop and Fade pass true first and reach its child systems
    // too.
    Driven().Play(false);
}

void ParticlePlayer::Stop() {
    Driven().Stop(true, true);
    EffectPlayer::Stop();
}

void ParticlePlayer::Fade() {
    Driven().Stop(true, false);
}

bool ParticlePlayer::IsPlaying() const {
    return Driven().IsPlaying();
}

void ParticlePlayerChilds::Describe(Type<ParticlePlayerChilds>& type) {
    type.Base<EffectPlayer>().Field("m_particles", &ParticlePlayerChilds::m_particles);
}

void ParticlePlayerChilds::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    EffectPlayer::Play(parent, position, rotation);
    // Child systems are not started along with their parent, so a nested system must be in the
    // list itself to play.
    for (const Ref<ParticleSystem>& system : m_particles) system->Play(false);
}

void ParticlePlayerChilds::Stop() {
    for (const Ref<ParticleSystem>& system : m_particles) system->Stop(true, true);
    EffectPlayer::Stop();
}

void ParticlePlayerChilds::Fade() {
    for (const Ref<ParticleSystem>& system : m_particles) system->Stop(true, false);
}

bool ParticlePlayerChilds::IsPlaying() const {
    for (const Ref<ParticleSystem>& system : m_particles)
        if (system->IsPlaying()) return true;
    return false;
}

const std::vector<Ref<ParticleSystemRenderer>>& ParticlePlayerChilds::ParticleSystemRenderers() {
    // Built once: systems added to m_particles after the first call get no entry here.
    if (!m_renderersBuilt) {
        m_renderersBuilt = true;
        for (const Ref<ParticleSystem>& system : m_particles)
            m_particleSystemRenderers.emplace_back(system->GetComponent<ParticleSystemRenderer>());
    }
    return m_particleSystemRenderers;
}

const std::vector<ParticleShape*>& ParticlePlayerChilds::ParticleSystemShapeModules() {
    if (!m_shapesBuilt) {
        m_shapesBuilt = true;
        // These point into the systems themselves, so they are valid only while the systems live.
        for (const Ref<ParticleSystem>& system : m_particles) m_particleSystemShapeModules.push_back(&system->shape);
    }
    return m_particleSystemShapeModules;
}

const std::vector<std::vector<Ref<ParamChanger>>>& ParticlePlayerChilds::ParticleParamChangers() {
    if (!m_changersBuilt) {
        m_changersBuilt = true;
        std::vector<ParamChanger*> found;
        for (const Ref<ParticleSystem>& system : m_particles) {
            // Emptied per system, so that one system's changers do not end up in the next entry.
            // Systems with two, none and one changer give entries of those sizes; the empty one
            // keeps the indexes aligned.
            found.clear();
            system->Owner().GetComponents(found);
            m_particleParamChangers.emplace_back(found.begin(), found.end());
        }
    }
    return m_particleParamChangers;
}

}  // namespace Effects::Player::Particle
