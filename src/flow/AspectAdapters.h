#pragma once
// Aspect adaptation: the picture is designed for a portrait screen of 10 by 16; these keep it so elsewhere.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Narrows its camera's viewport to a centred band of the designed aspect when the screen's aspect is far from
/// it, again whenever the screen's size changes, and gives the full width back when the aspect comes near again.
/// It can ease the viewport out to the full screen when it is switched on.
class ChangeViewportByMaxAspect : public Component {
public:
    static void Describe(Type<ChangeViewportByMaxAspect>& type);

    /// Adapts the viewport to the screen's present size.
    void RecalcViewport();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Routine AnimateToFullScreen();

    bool m_animateRatio = false;
    /// Seconds of game time.
    float m_animateRatioTime = 0.5f;
    /// Width over height.
    float m_targetAspect = 0.625f;
    float m_maxDelta = 0.2f;
    int m_curWight = 0;
    int m_curHeight = 0;
    /// Whether the viewport is the band this adapter made.
    bool m_narrowed = false;
};

/// Sets its interface rectangle's horizontal size offset to the designed aspect over the screen's when the
/// screen's aspect is far from it.
class ChangeSizeDeltaByMaxAspect : public Component {
public:
    static void Describe(Type<ChangeSizeDeltaByMaxAspect>& type);

    void TryResizeRectTransform();

    void OnEnable() override;
    void OnUpdate() override;

private:
    float m_targetAspect = 0.625f;
    float m_maxDelta = 0.2f;
    Vec2 m_lastSize{-1};
};
