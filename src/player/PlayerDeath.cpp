// Damage, the death sequence and its end, resurrection, and the end of a run without death.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "effects/changers/ParticleParamChanger.h"
#include "effects/player/EffectPlayer.h"
#include "effects/player/GamePlayers.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "level/gates/Gate.h"
#include "level/interactives/Interactive.h"
#include "platform/Device.h"
#include "player/Player.h"
#include "player/PlayerAnalyticsLink.h"
#include "player/PlayerRun.h"
#include "progression/profile/Profile.h"
#include "progression/profile/Settings.h"

#include <algorithm>
#include <cmath>

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

/// Runs linearly from 0 to `length` and back over twice the length.
float PingPong(float t, float length) {
    // A zero or negative length would give fmod a zero or negative period, so it yields 0 here.
    // With a length of 3, t = 4 gives cycle 4 and the result 6 - 4 = 2.
    if (length <= 0) return 0;
    const float cycle = std::fmod(t, 2 * length);
    return cycle <= length ? cycle : 2 * length - cycle;
}

// An empty curve counts as zero seconds long, so a routine timed by it ends after its first
// applied step.
float LastKeyTime(const Curve& curve) {
    return curve.Empty() ? 0.0f : curve.Keys().back().time;
}

// Null when the effect has no player or one of another type; ApplyEffectPlayerKoefficient accepts
// that null.
Effects::Player::Particle::ParticlePlayerChilds* AsParticleChilds(Effects::Player::EffectPlayer* player) {
    return dynamic_cast<Effects::Player::Particle::ParticlePlayerChilds*>(player);
}

}  // namespace

// A hit first ends what the player was doing (held booster, running interactive), then takes
// health, and starts either the death sequence or just the damage camera move.
void Player::OnDamaged() {
    if (Profile* profile = Profile::TryInstance(); profile && profile->Settings().m_vibroEnabled) Platform::Vibrate();
    if (IsBoosterPickUped()) {
        EndHeldBooster(false);
        PlayerLink::EventBoosterPickBreaked.Invoke();
    }
    if (m_currentInteractive) {
        // The field is cleared before EndInteract, so anything that call reaches already sees no
        // current interactive.
        Ref<Interactives::Interactive> running = m_currentInteractive;
        m_currentInteractive = nullptr;
        running->EndInteract(false);
    }
    PlayerEffectWithFormaMesh(m_damagedEffect);
    // God mode still lets health drop to 1: a hit at 2 leaves 1, and from there hits cost nothing.
    const bool godHolds = m_debugGodMode && m_curHealth <= 1;
    if (!godHolds) {
        SetCurHealth(m_curHealth - 1);
        const bool wasDead = m_isDead;
        // Zero health is still alive: a hit at 1 leaves 0 and the run goes on, and the next one
        // goes to -1 and kills.
        m_isDead = m_curHealth < 0;
        ResetSpeed();
        if (m_animation) m_animation->Play();
        // Checking the earlier state keeps further hits on a dead player from restarting the
        // sequence and sending its events again.
        if (m_isDead && !wasDead) {
            SendFirstDeadOnce();
            SendFormEvent("Dead");
            Bus::Instance().Call(StartDeadProcessEventArg());
            m_becameDead = true;
            m_deadProgress = 0;
            m_deadAnimProgress = 0;
            // Read as a value falling from 1 to 0 while UpdateDeadAnimProgress raises
            // m_deadAnimProgress.
            if (m_forma) m_forma->StartDeadEffect([this] { return 1 - m_deadAnimProgress; });
            m_startDeadSimpleEffect.m_parent = InnertiaRotator().PlatformTransform();
            m_startDeadSimpleEffect.PlayEffect();
            PlayerEffectWithFormaMesh(m_startDeadEffect);
            m_deadPrcessCouroutine.Stop();
            m_deadPrcessCouroutine = StartRoutine(DeadProcessRotate());
            StartCameraProcess(m_deadCameraLocalPosY, m_deadCameraLocalPosZ);
            // Leaving here keeps the damage camera move below from replacing the death camera
            // routine just started, as both use the same handle.
            return;
        }
    } else {
        ResetSpeed();
        if (m_animation) m_animation->Play();
    }
    StartCameraProcess(m_damagedCameraLocalPosY, m_damagedCameraLocalPosZ);
}

