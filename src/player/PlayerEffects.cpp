// Effects played with the figure's mesh, plastic, the music fades by reason, the rotation sounds and the filling of
// the authored lists.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "effects/player/AudioPlayer.h"
#include "effects/player/GamePlayers.h"
#include "effects/player/ParticlePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleModules.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "player/Player.h"
#include "progression/balance/BalanceManager.h"

#include <algorithm>

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

/// Gives an empty list the default and repeats its last entry until it has `count` entries.
template <typename T>
void ValidationAddTo(std::vector<T>& list, size_t count, const T& defaultValue) {
    // The entry is needed before the loop, since back() on an empty vector is undefined. A list
    // {1, 2} with count 4 becomes {1, 2, 2, 2}; a longer list isn't cut.
    if (list.empty()) list.push_back(defaultValue);
    while (list.size() < count) list.push_back(list.back());
}

}  // namespace

// Scores need one entry more than speeds, because the state before any increase has a multiplier
// too: a maximum of 3 increases asks for 4 multipliers and 3 speed steps per mode.
void Player::FillAuthoredLists() {
    ValidationAddTo(m_scoreMultipliers, static_cast<size_t>(std::max(0, m_maxSpeedIncreaseCount)) + 1, 1);
    for (SpeedForMode& speeds : m_modeSpeeds)
        ValidationAddTo(speeds.m_holeIncreasesSpeed, static_cast<size_t>(std::max(0, m_maxSpeedIncreaseCount)),
                        Vec3(0.5f, 0, 0));
    const size_t reasons = static_cast<size_t>(SoundFadeReason::Number);
    // A short list is rebuilt from CopyOf copies, and the missing tail is filled with default
    // slots.
    if (m_mainThemeFadeParams.size() < reasons) {
        std::vector<SoundFadeParams> slots;
        for (const SoundFadeParams& slot : m_mainThemeFadeParams) slots.push_back(SoundFadeParams::CopyOf(slot));
        slots.resize(reasons);
        m_mainThemeFadeParams = std::move(slots);
    }
    // Each slot's reason is made equal to its index, which lets FadeMusic find a slot by casting
    // the reason.
    for (size_t i = 0; i < m_mainThemeFadeParams.size(); ++i)
        m_mainThemeFadeParams[i].m_fadeReason = static_cast<SoundFadeReason>(i);
    // Without a balance manager three health entries are assumed; a maximum of zero or less still
    // gives one entry.
    BalanceManager* balance = BalanceManager::TryInstance();
    ValidationAddTo(m_increaseHealthOnHole, static_cast<size_t>(std::max(1, balance ? balance->MaxHealth() : 3)),
                    0.05f);
}

void Player::OnValidateHealth() {
    if (BalanceManager* balance = BalanceManager::GetComponentOnly())
        ValidationAddTo(m_increaseHealthOnHole, static_cast<size_t>(std::max(1, balance->MaxHealth())), 0.05f);
}

// Plays the effect in any case, but returns null when its player isn't a ParticlePlayerChilds. A
// null or non-mesh object leaves the effect's own shapes in place.
Effects::Player::EffectPlayer* Player::PlayerEffectInTagWithOtherMesh(EffectConfig& effect, SceneObject* tag,
                                                                      Object* mesh) {
    effect.m_parent = tag;
    effect.PlayEffect();
    Effects::Player::EffectPlayer* player = effect.CurrentEffectPlayer();
    auto* particles = dynamic_cast<Effects::Player::Particle::ParticlePlayerChilds*>(player);
    if (!particles) return nullptr;
    if (auto* shape = dynamic_cast<Mesh*>(mesh)) {
        for (const Ref<ParticleSystemRenderer>& renderer : particles->ParticleSystemRenderers())
            if (renderer && renderer->Enabled()) renderer->mesh = shape;
        // The particles are born on the figure's own surface.
        for (ParticleShape* module : particles->ParticleSystemShapeModules())
            if (module && module->enabled) {
                module->type = EmitterShape::Mesh;
                module->mesh = shape;
            }
    }
    return particles;
}

// With no figure the mesh is null, and the effect plays unchanged.
Effects::Player::EffectPlayer* Player::PlayerEffectWithFormaMesh(EffectConfig& effect) {
    return PlayerEffectInTagWithOtherMesh(effect, InnertiaRotator().PlatformTransform(),
                                          m_forma ? m_forma->SharedMeshForEffect() : nullptr);
}

void Player::AddPlastic(int delta) {
    m_totalSessionStats.m_plastic += delta;
    m_figureSessionStats->m_plastic += delta;
    Bus::Instance().Call(
        PlasticPickUpEventArg(static_cast<float>(m_totalSessionStats.m_plastic), static_cast<float>(delta)));
}

