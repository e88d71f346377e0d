/*
 * Implements small components that act on their own object, plus cached shader property ids. Each
 * Describe registers fields or, for animation events, methods by name. FormAvailableCondition
 * plugs into ObjectAvailableCondition, which applies Invert to its answer.
 */
#include "core/helpers/SceneHelpers.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "progression/inventory/Unlockable.h"

void ChangeCameraFOV::Describe(Type<ChangeCameraFOV>& type) {
    type.Base<Component>().Field("m_targetFov", &ChangeCameraFOV::m_targetFov);
}

void ChangeCameraFOV::OnStart() {
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = m_targetFov;
}

int ShaderExt::Color() {
    // The lookup by name runs on the first call only; later calls return the stored id.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int ShaderExt::Emission() {
    static const int id = Shader::PropertyToID("_Emission");
    return id;
}

void AnimationEventUtil::Describe(Type<AnimationEventUtil>& type) {
    type.Base<Component>()
        .Method("DisableObject", &AnimationEventUtil::DisableObject)
        .Method("PlayAnim", &AnimationEventUtil::PlayAnim);
}

void AnimationEventUtil::DisableObject() {
    Owner().SetActive(false);
}

void AnimationEventUtil::PlayAnim(std::string clipName) {
    auto* animation = GetComponent<Animation>();
    if (!animation) return;
    if (clipName.empty())
        animation->Play();
    else
        animation->Play(clipName);
}

void FormAvailableCondition::Describe(Type<FormAvailableCondition>& type) {
    type.Base<ObjectAvailableCondition>().Field("m_form", &FormAvailableCondition::m_form);
}

bool FormAvailableCondition::IsAvailableCustom() const {
    // Without a figure the test is false before Get is dereferenced, so with Invert set the
    // element counts as available.
    return m_form && Level::IUnlockableExt::IsBought(*m_form.Get());
}
