// Touch input forwarded to the rotator, and the release check with its success effects.

#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "figures/Figure.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "player/autoplay/AutoPlayer.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"

// Compares frame numbers so that touches arriving in the same frame as ResetInput are dropped and
// cannot start a new press at once.
bool Player::TouchIgnored() const {
    return m_resetInputOnTick == Time::FrameCount() || m_isPause || !InputEnabled;
}

// Only the start of a touch is tested against the UI, so a drag begun on the scene goes on when
// the finger crosses a button.
void Player::OnTouchEnter() {
    if (TouchIgnored() || EventSystem::IsPointerOverUi(m_touchRecognizer.TouchId())) return;
    InnertiaRotator().OnTouchEnter();
    m_touchRecognizer.ResetStartPosition();
}

void Player::OnTouchMove() {
    if (TouchIgnored()) return;
    // Read before the rotator moves, so that UpdateMoveSound can compare the old target with the
    // new one.
    const Vec3 before = InnertiaRotator().TargetRotation();
    InnertiaRotator().OnTouchMove(m_touchRecognizer);
    if (InnertiaRotator().IsPress()) UpdateMoveSound(before);
}

// Does not ask TouchIgnored: a finger lifted during a pause must still release the rotator.
void Player::OnTouchExit() {
    ReleaseRotator(true);
}

void Player::ReleaseRotator(bool fromRecognizer) {
    // Read before OnTouchExit tells the rotator of the release. The success check needs a real
    // press and a release that came from the recognizer.
    const bool pressed = InnertiaRotator().IsPress();
    if (pressed) PlaySwipeSound();
    InnertiaRotator().OnTouchExit();
    if (fromRecognizer && pressed) TryCheckSuccessPass(false);
}

void Player::ResetInput() {
    m_resetInputOnTick = Time::FrameCount();
    InnertiaRotator().ResetPress();
    InnertiaRotator().OnTouchExit();
}

// With checkedSuccess true the pose is accepted at once. Otherwise the hint must be owned and the
// gate not yet confirmed, and AutoPlayer then runs a routine that reports back through
// OnExitPressChecked.
void Player::TryCheckSuccessPass(bool checkedSuccess) {
    if (!m_nextGates || !Owner().ActiveInHierarchy()) return;
    if (!checkedSuccess) {
        Profile* profile = Profile::TryInstance();
        const bool hintOwned = profile && profile->Inventory().CheckCorrectSetFormBought();
        if (m_successPassCalculated || !hintOwned) return;
    }
    // Ends the previous check first, so that two never work on the gate's colliders together.
    StopReleaseCheck();
    if (checkedSuccess) {
        OnExitPressChecked(true);
        return;
    }
    AutoPlayer* autoPlayer = GetComponent<AutoPlayer>();
    if (!autoPlayer) return;
    // The handle is kept so that StopReleaseCheck can end the routine before it reports.
    m_checkTargetRotCor = autoPlayer->StartRoutine(autoPlayer->CheckGatesForTargetRotOnly(
        m_nextGates.Get(), this, [this](bool isPass) { OnExitPressChecked(isPass); }));
}

void Player::StopReleaseCheck() {
    if (!m_checkTargetRotCor) return;
    // Stopping the check half-way gives the gate back its wall colliders as they were.
    m_checkTargetRotCor.Stop();
    m_checkTargetRotCor = RoutineHandle();
}

// The gate is told of each correct pose, but the effects and the flag are skipped while the main
// effect is still playing. The gate is tested again because the result may arrive later than the
// request.
void Player::OnExitPressChecked(bool isPass) {
    if (!isPass || !m_nextGates) return;
    m_nextGates->OnCorrectFormSeted();
    if (m_successForPassEffect.IsPlaying()) return;
    PlaySuccessEffects();
    m_successPassCalculated = true;
}

void Player::PlaySuccessEffects() {
    m_successForPassEffectSimple.m_parent = InnertiaRotator().PlatformTransform();
    // Drops the earlier player and its subscription before a new one is stored, so at most one is
    // followed.
    ForgetSimpleSuccessPlayer(true);
    if (Effects::Player::EffectPlayer* simple = m_successForPassEffectSimple.PlayEffect()) {
        m_successForPassEffectSimplePlayer = simple;
        simple->EventBeforeStop.Add(this, &Player::OnSimpleSuccessStopped);
    }
    m_successForPassEffectSimple.FadeEffect();
    PlayerEffectWithFormaMesh(m_successForPassEffect);
}

// The member is cleared first and the rest works on the local pointer. Moving the old player under
// the effect manager takes it off the platform it was parented to.
void Player::ForgetSimpleSuccessPlayer(bool moveUnderManager) {
    Effects::Player::EffectPlayer* held = m_successForPassEffectSimplePlayer.Get();
    m_successForPassEffectSimplePlayer = nullptr;
    if (!held) return;
    held->EventBeforeStop.Remove(this, &Player::OnSimpleSuccessStopped);
    if (moveUnderManager)
        if (Effects::EffectManager* effects = Effects::EffectManager::TryInstance())
            held->Owner().SetParent(&effects->Owner(), true);
}

void Player::OnSimpleSuccessStopped(Effects::Player::EffectPlayer* player) {
    if (player) player->EventBeforeStop.Remove(this, &Player::OnSimpleSuccessStopped);
    // Compared first, so the stop of an older player does not clear the reference to a newer one.
    if (m_successForPassEffectSimplePlayer.Get() == player) m_successForPassEffectSimplePlayer = nullptr;
}
