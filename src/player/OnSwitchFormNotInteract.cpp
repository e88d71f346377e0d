/*
 * Registers with the broadcast bus for as long as the component lives and sets its Selectable from
 * each switch-form message.
 */
#include "player/OnSwitchFormNotInteract.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Selectable.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void OnSwitchFormNotInteract::Describe(Type<OnSwitchFormNotInteract>& type) {
    type.Base<Component>();
}

void OnSwitchFormNotInteract::OnCreate() {
    Bus::Instance().Add(this, &OnSwitchFormNotInteract::OnSwitchForm);
}

void OnSwitchFormNotInteract::OnDestroy() {
    // Must name the same pair as OnCreate, or the bus would still hold a destroyed component.
    Bus::Instance().Remove(this, &OnSwitchFormNotInteract::OnSwitchForm);
}

void OnSwitchFormNotInteract::OnSwitchForm(const SwitchFormTimeScaleEvent& message) {
    // An object without a Selectable ignores the message.
    if (auto* selectable = GetComponent<Selectable>()) selectable->SetInteractable(!message.IsActive);
}
