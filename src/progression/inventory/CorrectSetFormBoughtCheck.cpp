/*
 * Shows or hides its owner depending on whether the correct set form is bought. The state is read
 * once from the inventory on creation and then follows CorrectSetFormBoughtEvent until
 * destruction.
 */
#include "progression/inventory/CorrectSetFormBoughtCheck.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/helpers/SceneObjectExtension.h"
#include "engine/scene/Type.h"
#include "progression/profile/Profile.h"

using BroadcastEvent::BroadcastEventManager;

void CorrectSetFormBoughtCheck::Describe(Type<CorrectSetFormBoughtCheck>& type) {
    type.Base<Component>().Field("m_invertActivation", &CorrectSetFormBoughtCheck::m_invertActivation);
}

void CorrectSetFormBoughtCheck::OnCreate() {
    Show(Profile::Instance().Inventory().CheckCorrectSetFormBought());
    // The subscription lasts from creation to destruction and does not depend on whether the owner
    // is active; OnDestroy must remove the same pair.
    BroadcastEventManager::Instance().Add(this, &CorrectSetFormBoughtCheck::OnChanged);
}

void CorrectSetFormBoughtCheck::OnDestroy() {
    BroadcastEventManager::Instance().Remove(this, &CorrectSetFormBoughtCheck::OnChanged);
}

void CorrectSetFormBoughtCheck::OnChanged(const CorrectSetFormBoughtEvent& message) {
    Show(message.IsCorrectSetFormBought);
}

void CorrectSetFormBoughtCheck::Show(bool bought) {
    // The inequality flips the result when m_invertActivation is set: bought then hides the owner
    // and not bought shows it.
    SceneObjectExtension::TrySetActive(Owner(), bought != m_invertActivation);
}
