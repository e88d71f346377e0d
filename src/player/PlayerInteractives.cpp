// What the figure flies into: the protocol of the held interactive and colour scheme, and their effects.

#include "figures/Figure.h"
#include "level/interactives/Chromaticity.h"
#include "level/interactives/Interactive.h"
#include "player/Player.h"

namespace {

// Empties the holder before calling EndInteract, so code reached from that call sees nothing held
// and cannot end the same object twice. The local Ref keeps it at hand for the call.
template <typename T>
void EndInteractIn(Ref<T>& holder, bool isSuccess) {
    Ref<T> held = holder;
    if (!held) return;
    holder = nullptr;
    held->EndInteract(isSuccess);
}

// An immediate interactive that is not a booster acts on the spot and leaves the held one alone.
// Any other ends the held one as unsuccessful before it starts and takes its place.
template <typename T>
void StartInteractIn(Ref<T>& holder, T& interactive, Player& player) {
    if (!interactive.IsBooster() && interactive.IsImmidiate()) {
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
    // Tested before death, so an interactive that finishes in the frame the figure dies still ends
    // as a success.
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
    // Copied because ProcessInteractiveIn empties the member, while the effects still need the
    // object that has ended.
    Ref<Interactives::Interactive> interactive = m_currentInteractive;
    if (ProcessInteractiveIn(m_currentInteractive, m_isDead) && interactive) StopInteractEffects(*interactive);
    if (m_currentChromaticity) {
        // Updated before the finish test, so the colour scheme also gets its update in the frame
        // that ends it.
        m_currentChromaticity->UpdateCoefficientWithColor();
        ProcessInteractiveIn(m_currentChromaticity, m_isDead);
    }
}

// The effect plays before the interaction starts, for immediate interactives as well as held ones.
void Player::OnInteractiveTouched(Interactives::Interactive& interactive) {
    if (!interactive.IsInteractable) return;
    PlayStartInteractEffect(interactive);
    StartInteractIn(m_currentInteractive, interactive, *this);
}

void Player::UseBooster() {
    StopReleaseCheck();
}

void Player::EndHeldBooster(bool) {
    m_currentBooster = Ref<Interactives::Booster>();
}

// Colour schemes have a holder of their own, so starting one does not end the held interactive.
void Player::StartInteract(Interactives::Chromaticity& chromaticity) {
    StartInteractIn(m_currentChromaticity, chromaticity, *this);
}

// Acts on colour schemes only; other interactives passed here are ignored and start through
// OnInteractiveTouched.
void Player::StartInteract(Interactives::Interactive& interactive) {
    if (auto* chromaticity = dynamic_cast<Interactives::Chromaticity*>(&interactive)) StartInteract(*chromaticity);
}

void Player::PlayStartInteractEffect(Interactives::Interactive&) {
    if (m_forma) m_forma->PlayInteractEffect();
}

void Player::StopInteractEffects(Interactives::Interactive&) {}

Interactives::Booster* Player::Booster() const {
    return m_currentBooster.Get();
}

bool Player::IsBoosterPickUped() const {
    return static_cast<bool>(m_currentBooster);
}

bool Player::IsBoosterInProcess() const {
    return false;
}

bool Player::IsStopTimeInProcess() const {
    return false;
}

bool Player::IsSlowDownInProcess() const {
    return false;
}

int Player::MinPlasticForFigure() const {
    return m_forma ? m_forma->MinPlastic() : 0;
}

int Player::MaxPlasticForFigure() const {
    return m_forma ? m_forma->MaxPlastic() : 0;
}
