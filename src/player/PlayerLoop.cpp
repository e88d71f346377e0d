// The per-frame and per-physics-step loop, the movement clock and the pause.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "player/Player.h"

#include <algorithm>

using Bus = BroadcastEvent::BroadcastEventManager;

// The order matters: the bonus is brought up to date before the figure moves, and a true result
// from UpdateDeathAndResurrection ends the frame before movement and rotation.
void Player::OnUpdate() {
    UpdateRealTimeOfPassForm();
    DecayMoveSound();
    if (m_needDetectFirstGates) DetectFirstGates();
    UpdateSpeedUpEffect();
    ProcessInteractives();
    UpdateDeadAnimProgress();
    const double now = Time::Now();
    BonusScoresUpdate(now);
    if (UpdateDeathAndResurrection()) return;
    if (NeedAddSpeedUp) UpdateSpeedUpTime();
    if (MayMove(now))
        Move(now);
    else
        PlayerLink::EventNotMove.Invoke(static_cast<float>(now));
    // Runs whether or not the figure was allowed to move.
    InnertiaRotator().Tick(Time::Delta());
}

void Player::OnPhysicsStep() {
    const double t = World::Get().PhysicsStepTime();
    BonusScoresUpdate(t);
    if (MayMove(t))
        Move(t);
    else
        PlayerLink::EventNotMove.Invoke(static_cast<float>(t));
}

void Player::UpdateRealTimeOfPassForm() {
    const double now = Time::RealSinceStartup();
    if (!m_isPause && m_deadProgress <= 0) m_realTimeOfPassForm += static_cast<float>(now - m_lastCalcedRealTime);
    // Moves on during a pause or death too, so that time is left out instead of being added
    // afterwards.
    m_lastCalcedRealTime = now;
}

// Not a plain query: while time is stopped it also moves the movement clock forward.
bool Player::MayMove(double t) {
    if (m_isDead || m_isPause || m_deadProgress > 0) return false;
    if (IsStopTimeInProcess()) {
        // The stopped time is never flown.
        m_lastApplyedTime = t;
        return false;
    }
    return true;
}

void Player::Move(double t) {
    // A negative time means the movement clock has not been started, so nothing moves.
    if (m_lastApplyedTime < 0) return;
    const double old = m_lastApplyedTime;
    m_lastApplyedTime = t;
    if (m_explosionRunning) StepExplosion();
    const double dt = t - old;
    if (dt <= 0) return;
    // Closes part of the gap to the target speed: a step of 0.02 at rate 5 closes a tenth. The
    // clamp keeps a long step from overshooting.
    const float blend = std::clamp(static_cast<float>(dt) * m_increaseSpeedSpeed, 0.0f, 1.0f);
    m_curMoveSpeed = m_curMoveSpeed + (m_targetMoveSpeed - m_curMoveSpeed) * blend;
    Vec3 step = m_curMoveSpeed * static_cast<float>(dt);
    // Limits the distance flown in one call. With a limit of 1, speed 20 and a step of 0.1 the
    // figure would fly 2, so it uses only 0.05 seconds and leaves the other 0.05 on the clock.
    if (step.x > MaxDeltaX) {
        // The rest of the time stays on the clock for the next calls.
        const double h = MaxDeltaX / m_curMoveSpeed.x;
        step = m_curMoveSpeed * static_cast<float>(h);
        m_lastApplyedTime = t - (dt - h);
    }
    Owner().SetPosition(m_position + step);
    // Read back from the scene object, so the cached position matches what the scene holds.
    m_position = Owner().Position();
    PlayerLink::EventMove.Invoke(static_cast<float>(t));
}

// Handles both pausing and resuming. A running time-scale change is stopped and its end announced
// before the scale is set to 1, so the routine cannot write its own scale over it.
void Player::OnPause(const SetPauseEventArgs& message) {
    if (m_switchFormTimeScaleChanger) {
        m_switchFormTimeScaleChanger.Stop();
        m_switchFormTimeScaleChanger = RoutineHandle();
        Bus::Instance().Call(SwitchFormTimeScaleEvent(false));
    }
    if (!m_isDead) FadeMusic(SoundFadeReason::Pause, message.IsPause);
    Time::SetScale(1);
    m_isPause = message.IsPause;
    // MayMove leaves the clock alone during a pause, so without this the first move afterwards
    // would include any game time that had gone by.
    m_lastApplyedTime = Time::Now();
    PlayerLink::EventPause.Invoke();
}
