/*
 * Runs a pooled decoration from cloning to reuse. Init rewinds the clip to its first pose and
 * listens for pauses, Tick starts the clip once the figure is near enough, and DeInit clears the
 * state so that the same copy can serve again. Ticks arrive only while the object is registered
 * with LevelServices, which follows enabling and disabling.
 */
#include "level/Decoration.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace Level {

void Decoration::Describe(Type<Decoration>& type) {
    type.Base<Component>()
        .Field("m_generationChance", &Decoration::m_generationChance)
        .Field("m_distForStartAnim", &Decoration::m_distForStartAnim)
        .Field("m_maxRandomSpeedModificator", &Decoration::m_maxRandomSpeedModificator)
        .Field("m_maxRandomStartTime", &Decoration::m_maxRandomStartTime)
        .Field("m_randomSpeedMinusSupport", &Decoration::m_randomSpeedMinusSupport)
        .Method("Reconfig", &Decoration::Reconfig)
        .Authoring();
}

void Column::Describe(Type<Column>& type) {
    type.Base<Decoration>();
}

Decoration* Decoration::Instantiate(Decoration& templ) {
    SceneObject* copy = SceneObject::InstantiateInactive(templ.Owner());
    auto* decoration = copy->GetComponent<Decoration>();
    decoration->m_template = &templ;
    return decoration;
}

float Decoration::GetChance(int currentIndex) const {
    // An index of -1 means not generated yet. After generation at index 5 the chance is 0 at 6 and
    // the full weight again from 7, so the same decoration is not drawn twice in a row.
    if (m_lastGenerationIndex == -1 || currentIndex - m_lastGenerationIndex >= 2) return m_generationChance;
    return 0;
}

void Decoration::OnCreate() {
    TakeAnimation();
}

void Decoration::TakeAnimation() {
    m_animation = GetComponent<Animation>();
    m_mainAnimationState = nullptr;
    if (m_animation && m_animation->DefaultClip())
        m_mainAnimationState = m_animation->State(m_animation->DefaultClip()->Name());
}

void Decoration::OnEnable() {
    if (!DisableRegistration) LevelServices::Current().Register(this);
}

void Decoration::OnDisable() {
    LevelServices& services = LevelServices::Current();
    // The services may already be gone when the object is disabled, so their existence is checked
    // first.
    if (!DisableRegistration && services.Exists()) services.DeRegister(this);
}

void Decoration::Init(bool /*isFistLocationSection*/) {
    m_player = LevelServices::Current().Player();
    m_positionX.reset();
    // A fresh copy is initialised before its first activation, so before its creation hook.
    if (!m_animation) TakeAnimation();
    // The state is enabled at full weight just long enough for Sample to apply the first frame,
    // then disabled so that the clip waits for Tick.
    if (AnimationState* state = m_mainAnimationState.Get()) {
        state->SetNormalizedTime(0);
        state->enabled = true;
        state->weight = 1;
        m_animation->Sample();
        state->enabled = false;
    }
    // The flag keeps a second Init without a DeInit between them from adding the pause handler
    // twice.
    if (!m_subscribed) {
        BroadcastEvent::BroadcastEventManager::Instance().Add(this, &Decoration::OnPause);
        m_subscribed = true;
    }
    m_isPause = false;
}

void Decoration::DeInit() {
    if (m_subscribed) {
        BroadcastEvent::BroadcastEventManager::Instance().Remove(this, &Decoration::OnPause);
        m_subscribed = false;
    }
    m_animPlayed = false;
    m_player = nullptr;
}

float Decoration::CurrentSpeed() const {
    float k = m_player ? m_player->CurMoveSpeedXKoefficient() : 1.0f;
    // With a player coefficient of 1.2, a random extra of 0.3 and sign -1 the speed is -1.5, so
    // the clip runs backwards.
    return m_animPlayedSpeedSign * (k + m_animPlayedModificator);
}

void Decoration::Tick() {
    AnimationState* state = m_mainAnimationState.Get();
    if (m_animPlayed || !state || !m_player) return;
    if (!m_positionX) m_positionX = transform().Position().x;
    // For a decoration at x 50 and a distance of 12 the clip starts once the figure reaches 38; a
    // distance of -1 delays it until 51.
    if (m_player->Position().x < *m_positionX - m_distForStartAnim) return;
    if (m_animation->IsPlaying()) return;
    m_animPlayedSpeedSign = 1;
    if (m_randomSpeedMinusSupport && Random::Value() <= 0.5f) m_animPlayedSpeedSign = -1;
    m_animPlayedModificator = Random::Value() * m_maxRandomSpeedModificator;
    state->speed = CurrentSpeed();
    m_animation->Play();
    // Set after Play; a maximum of 0.5 and a draw of 0.4 start the clip at 0.2 of its length.
    state->SetNormalizedTime(m_maxRandomStartTime * Random::Value());
    m_animPlayed = true;
}

void Decoration::OnPause(const SetPauseEventArgs& message) {
    m_isPause = message.IsPause;
    // Resuming computes the speed again, so it takes up the player's present coefficient but keeps
    // the sign and extra drawn at the start.
    if (AnimationState* state = m_mainAnimationState.Get()) state->speed = m_isPause ? 0.0f : CurrentSpeed();
}

void Decoration::Reconfig() {
    // This is the box's far edge plus one more box length: centre 2 and size 10 give 2 + 5 + 10 =
    // 17.
    if (auto* box = GetComponent<BoxCollider>()) m_distForStartAnim = box->center.x + 0.5f * box->size.x + box->size.x;
}

}  // namespace Level
