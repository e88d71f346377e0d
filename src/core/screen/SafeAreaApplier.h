#pragma once
// Keeps an interface rectangle inside the screen's safe area.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class RectTransform;

/// Fits its object's rectangle into the part of the screen that no notch or rounded corner covers, each time it is
/// enabled. Each multiplier is the share of that side's unsafe inset that the rectangle leaves clear.
class SafeAreaApplier : public Component {
public:
    static void Describe(Type<SafeAreaApplier>& type);
    void OnEnable() override;

    static int ScreenWidth();
    static int ScreenHeight();

    /// Applies a safe area in pixels, origin bottom-left, scaled by the multipliers.
    void ApplySafeAreaWithKoefficients(const Rect& safeArea);
    /// Applies a rectangle in pixels as it stands.
    void ApplySafeArea(const Rect& area);
    /// Applies anchors given as fractions of the screen.
    void ApplySafeArea(const Vec2& anchorMin, const Vec2& anchorMax);

    float m_leftNotSafeAreaMultiplier = 1;
    float m_rightNotSafeAreaMultiplier = 1;
    float m_topNotSafeAreaMultiplier = 1;
    float m_bottomNotSafeAreaMultiplier = 1;
    /// The full-screen rectangle, recorded at the first application.
    std::optional<Rect> m_lastAppliedSafeArea;

private:
    RectTransform* Target() const;

    /// The anchors as authored, kept at the first change so that they come back when the insets go.
    std::optional<std::pair<Vec2, Vec2>> m_authoredAnchors;
};
