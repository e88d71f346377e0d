/*
 * Runs the onClick list for a tap or a direct Click, both behind the same check for active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Type.h"

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    Click();
}