void Player::SendFirstDeadOnce() {
    Profile* profile = Profile::TryInstance();
    // Only the first death in the life of the saved profile.
    if (!profile || profile->ProfileData().m_firstDeadDetected) return;
    profile->ProfileData().m_firstDeadDetected = true;
    SendFormEvent("FirstDead");
}

// One handle serves both camera moves, so a new one stops the old and two routines don't write the
// rig's position at once.
void Player::StartCameraProcess(const Curve& y, const Curve& z) {
    m_cameraPrcessCouroutine.Stop();
    m_cameraPrcessCouroutine = StartRoutine(CameraProcess(y, z));
}

// The curves are taken by value, so the coroutine keeps its own copies across its suspensions.
Routine Player::CameraProcess(Curve y, Curve z) {
    const double start = Time::Now();
    const float duration = std::max(LastKeyTime(y), LastKeyTime(z));
    co_await NextFrame{};
    while (true) {
        const float t = static_cast<float>(Time::Now() - start);
        if (SceneObject* rig = m_deadCameraTransform.Get()) {
            Vec3 local = rig->LocalPosition();
            local.y = y.Evaluate(t);
            local.z = z.Evaluate(t);
            rig->SetLocalPosition(local);
        }
        // Tested after the write, so the step that reaches or passes the last key is still
        // applied.
        if (t >= duration) break;
        co_await NextFrame{};
    }
}

Routine Player::DeadProcessRotate() {
    const double start = Time::Now();
    const float half = m_deadRotateInterval * 0.5f;
    const float duration = LastKeyTime(m_deadProcessLocalPosYCurve);
    co_await NextFrame{};
    while (true) {
        const float t = static_cast<float>(Time::Now() - start);
        if (SceneObject* platform = InnertiaRotator().PlatformTransform()) {
            // Shifting the ping-pong by half an interval makes the first turn short. With an
            // interval of 2 the value starts at -1 and crosses zero at t = 1, 5 and 7: one second
            // backwards, four forwards, two backwards.
            const float value = PingPong(t, m_deadRotateInterval + half) - half;
            const float sign = value >= 0 ? 1.0f : -1.0f;
            platform->Rotate(m_deadProcessRotateSpeed * Time::Delta() * sign, true);
            Vec3 local = platform->LocalPosition();
            local.y = m_deadProcessLocalPosYCurve.Evaluate(t);
            platform->SetLocalPosition(local);
        }
        if (t >= duration) break;
        co_await NextFrame{};
    }
}

void Player::UpdateDeadAnimProgress() {
    if (m_deadAnimProgress >= 1) return;
    m_deadAnimProgress = std::min(1.0f, m_deadAnimProgress + Time::Delta() * m_deadSpeed * m_curMoveSpeedXKoefficient *
                                                                 m_animStartDeadProgressMultiplier);
}

