// Speed: the base ramp over the gates, the speed steps of clean passes, the speed factor and its visuals, the
// long-press speed-up; and health.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "effects/configs/EffectConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "player/Player.h"
#include "player/PlayerRun.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <algorithm>
#include <cfloat>

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

/// The share of the base ramp reached after `n` gates of `total`.
float RampShare(int n, int total) {
    // Clamping holds the share between 0 and 1: with a total of 50, gate 25 gives 0.5 and gate 60
    // still gives 1. `total` must not be 0, as it is the divisor.
    return static_cast<float>(std::clamp(n, 0, total)) / static_cast<float>(total);
}

}  // namespace

// Rebuilds both velocities from the ramp alone, which drops the speed steps gained by clean
// passes. With the default settings, no slow-down and 25 gates counted, x becomes 6 + (10 - 6) *
// 0.5 = 8, a factor of 8 / 6, about 1.33.
void Player::ResetSpeed() {
    const int total = m_curSpeedConfig.m_gatePassesWithChangeStartMoveSpeed;
    // In `Single` the ramp counts from the pass count stored in `m_lastPassCountOnFormSingle`; the
    // other modes use the plain pass count.
    const int n =
        PlayerRun::Mode() == GameMode::Single ? m_gatePassCount - m_lastPassCountOnFormSingle : m_gatePassCount;
    const Vec3& start = m_curSpeedConfig.m_startMoveSpeed;
    Vec3 v = start + (m_curSpeedConfig.m_maxStartMoveSpeedOnGatePasses - start) * RampShare(n, total);
    if (m_slowDownKoefficient > 0) v *= m_slowDownKoefficient;
    m_curMoveSpeed = v;
    m_targetMoveSpeed = v;
    SetCurMoveSpeedXKoefficient(m_targetMoveSpeed.x / start.x);
    ScoreMultiplierChangedEventArg message;
    message.CurrentCount = 0;
    message.PrevCount = m_curSpeedIncreaseCount;
    message.Multipliers = m_scoreMultipliers;
    m_curSpeedIncreaseCount = 0;
    Bus::Instance().Call(message);
    Time::SetFixedDelta(DefaultFixedTime);
}

void Player::OnHolePassed(bool needResetChancesOfGates) {
    if (!needResetChancesOfGates) {
        PlayerEffectWithFormaMesh(m_holePassedEffect);
        PlayerEffectWithFormaMesh(m_holePassedEffect2);
    }
    BalanceManager* balance = BalanceManager::TryInstance();
    const int maxHealth = balance ? balance->MaxHealth() : 3;
    if (m_curHealth < static_cast<float>(maxHealth) && !m_increaseHealthOnHole.empty()) {
        // The whole part of the health picks the gain: 2.7 reads entry 2, and health beyond the
        // list reads the last entry.
        const int whole =
            std::clamp(static_cast<int>(m_curHealth), 0, static_cast<int>(m_increaseHealthOnHole.size()) - 1);
        SetCurHealth(m_curHealth + m_increaseHealthOnHole[whole]);
    }
    const float slow = m_slowDownKoefficient > 0 ? m_slowDownKoefficient : 1.0f;
    const int total = m_curSpeedConfig.m_gatePassesWithChangeStartMoveSpeed;
    const int n =
        PlayerRun::Mode() == GameMode::Single ? m_gatePassCount - m_lastPassCountOnFormSingle : m_gatePassCount;
    const Vec3& start = m_curSpeedConfig.m_startMoveSpeed;
    // Adds just this gate's part of the ramp, so steps gained earlier stay in the target. A rise
    // of 4 over 50 gates adds 0.08 per gate; past the last gate both shares are 1 and nothing is
    // added. `n - 1` stands for the gate before, so the pass count must already include this one.
    m_targetMoveSpeed += (m_curSpeedConfig.m_maxStartMoveSpeedOnGatePasses - start) *
                         (RampShare(n, total) - RampShare(n - 1, total)) * slow;
    const auto& steps = m_curSpeedConfig.m_holeIncreasesSpeed;
    if (m_curSpeedIncreaseCount < m_maxSpeedIncreaseCount) {
        // Past the end of the step list the count can still rise and the message still goes out,
        // but no step speed is added.
        if (m_curSpeedIncreaseCount < static_cast<int>(steps.size()))
            m_targetMoveSpeed += steps[m_curSpeedIncreaseCount] * slow;
        ScoreMultiplierChangedEventArg message;
        message.PrevCount = m_curSpeedIncreaseCount;
        // The switch pass adds the step's speed without advancing the count.
        if (!needResetChancesOfGates) ++m_curSpeedIncreaseCount;
        message.CurrentCount = m_curSpeedIncreaseCount;
        message.Multipliers = m_scoreMultipliers;
        Bus::Instance().Call(message);
    }
    SetCurMoveSpeedXKoefficient(m_targetMoveSpeed.x / start.x);
    // The physics step shrinks in proportion to the count, by the full `DeltaForDecFixedTime` at
    // the highest count, which gives faster movement finer steps. While an explosion runs, the
    // step length is not set here.
    if (!m_explosionRunning)
        Time::SetFixedDelta(DefaultFixedTime - DeltaForDecFixedTime * static_cast<float>(m_curSpeedIncreaseCount) /
                                                   static_cast<float>(m_maxSpeedIncreaseCount));
    else
        StepExplosion();
}

