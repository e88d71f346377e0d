#pragma once
// The share card's view: shows a rendered card, opens and closes with animated transitions, and shares its card.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <vector>

class Animation;
class RawImage;
class RectTransform;
class Text;
class Texture;

/// A view whose placements and font sizes move between a closed end (0) and an open end (1) along a curve of
/// m_changeStateTime seconds; toggles during a transition are ignored. Its share button does nothing until a card
/// is shown.
class ScreenshotSharingItem : public Component {
public:
    enum class LerpType : int32_t {
        Simple = 0,
        Sinerp = 1,
        Coserp = 2,
        Exponent = 3,
        Smoothstep2 = 4,
        Smoothstep3 = 5
    };

    /// Places a rectangle between two others.
    struct RectsTransition {
        static void Describe(Type<RectsTransition>& type);
        void Set(float k) const;
        Ref<RectTransform> m_from, m_to, m_target;
    };
    /// Sets a font size between two others.
    struct FontSizeTransition {
        static void Describe(Type<FontSizeTransition>& type);
        void Set(float k) const;
        Ref<Text> m_from, m_to, m_target;
    };

    static void Describe(Type<ScreenshotSharingItem>& type);

    /// The curve's share at `currentTime` of `maxTime` (not clamped).
    static float GetCoeff(LerpType type, float currentTime, float maxTime);

    void SetScreenshot(Texture* texture);
    bool IsOpenedState() const { return m_isOpenedState; }
    void OnChangeStateClick();
    void ExternalChangeState(bool isOpened, bool isSmooth);
    void OnShareClick();
    Texture* Screenshot() const { return m_texture.Get(); }

    void OnCreate() override;

    /// Raised when the share button is pressed, before sharing.
    Event<> EventShareClick;

    LerpType m_lerpType = LerpType::Sinerp;
    Ref<Animation> m_animationFroStop;
    Ref<RawImage> m_rawImage;
    float m_changeStateTime = 0.5f;
    std::vector<RectsTransition> m_transitions;
    std::vector<FontSizeTransition> m_fontsTransitions;
    bool m_isOpenedState = false;
    bool m_disableOnHide = false;
    Ref<SceneObject> m_view;

private:
    void SetFinishState();
    void SetAll(float k);
    Routine ChangeStateAsync();

    bool m_isInTransition = false;
    Ref<Texture> m_texture;
};