// Returns true when dying, being dead or coming back has used up this frame. One field serves both
// ways: m_deadProgress climbs from 0 to 1 while dying and runs back to 0 after Resurect.
bool Player::UpdateDeathAndResurrection() {
    const double now = Time::Now();
    const float step = Time::Delta() * m_deadSpeed * m_curMoveSpeedXKoefficient;
    if (m_becameDead) {
        // The dying figure flies on, paused or not.
        Move(now);
        m_deadProgress += step;
        if (m_deadProgress >= 1) {
            // OnDead clears m_becameDead, so the next call falls through to the waiting branch
            // below.
            m_deadProgress = 1;
            OnDead();
        }
        return true;
    }
    if (m_isDead) {
        PlayerLink::EventNotMove.Invoke(static_cast<float>(now));
        return true;
    }
    if (m_deadProgress <= 0) return false;
    m_deadProgress -= step;
    if (SceneObject* rig = m_deadCameraTransform.Get()) {
        // The blend is applied to the already moved position, so the rig closes in faster and
        // faster: at progress 0.75 it covers a quarter of what remains, and at 0 or below it lands
        // exactly on zero.
        const float blend = std::clamp(1 - m_deadProgress, 0.0f, 1.0f);
        Vec3 local = rig->LocalPosition();
        local.y = Math::Lerp(local.y, 0.0f, blend);
        local.z = Math::Lerp(local.z, 0.0f, blend);
        rig->SetLocalPosition(local);
    }
    if (m_deadProgress > 0) {
        PlayerLink::EventNotMove.Invoke(static_cast<float>(now));
        return true;
    }
    FadeMusic(SoundFadeReason::ResurectCounting, false);
    if (m_forma) m_forma->EndResurect();
    m_deadProgress = 0;
    m_deadAnimProgress = 0;
    // The resurrection's time is not flown.
    m_lastApplyedTime = now;
    return false;
}

// Reached once progress is full. The routines are stopped even if their curves are unfinished, and
// m_isDead stays set, so later frames only raise EventNotMove until Resurect.
void Player::OnDead() {
    SendFormEvent("PlayerDead");
    StopReleaseCheck();
    SetSpeedVisuals(0);
    OnLongPressedEnd();
    ReleaseRotator(false);
    m_deadPrcessCouroutine.Stop();
    m_cameraPrcessCouroutine.Stop();
    if (m_forma) m_forma->OnEndDead();
    m_eventDead.Invoke();
    FadeMusic(SoundFadeReason::DeadProcess, true);
    m_becameDead = false;
    m_deadProgress = 1;
}

// Needs m_becameDead to be false, which OnDead sees to; otherwise the next update would go on
// dying instead of counting m_deadProgress down.
void Player::Resurect() {
    SendFormEvent("Resurect");
    ++m_resurectCount;
    FadeMusic(SoundFadeReason::DeadProcess, false);
    FadeMusic(SoundFadeReason::ResurectCounting, true);
    // Set directly: the health bar reads it again when the display comes back.
    m_curHealth = 1;
    m_isDead = false;
    m_deadProgress = 1;
    // A full value makes UpdateDeadAnimProgress return at once during the countdown, whose end
    // resets it to 0.
    m_deadAnimProgress = 1;
    if (m_lastDamagedByGate) m_lastDamagedByGate->SpentNextGates();
    if (m_forma) m_forma->StartResurect([this] { return 1 - m_deadProgress; }, false);
    ApplyEffectPlayerKoefficient(AsParticleChilds(PlayerEffectWithFormaMesh(m_resurectEffect)));
    m_resurectSimpleEffect.m_parent = InnertiaRotator().PlatformTransform();
    ApplyEffectPlayerKoefficient(AsParticleChilds(m_resurectSimpleEffect.PlayEffect()));
}

void Player::ApplyEffectPlayerKoefficient(Effects::Player::Particle::ParticlePlayerChilds* player) const {
    if (!player) return;
    for (const auto& changers : player->ParticleParamChangers())
        for (const auto& changer : changers)
            if (changer) changer->SetKoefficient(m_curMoveSpeedXKoefficient);
}

// Skips the death sequence: m_becameDead isn't set here, so no progress is started and OnDead
// isn't called from this path.
void Player::KillForEndGame() {
    m_isDead = true;
    m_isDeadForEndGame = true;
    if (IFigureRenderer* renderer = FormaRenderer()) renderer->SetVisible(false);
    SetCurMoveSpeedXKoefficient(0);
}
