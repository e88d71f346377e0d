/*
 * Moves a set of rectangles and font sizes between a closed and an open arrangement and passes the
 * shown card on for sharing. A state change flips m_isOpenedState first. Then either a routine
 * feeds curve values to the transitions frame by frame, or SetFinishState jumps straight to the
 * end. The routine also finishes through SetFinishState, so both ways rest on exactly 0 or 1.
 * m_isInTransition keeps a second change from starting while the routine runs.
 */
#include "ui/share/ScreenshotSharingItem.h"

#include "engine/animation/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/share/ScreenShotSharing.h"

#include <cmath>
#include <numbers>

void ScreenshotSharingItem::RectsTransition::Describe(Type<RectsTransition>& type) {
    type.Field("m_from", &RectsTransition::m_from)
        .Field("m_to", &RectsTransition::m_to)
        .Field("m_target", &RectsTransition::m_target);
}

// Does nothing unless all three references are set. k is clamped because the closing routine can
// pass a value below 0 on its last step.
void ScreenshotSharingItem::RectsTransition::Set(float k) const {
    RectTransform *from = m_from.Get(), *to = m_to.Get(), *target = m_target.Get();
    if (!from || !to || !target) return;
    k = Math::Clamp01(k);
    // The two offsets, and with them the size, follow the ends; the target keeps its own anchors and pivot.
    target->anchoredPosition = glm::mix(from->anchoredPosition, to->anchoredPosition, k);
    target->sizeDelta = glm::mix(from->sizeDelta, to->sizeDelta, k);
    const Quat& a = from->Owner().LocalRotation();
    const Quat& b = to->Owner().LocalRotation();
    // The rotations are blended component by component, which leaves a quaternion shorter than
    // unit length, so it is normalized before use.
    target->Owner().SetLocalRotation(
        glm::normalize(Quat(Math::LerpUnclamped(a.w, b.w, k), Math::LerpUnclamped(a.x, b.x, k),
                            Math::LerpUnclamped(a.y, b.y, k), Math::LerpUnclamped(a.z, b.z, k))));
    // With equal scales at both ends the target keeps the scale it already has.
    if (from->Owner().LocalScale() != to->Owner().LocalScale())
        target->Owner().SetLocalScale(glm::mix(from->Owner().LocalScale(), to->Owner().LocalScale(), k));
    target->Refresh();
}

void ScreenshotSharingItem::FontSizeTransition::Describe(Type<FontSizeTransition>& type) {
    type.Field("m_from", &FontSizeTransition::m_from)
        .Field("m_to", &FontSizeTransition::m_to)
        .Field("m_target", &FontSizeTransition::m_target);
}

void ScreenshotSharingItem::FontSizeTransition::Set(float k) const {
    Text *from = m_from.Get(), *to = m_to.Get(), *target = m_target.Get();
    if (!from || !to || !target) return;
    // The change is cut to a whole number towards the starting size: from 20 to 31 at k = 0.5 the
    // step 5.5 becomes 5, giving 25.
    target->fontSize = from->fontSize + std::trunc((to->fontSize - from->fontSize) * k);
}

void ScreenshotSharingItem::Describe(Type<ScreenshotSharingItem>& type) {
    type.Base<Component>()
        .Field("m_lerpType", &ScreenshotSharingItem::m_lerpType)
        .Field("m_animationFroStop", &ScreenshotSharingItem::m_animationFroStop)
        .Field("m_rawImage", &ScreenshotSharingItem::m_rawImage)
        .Field("m_changeStateTime", &ScreenshotSharingItem::m_changeStateTime)
        .Field("m_transitions", &ScreenshotSharingItem::m_transitions)
        .Field("m_fontsTransitions", &ScreenshotSharingItem::m_fontsTransitions)
        .Field("m_isOpenedState", &ScreenshotSharingItem::m_isOpenedState)
        .Field("m_disableOnHide", &ScreenshotSharingItem::m_disableOnHide)
        .Field("m_view", &ScreenshotSharingItem::m_view)
        .Method("OnChangeStateClick", &ScreenshotSharingItem::OnChangeStateClick)
        .Method("OnShareClick", &ScreenshotSharingItem::OnShareClick);
}

