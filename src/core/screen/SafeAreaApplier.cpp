/*
 * Fits a rect transform to the screen's safe area by moving its anchors. On enabling, the insets
 * on the four sides are scaled by their multipliers, the resulting pixel rectangle is turned into
 * screen fractions, and these become the anchors. The authored anchors are remembered before the
 * first change and put back when a later area covers the whole screen.
 */
#include "core/screen/SafeAreaApplier.h"

#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Equal within a relative 0.000001 of the larger magnitude, or within a few of the smallest floats near zero.
bool Approximately(float a, float b) {
    float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values: about 0.0019 at 1920. Against zero it is a millionth of
    // the other value, so only vanishingly small numbers pass as zero.
    return std::abs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::min() * 8);
}

}  // namespace

void SafeAreaApplier::Describe(Type<SafeAreaApplier>& type) {
    type.Base<Component>()
        .Field("m_leftNotSafeAreaMultiplier", &SafeAreaApplier::m_leftNotSafeAreaMultiplier)
        .Field("m_rightNotSafeAreaMultiplier", &SafeAreaApplier::m_rightNotSafeAreaMultiplier)
        .Field("m_topNotSafeAreaMultiplier", &SafeAreaApplier::m_topNotSafeAreaMultiplier)
        .Field("m_bottomNotSafeAreaMultiplier", &SafeAreaApplier::m_bottomNotSafeAreaMultiplier);
}

int SafeAreaApplier::ScreenWidth() {
    return Screen::Width();
}

int SafeAreaApplier::ScreenHeight() {
    return Screen::Height();
}

RectTransform* SafeAreaApplier::Target() const {
    return Owner().GetComponent<RectTransform>();
}

void SafeAreaApplier::OnEnable() {
    ApplySafeAreaWithKoefficients(Screen::SafeArea());
}

void SafeAreaApplier::ApplySafeAreaWithKoefficients(const Rect& safeArea) {
    auto width = static_cast<float>(ScreenWidth());
    auto height = static_cast<float>(ScreenHeight());
    float left = safeArea.x;
    // Insets are measured from each screen edge: on a width of 2400, a safe area at x 100 with
    // width 2200 leaves 100 on the right.
    float right = width - (safeArea.x + safeArea.width);
    float bottom = safeArea.y;
    float top = height - (safeArea.y + safeArea.height);
    // A multiplier of 1 keeps an inset and 0 ignores it. With insets of 100 on both sides, 0.5 on
    // the left and 1 on the right give x 50 and width 2400 - 150 = 2250.
    Rect area{left * m_leftNotSafeAreaMultiplier, bottom * m_bottomNotSafeAreaMultiplier,
              width - (left * m_leftNotSafeAreaMultiplier + right * m_rightNotSafeAreaMultiplier),
              height - (bottom * m_bottomNotSafeAreaMultiplier + top * m_topNotSafeAreaMultiplier)};
    ApplySafeArea(area);
}

void SafeAreaApplier::ApplySafeArea(const Rect& area) {
    auto width = static_cast<float>(ScreenWidth());
    auto height = static_cast<float>(ScreenHeight());
    if (!m_lastAppliedSafeArea) m_lastAppliedSafeArea = Rect{0, 0, width, height};
    // Compared with the screen as it is now, so that a resized window or a rotated phone is judged right.
    bool fullScreen = Approximately(area.x, 0) && Approximately(area.y, 0) && Approximately(area.width, width) &&
                      Approximately(area.height, height);
    RectTransform* rect = Target();
    if (fullScreen) {
        // No insets (any more): the authored anchors stand.
        if (rect && m_authoredAnchors) {
            rect->anchorMin = m_authoredAnchors->first;
            rect->anchorMax = m_authoredAnchors->second;
        }
        return;
    }
    // A screen without size would make the divisions below meaningless.
    if (width <= 0 || height <= 0) return;
    // Pixels become fractions of the screen: x 100 and width 800 on a width of 1000 give anchors
    // 0.1 and 0.9.
    ApplySafeArea(Vec2(area.x / width, area.y / height),
                  Vec2((area.x + area.width) / width, (area.y + area.height) / height));
}

void SafeAreaApplier::ApplySafeArea(const Vec2& anchorMin, const Vec2& anchorMax) {
    RectTransform* rect = Target();
    if (!rect) return;
    // Saved only once, since on a second call the anchors are already the ones set here, and
    // saving those would lose the authored layout.
    if (!m_authoredAnchors) m_authoredAnchors = std::make_pair(rect->anchorMin, rect->anchorMax);
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
}
