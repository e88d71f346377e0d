/*
 * Passes each trigger contact on to the matching event through SafeInvoke, handing over the same
 * Collider reference that came in.
 */
#include "core/helpers/TriggerDetecter.h"

#include "core/SafeInvoke.h"
#include "engine/scene/Type.h"

void TriggerDetecter::Describe(Type<TriggerDetecter>& type) {
    type.Base<Component>();
}

void TriggerDetecter::OnTriggerEnter(Collider& other) {
    ActionExtensions::SafeInvoke(EventTriggerEnter, other);
}

void TriggerDetecter::OnTriggerExit(Collider& other) {
    ActionExtensions::SafeInvoke(EventTriggerExit, other);
}
