/*
 * Turns pointer presses into a tint and a scale that ease towards their targets. The handlers only
 * record the pressed state; OnUpdate picks the targets every frame, so a change of interactability
 * shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("pressScale", &Selectable::pressScale)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Of(Owner()).interactable;
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Starts at the right tint without a fade.
    m_tint = TargetTint();
    if (Graphic* graphic = targetGraphic.Get()) graphic->tint = m_tint;
}

void Selectable::OnDisable() {
    m_pressed = false;
    // Restores the size in one step, since the easing runs in OnUpdate.
    ApplyScale(1);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    // Taken only at full size: a new press during the release would otherwise store a partly
    // shrunken scale as the resting one.
    if (!m_pressed && m_scale == 1) m_restScale = Owner().LocalScale();
    m_pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    m_pressed = false;
}

Color Selectable::TargetTint() const {
    if (!IsInteractable()) return disabledColor;
    return m_pressed ? pressedColor : normalColor;
}

void Selectable::ApplyScale(float factor) {
    // Before the first press this also keeps the default m_restScale from replacing the object's
    // own scale.
    if (factor == m_scale) return;
    m_scale = factor;
    Owner().SetLocalScale(m_restScale * factor);
}

void Selectable::OnUpdate() {
    if (m_pressed && !IsInteractable()) m_pressed = false;
    float step = fadeDuration > 0 ? Time::UnscaledDelta() / fadeDuration : 1.0f;
    Color target = TargetTint();
    if (!(m_tint == target)) {
        m_tint = {Math::MoveTowards(m_tint.r, target.r, step), Math::MoveTowards(m_tint.g, target.g, step),
                  Math::MoveTowards(m_tint.b, target.b, step), Math::MoveTowards(m_tint.a, target.a, step)};
    }
    if (Graphic* graphic = targetGraphic.Get()) graphic->tint = m_tint;
    float scaleTarget = m_pressed ? pressScale : 1.0f;
    // Scaled to the press distance, so it takes fadeDuration: with 0.08 and frames of 0.016, each
    // step is 0.01 and 1 reaches 0.95 in five frames.
    ApplyScale(Math::MoveTowards(m_scale, scaleTarget, step * std::abs(1 - pressScale)));
}
