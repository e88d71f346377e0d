/*
 * Sets a replacement shader on the camera beside it when enabled and hands over a null shader with
 * the same tag when disabled. An object without a camera is left alone.
 */
#include "core/screen/CameraDrawReplacer.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void CameraDrawReplacer::Describe(Type<CameraDrawReplacer>& type) {
    type.Base<Component>().Field("m_shader", &CameraDrawReplacer::m_shader).Field("m_tag", &CameraDrawReplacer::m_tag);
}

void CameraDrawReplacer::OnEnable() {
    // The shader is looked up by name at each enabling, so a changed name takes effect the next
    // time.
    if (Camera* camera = Owner().GetComponent<Camera>()) camera->SetReplacementShader(Shader::Find(m_shader), m_tag);
}

void CameraDrawReplacer::OnDisable() {
    if (Camera* camera = Owner().GetComponent<Camera>()) camera->SetReplacementShader(nullptr, m_tag);
}
