#include "core/helpers/SimpleTemplateInstancer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void SimpleTemplateInstancer::Describe(Type<SimpleTemplateInstancer>& type) {
    type.Base<Component>().Field("m_template", &SimpleTemplateInstancer::m_template);
}

void SimpleTemplateInstancer::OnCreate() {
    // A missing template throws here, and the engine logs it as an exception of this hook.
    SceneObject::Instantiate(*m_template, &Owner());
}