// Turns one reason on or off and refades the theme. The target volume comes from all enabled slots
// together, while the fade time comes from a single deciding slot.
void Player::FadeMusic(SoundFadeReason reason, bool enable) {
    const auto index = static_cast<size_t>(reason);
    if (index >= m_mainThemeFadeParams.size()) return;
    // Refreshed whatever the reason, because the product below includes this slot whenever it is
    // enabled.
    const auto changed = static_cast<size_t>(SoundFadeReason::ChangedKoefficient);
    if (changed < m_mainThemeFadeParams.size())
        m_mainThemeFadeParams[changed].m_volumeKoefficient =
            m_soundFadeBySpeedKoefficientCurve.Evaluate(m_curMoveSpeedXKoefficient);
    // Recorded before the slow-motion return further down, so a change made during slow motion
    // still counts at the next fade.
    m_mainThemeFadeParams[index].Enabled = enable;
    // The first enabled slot in reason order sets the time, leaving out ChangedKoefficient; if
    // there is none, the reason just changed supplies its own time, as when the last fade is
    // lifted.
    const SoundFadeParams* deciding = &m_mainThemeFadeParams[index];
    for (const SoundFadeParams& slot : m_mainThemeFadeParams)
        if (slot.Enabled && slot.m_fadeReason != SoundFadeReason::ChangedKoefficient) {
            deciding = &slot;
            break;
        }
    const float target = GetMusicKoefficientMultiplier();
    // A figure opening's slow motion owns the music while it runs.
    if (m_switchFormTimeScaleChanger) return;
    MainManager* flow = MainManager::TryInstance();
    AudioPlayerOrbelith* theme = flow ? flow->GetMainThemePlayer() : nullptr;
    // Relative to the theme's start volume: 0.8 with two enabled slots of 0.5 each fades to 0.2.
    if (theme) theme->Fade(deciding->m_fadeTime, theme->StartVolume() * target, false);
}

// With no slot enabled the product is 1, the full start volume.
float Player::GetMusicKoefficientMultiplier() const {
    float product = 1;
    for (const SoundFadeParams& slot : m_mainThemeFadeParams)
        if (slot.Enabled) product *= slot.m_volumeKoefficient;
    return product;
}

void Player::PlaySwipeSound() {
    if (m_soundRealizationVariant == SoundRealizationVariant::None || !m_rotateSoundSource) return;
    float volume = 1;
    if (m_soundRealizationVariant == SoundRealizationVariant::SwipeVolume) {
        ::InnertiaRotator& rotator = InnertiaRotator();
        SceneObject* platform = rotator.PlatformTransform();
        // The orientation the magnet would pull the target to; the platform's angle from it sets
        // how loud the swipe is.
        const Quat snapped =
            Math::Euler(rotator.CalcMagnetTargetRotation(rotator.TargetRotation(), rotator.MinMagnetAngle()));
        const float angle = platform ? Math::Angle(platform->Rotation(), snapped) : 0.0f;
        volume = m_swipeVolumeByAngle.Evaluate(std::abs(angle));
    }
    m_rotateSoundSource->SetVolume(volume);
    m_rotateSoundSource->Play();
}

// Takes the target rotation from before the touch was applied and measures how far it has moved
// since.
void Player::UpdateMoveSound(const Vec3& targetBefore) {
    if (m_soundRealizationVariant != SoundRealizationVariant::SwipeAndMove) {
        m_moveSoundVolume = 0;
    } else {
        const Vec3 change = InnertiaRotator().TargetRotation() - targetBefore;
        // The squared length, so the curve must be authored for squares: a change of (3, 4, 0) is
        // looked up at 25.
        const float d = change.x * change.x + change.y * change.y + change.z * change.z;
        const float v = m_moveSoundVolume;
        // Taking the larger value means movement only raises the volume: at 0.2 with a curve value
        // of 0.1 it stays at 0.2. Falling is left to DecayMoveSound.
        m_moveSoundVolume =
            Math::Lerp(v, std::max(m_rotateVolumeCurveOnTouchMove.Evaluate(d), v), m_rotateVolumeSpeedOnMove);
    }
    if (m_rotateSoundSourceOnTouchMove) m_rotateSoundSourceOnTouchMove->SetVolume(m_moveSoundVolume);
}

void Player::DecayMoveSound() {
    if (m_moveSoundVolume <= 0) return;
    m_moveSoundVolume = Math::Lerp(m_moveSoundVolume, 0.0f, m_rotateVolumeSpeedOffMove * Time::Delta());
    // The lerp only approaches zero, so small values are snapped to it. The source then gets that
    // zero once, and later calls return at the top.
    if (m_moveSoundVolume <= 0.003f || m_soundRealizationVariant != SoundRealizationVariant::SwipeAndMove)
        m_moveSoundVolume = 0;
    if (m_rotateSoundSourceOnTouchMove) m_rotateSoundSourceOnTouchMove->SetVolume(m_moveSoundVolume);
}
