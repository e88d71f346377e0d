// What the figure flies into: the protocol of the held interactive, booster and colour scheme, and their effects.

#include "figures/Figure.h"
#include "level/interactives/Booster.h"
#include "level/interactives/BoosterKinds.h"
#include "level/interactives/Chromaticity.h"
#include "level/interactives/Interactive.h"
#include "player/Player.h"

namespace {

Interactives::Booster* AsBooster(Interactives::Interactive* interactive) {
    return dynamic_cast<Interactives::Booster*>(interactive);
}

/// Ends the held one; a booster that succeeded with uses left stays held for its next use.
template <typename T>
void EndInteractIn(Ref<T>& holder, bool isSuccess) {
    Ref<T> held = holder;
    if (!held) return;
    held->EndInteract(isSuccess);
    Interactives::Booster* booster = AsBooster(held.Get());
    const bool keep = isSuccess && booster && booster->LeftUseCount() > 0;
    if (!keep) holder = nullptr;
}

template <typename T>
void StartInteractIn(Ref<T>& holder, T& interactive, Player& player) {
    if (!AsBooster(&interactive) && interactive.IsImmidiate()) {
        interactive.InteractImmidiate(player);
        return;
    }
    if (holder) EndInteractIn(holder, false);
    interactive.StartInteract(&player);
    holder = &interactive;
}

/// True when it has ended the held one.
template <typename T>
bool ProcessInteractiveIn(Ref<T>& holder, bool dead) {
    if (!holder) return false;
    if (Interactives::Booster* booster = AsBooster(holder.Get()); booster && !booster->IsStarted) {
        if (dead) {
            Ref<T> held = holder;
            holder = nullptr;
            held->EndInteract(false);
        }
        return false;
    }
    if (holder->IsFinished()) {
        EndInteractIn(holder, true);
        return true;
    }
    if (dead) {
        EndInteractIn(holder, false);
        return true;
    }
    return false;
}

}  // namespace

void Player::ProcessInteractives() {
    Ref<Interactives::Interactive> interactive = m_currentInteractive;
    if (ProcessInteractiveIn(m_currentInteractive, m_isDead) && interactive) StopInteractEffects(*interactive);
    Ref<Interactives::Booster> booster = m_currentBooster;
    if (ProcessInteractiveIn(m_currentBooster, m_isDead) && booster) {
        StopInteractEffects(*booster);
        PlayerLink::EventBoosterPickUsed.Invoke(booster.Get());
    }
    if (m_currentChromaticity) {
        m_currentChromaticity->UpdateCoefficientWithColor();
        ProcessInteractiveIn(m_currentChromaticity, m_isDead);
    }
}

void Player::OnInteractiveTouched(Interactives::Interactive& interactive) {
    if (!interactive.IsInteractable) return;
    if (Interactives::Booster* booster = AsBooster(&interactive)) {
        // The new one replaces a held one.
        if (Ref<Interactives::Booster> held = m_currentBooster) {
            m_currentBooster = nullptr;
            held->EndInteract(false);
        }
        m_currentBooster = booster;
        booster->OnPickUped(*this);
        PlayerLink::EventBoosterPickUped.Invoke(booster);
        m_onBoosterPickUped.Invoke();
        return;
    }
    PlayStartInteractEffect(interactive);
    StartInteractIn(m_currentInteractive, interactive, *this);
}

void Player::UseBooster() {
    StopReleaseCheck();
    Ref<Interactives::Booster> booster = m_currentBooster;
    if (!booster) return;
    m_currentBooster = nullptr;
    PlayStartInteractEffect(*booster);
    StartInteractIn(m_currentBooster, *booster, *this);
}

void Player::EndHeldBooster(bool isSuccess) {
    Ref<Interactives::Booster> held = m_currentBooster;
    m_currentBooster = nullptr;
    if (held) held->EndInteract(isSuccess);
}

void Player::StartInteract(Interactives::Chromaticity& chromaticity) {
    StartInteractIn(m_currentChromaticity, chromaticity, *this);
}

void Player::StartInteract(Interactives::Interactive& interactive) {
    if (auto* chromaticity = dynamic_cast<Interactives::Chromaticity*>(&interactive)) StartInteract(*chromaticity);
}

void Player::PlayStartInteractEffect(Interactives::Interactive& interactive) {
    if (dynamic_cast<Interactives::Slowdown*>(&interactive)) FadeMusic(SoundFadeReason::SlowDown, true);
    if (m_forma) m_forma->PlayInteractEffect();
}

void Player::StopInteractEffects(Interactives::Interactive& interactive) {
    if (dynamic_cast<Interactives::Slowdown*>(&interactive)) FadeMusic(SoundFadeReason::SlowDown, false);
}

Interactives::Booster* Player::Booster() const {
    return m_currentBooster.Get();
}

bool Player::IsBoosterPickUped() const {
    return static_cast<bool>(m_currentBooster);
}

bool Player::IsBoosterInProcess() const {
    return m_currentBooster && m_currentBooster->IsStarted;
}

bool Player::IsStopTimeInProcess() const {
    return IsTargetBoosterInProcess<Interactives::StopTime>();
}

bool Player::IsSlowDownInProcess() const {
    return IsTargetBoosterInProcess<Interactives::Slowdown>();
}

int Player::MinPlasticForFigure() const {
    return m_forma ? m_forma->MinPlastic() : 0;
}

int Player::MaxPlasticForFigure() const {
    return m_forma ? m_forma->MaxPlastic() : 0;
}
