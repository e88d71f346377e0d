/*
 * Fits a picture designed for one aspect to other screens, by narrowing a camera's viewport or by
 * writing a ratio into a rectangle's size offset. Both components compare the screen's width over
 * height with their target and act once the gap reaches the tolerance. Each remembers the last
 * size it saw, so its per-frame update recalculates only after a change. The viewport component
 * can also ease from the band to the full screen, starting from what RecalcViewport has just set.
 */
#include "flow/AspectAdapters.h"

#include "core/helpers/MathExtension.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

// A height of zero counts as a square screen, which avoids a division by zero.
float ScreenAspect() {
    int height = Screen::Height();
    return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

}  // namespace

void ChangeViewportByMaxAspect::Describe(Type<ChangeViewportByMaxAspect>& type) {
    type.Base<Component>()
        .Field("m_animateRatio", &ChangeViewportByMaxAspect::m_animateRatio)
        .Field("m_animateRatioTime", &ChangeViewportByMaxAspect::m_animateRatioTime)
        .Field("m_targetAspect", &ChangeViewportByMaxAspect::m_targetAspect)
        .Field("m_maxDelta", &ChangeViewportByMaxAspect::m_maxDelta)
        .Method("RecalcViewport", &ChangeViewportByMaxAspect::RecalcViewport);
}

void ChangeViewportByMaxAspect::RecalcViewport() {
    // The size is stored before the camera is looked up, so an object without a camera does not
    // recalculate every frame.
    m_curWight = Screen::Width();
    m_curHeight = Screen::Height();
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    float aspect = ScreenAspect();
    // With the default values a 9 by 16 screen (0.5625) is 0.0625 away and keeps the full width,
    // while 16 by 9 (1.78) is narrowed.
    if (std::fabs(m_targetAspect - aspect) < m_maxDelta) {
        // Back within the tolerance (a window resized back): the full width returns.
        if (m_narrowed) {
            camera->viewport.x = 0;
            camera->viewport.width = 1;
            m_narrowed = false;
        }
        return;
    }
    // On a 1920 by 1080 screen the default target gives a width of 0.352 and a left edge of 0.324,
    // leaving equal bars on both sides.
    camera->viewport.width = m_targetAspect / aspect;
    camera->viewport.x = (1 - camera->viewport.width) * 0.5f;
    m_narrowed = true;
}

void ChangeViewportByMaxAspect::OnCreate() {
    RecalcViewport();
}

void ChangeViewportByMaxAspect::OnEnable() {
    if (!m_animateRatio) return;
    // This has to come before the routine, which takes the present viewport as its starting point.
    RecalcViewport();
    StartRoutine(AnimateToFullScreen());
}

void ChangeViewportByMaxAspect::OnDisable() {
    // A finished animation leaves the viewport full, so switching off puts the band back where the
    // aspect calls for it.
    if (m_animateRatio) RecalcViewport();
}

void ChangeViewportByMaxAspect::OnUpdate() {
    if (Screen::Width() != m_curWight || Screen::Height() != m_curHeight) RecalcViewport();
}

Routine ChangeViewportByMaxAspect::AnimateToFullScreen() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) co_return;
    const Rect from = camera->viewport;
    const Rect to{0, 0, 1, 1};
    const double start = Time::Now();
    for (;;) {
        double elapsed = Time::Now() - start;
        if (elapsed > m_animateRatioTime) {
            camera->viewport = to;
            // The viewport is no longer the band, so the flag must not claim that it is.
            m_narrowed = false;
            co_return;
        }
        camera->viewport = MathExtension::Lerp(from, to, static_cast<float>(elapsed / m_animateRatioTime));
        co_await NextFrame{};
    }
}

void ChangeSizeDeltaByMaxAspect::Describe(Type<ChangeSizeDeltaByMaxAspect>& type) {
    type.Base<Component>()
        .Field("m_targetAspect", &ChangeSizeDeltaByMaxAspect::m_targetAspect)
        .Field("m_maxDelta", &ChangeSizeDeltaByMaxAspect::m_maxDelta)
        .Method("TryResizeRectTransform", &ChangeSizeDeltaByMaxAspect::TryResizeRectTransform);
}

void ChangeSizeDeltaByMaxAspect::TryResizeRectTransform() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    float aspect = ScreenAspect();
    if (std::fabs(m_targetAspect - aspect) < m_maxDelta) return;
    rect->sizeDelta.x = m_targetAspect / aspect;
}

void ChangeSizeDeltaByMaxAspect::OnEnable() {
    TryResizeRectTransform();
    // Stored after the resize, so that the component's own change does not trigger the next
    // update.
    if (RectTransform* rect = GetComponent<RectTransform>()) m_lastSize = rect->Size();
}

void ChangeSizeDeltaByMaxAspect::OnUpdate() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || rect->Size() == m_lastSize) return;
    // Stored before the resize, so a resize that alters the size causes one more pass in the next
    // frame. That pass writes the same ratio, and the size settles.
    m_lastSize = rect->Size();
    TryResizeRectTransform();
}
