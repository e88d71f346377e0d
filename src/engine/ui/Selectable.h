#pragma once
// The shared behaviour of buttons and toggles: interactability, the press tint and the press scale.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class Graphic;

/// Something the player can press. While pressed it tints its target graphic and shrinks its object a little, so
/// that every press is answered; when not interactable (itself or through a canvas group) it shows the disabled
/// tint and ignores the pointer. Tints ease over real time, so they work while the game is paused.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    /// The graphic that is tinted; the graphic on the same object when none is set.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
    /// Real seconds to ease from one tint (and scale) to the next.
    float fadeDuration = 0.08f;
    /// Scale of the object while pressed.
    float pressScale = 0.95f;

    /// Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Color TargetTint() const;
    void ApplyScale(float factor);

    bool m_pressed = false;
    Color m_tint{1, 1, 1, 1};
    float m_scale = 1;
    Vec3 m_restScale{1};
};