// maxTime must not be zero. Halfway through (t = 0.5) Sinerp gives about 0.71, Coserp about 0.29,
// Exponent 0.25, and both smoothsteps and Simple 0.5. At t = 0.25 the smoothsteps differ: about
// 0.16 and 0.10.
float ScreenshotSharingItem::GetCoeff(LerpType type, float currentTime, float maxTime) {
    const float t = currentTime / maxTime;
    const float halfPi = std::numbers::pi_v<float> / 2;
    switch (type) {
        case LerpType::Sinerp:
            return std::sin(t * halfPi);
        case LerpType::Coserp:
            return 1 - std::cos(t * halfPi);
        case LerpType::Exponent:
            return t * t;
        case LerpType::Smoothstep2:
            return t * t * (3 - 2 * t);
        case LerpType::Smoothstep3:
            return t * t * t * (t * (6 * t - 15) + 10);
        case LerpType::Simple:
            break;
    }
    return t;
}

void ScreenshotSharingItem::OnCreate() {
    SetFinishState();
}

void ScreenshotSharingItem::SetAll(float k) {
    for (const RectsTransition& transition : m_transitions) transition.Set(k);
    for (const FontSizeTransition& transition : m_fontsTransitions) transition.Set(k);
}

// The view is switched off here and not when closing starts, so the closing movement stays
// visible. Without m_disableOnHide the view is left active in both states.
void ScreenshotSharingItem::SetFinishState() {
    SetAll(m_isOpenedState ? 1.0f : 0.0f);
    if (SceneObject* view = m_view.Get()) view->SetActive(m_isOpenedState || !m_disableOnHide);
}

void ScreenshotSharingItem::SetScreenshot(Texture* texture) {
    m_texture = texture;
    if (RawImage* image = m_rawImage.Get()) image->texture = texture;
    SetFinishState();
}

void ScreenshotSharingItem::OnChangeStateClick() {
    if (m_isInTransition) return;
    m_isOpenedState = !m_isOpenedState;
    StartRoutine(ChangeStateAsync());
}

// Asking for the state already held, or asking during a transition, is ignored and not queued.
void ScreenshotSharingItem::ExternalChangeState(bool isOpened, bool isSmooth) {
    if (m_isInTransition || m_isOpenedState == isOpened) return;
    m_isOpenedState = isOpened;
    if (isSmooth)
        StartRoutine(ChangeStateAsync());
    else
        SetFinishState();
}

Routine ScreenshotSharingItem::ChangeStateAsync() {
    m_isInTransition = true;
    // A view hidden by the last close has to be active before the first step, or the opening could
    // not be seen.
    if (SceneObject* view = m_view.Get(); view && m_isOpenedState && m_disableOnHide) view->SetActive(true);
    if (Animation* idle = m_animationFroStop.Get()) idle->Stop();
    float timer = 0;
    // A duration of zero skips the loop, and with it the division in GetCoeff, and goes straight
    // to the end state.
    while (timer < m_changeStateTime) {
        timer += Time::Delta();
        // Closing runs the same curve backwards by passing the time left: with 0.5 s in all and
        // 0.1 s gone, t is 0.8.
        float k = m_isOpenedState ? GetCoeff(m_lerpType, timer, m_changeStateTime)
                                  : GetCoeff(m_lerpType, m_changeStateTime - timer, m_changeStateTime);
        SetAll(k);
        co_await NextFrame{};
    }
    SetFinishState();
    // The animation stopped above resumes only in the closed state; an open view keeps it stopped.
    if (Animation* idle = m_animationFroStop.Get(); idle && !m_isOpenedState) idle->Play();
    m_isInTransition = false;
}

void ScreenshotSharingItem::OnShareClick() {
    // Nothing to share until a card has been rendered into the view.
    if (!m_texture) return;
    // Listeners hear of the press even when no composer is found and nothing is sent.
    EventShareClick.Invoke();
    if (ScreenShotSharing* composer = ScreenShotSharing::FindInScenes()) composer->ShareScreenShot(m_texture.Get());
}
