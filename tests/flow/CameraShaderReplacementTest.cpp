/*
 * Checks that a camera carries a replacement shader while the replacing component is enabled and
 * loses it when the component is disabled. One template runs the same switch on, off and on again
 * for two component types, and a last test flips the switch on an object that has no camera.
 */
#include "flow/CameraShaderReplacement.h"

#include "FlowTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace {

using FlowTests::WorldTest;

using CameraShaderReplacementTest = WorldTest;

// Both names the content uses for the switch: the screen utilities' and the camera rigs'.
template <typename Replacer>
void CheckReplacementFollowsTheSwitch(const char* tag) {
    SceneObject* object = SceneObject::Create("Camera");
    // Keeps the replacer from being switched on before its shader and tag are set; the camera must
    // still have no replacement after both are assigned.
    object->SetActive(false);
    auto* camera = object->AddComponent<Camera>();
    auto* replacer = object->AddComponent<Replacer>();
    replacer->m_shader = "Unlit";
    replacer->m_tag = tag;
    EXPECT_EQ(camera->ReplacementShader(), nullptr);

    object->SetActive(true);
    EXPECT_EQ(camera->ReplacementShader(), Shader::Find("Unlit"));
    EXPECT_EQ(camera->ReplacementTag(), tag);

    replacer->SetEnabled(false);
    EXPECT_EQ(camera->ReplacementShader(), nullptr);
    EXPECT_EQ(camera->ReplacementTag(), tag);  // the tag is handed over again with no shader

    replacer->SetEnabled(true);
    EXPECT_EQ(camera->ReplacementShader(), Shader::Find("Unlit"));
    SceneObject::DestroyNow(object);
}

TEST_F(CameraShaderReplacementTest, TheCameraDrawsWithTheShaderOnlyWhileTheComponentIsEnabled) {
    CheckReplacementFollowsTheSwitch<CameraShaderReplacement>("");
    CheckReplacementFollowsTheSwitch<CameraDrawReplacer>("RenderType");
}

TEST_F(CameraShaderReplacementTest, WithoutACameraTheSwitchDoesNothing) {
    SceneObject* object = SceneObject::Create("NoCamera");
    auto* replacer = object->AddComponent<CameraShaderReplacement>();
    // With a shader set, the missing camera is what leaves the switch without effect; no camera
    // may be added to make up for it.
    replacer->m_shader = "Unlit";
    replacer->SetEnabled(false);
    replacer->SetEnabled(true);
    EXPECT_EQ(object->GetComponent<Camera>(), nullptr);
}

}  // namespace