void Player::SetCurMoveSpeedXKoefficient(float k) {
    m_curMoveSpeedXKoefficient = k;
    SetSpeedVisuals(k);
    FadeMusic(SoundFadeReason::ChangedKoefficient, true);
}

void Player::SetSpeedVisuals(float k) {
    if (ParticleSystem* lines = m_speedUpParticleSystem.Get()) {
        const float rate = m_speedUpCurve.Evaluate(k);
        if (rate <= 0) {
            if (lines->Owner().ActiveSelf()) lines->Owner().SetActive(false);
        } else {
            if (!lines->Owner().ActiveSelf()) lines->Owner().SetActive(true);
            lines->emission.rateOverTime = FloatRange(rate);
        }
    }
    if (ParticleSystem* plankton = m_planktonSystem.Get()) {
        Vec3 local = plankton->Owner().LocalPosition();
        local.x = m_planktonSpeedCurve.Evaluate(k);
        plankton->Owner().SetLocalPosition(local);
        const bool sizeOverLife = k < m_planktonSpeedKoefficientForDisable;
        if (plankton->sizeOverLifetime.enabled != sizeOverLife) plankton->sizeOverLifetime.enabled = sizeOverLife;
    }
}

void Player::SetStartHealth() {
    float health = static_cast<float>(m_startHealth);
    if (Profile* profile = Profile::TryInstance()) {
        const GameMode mode = PlayerRun::Mode();
        const int bonus = profile->ProfileData().GetStartHealth(mode);
        if (bonus > 0) {
            // Clearing the stored bonus as it is used gives it to one start; the next one falls
            // back to `m_startHealth` unless a new bonus is stored.
            profile->ProfileData().SetStartHealth(mode, 0);
            health += static_cast<float>(bonus);
        }
    }
    SetCurHealth(health);
}

void Player::SetCurHealth(float value) {
    if (value == m_curHealth) return;
    const float previous = m_curHealth;
    // Stored before the event goes out, so a listener that asks for the health gets the new value;
    // setting an equal value raises no event.
    m_curHealth = value;
    PlayerLink::EventHealthChanged.Invoke(this, previous, value);
}

void Player::OnLongPressed() {
    if (TouchIgnored() || !m_speedUpEnabled) return;
    // A recognised press is not cancelled by the finger wandering afterwards.
    m_longPressRecognizer.allowableMovementCm = FLT_MAX;
    StartSpeedUpTime();
    InnertiaRotator().ResetPress();
    InnertiaRotator().OnTouchExit();
    m_touchRecognizer.ResetStartPosition();
}

void Player::StartSpeedUpTime() {
    // A repeated press during a boost is ignored, so the ramp does not restart and `EventBoost`
    // goes out once per boost.
    if (NeedAddSpeedUp) return;
    NeedAddSpeedUp = true;
    PlayerLink::EventBoost.Invoke();
    m_addedSpeedUp = 0;
    FadeMusic(SoundFadeReason::SpeedUp, true);
}

void Player::UpdateSpeedUpTime() {
    if (m_addedSpeedUp < 1) m_addedSpeedUp = std::min(1.0f, m_addedSpeedUp + Time::Delta() * m_speedUpTimeSpeed);
    // `m_addedSpeedUp` is the share of the boost reached, 0 to 1: with a maximum of 2, a share of
    // 0.5 gives a time scale of 1.5.
    Time::SetScale(1 + (m_maxSpeedUpTime - 1) * m_addedSpeedUp);
}

void Player::OnLongPressedEnd() {
    m_longPressRecognizer.allowableMovementCm = m_longPressRecognizerAllowableMovementCm;
    EndSpeedUp();
}

void Player::EndSpeedUp() {
    Time::SetScale(1);
    m_addedSpeedUp = 0;
    NeedAddSpeedUp = false;
    FadeMusic(SoundFadeReason::SpeedUp, false);
}

void Player::UpdateSpeedUpEffect() {
    // Follows the time scale and not `NeedAddSpeedUp`, so the effect starts once the ramp has
    // lifted the scale above 1.
    const bool playing = m_speedUpEffect.IsPlaying();
    if (Time::Scale() > 1 && !playing) {
        m_speedUpEffect.PlayEffect();
    } else if (Time::Scale() <= 1 && playing) {
        m_speedUpEffect.FadeEffect();
    }
}
