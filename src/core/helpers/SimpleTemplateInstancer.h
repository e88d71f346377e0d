#pragma once
// Puts a copy of a template under its object when the object is created.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// Instantiates m_template as a child of its own object, keeping the template's local position, rotation and scale.
class SimpleTemplateInstancer : public Component {
public:
    static void Describe(Type<SimpleTemplateInstancer>& type);
    void OnCreate() override;

private:
    Ref<SceneObject> m_template;
};
