/*
 * Runs helper components against a real camera, animation and scene object: one short frame is
 * enough for the field of view to be applied, and the animation event methods are called directly,
 * as a clip's events would.
 */
#include "core/helpers/SceneHelpers.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "figures/Figure.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpersWithEnginePartsTest, CameraFieldOfViewIsSetBeforeTheFirstFrameAndAnimationEventsActOnTheirObject) {
    World world;
    SceneObject* object = SceneObject::Create("Helper");
    auto* camera = object->AddComponent<Camera>();
    object->AddComponent<ChangeCameraFOV>();
    world.RunFrame(0.016, false);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);

    auto* animation = object->AddComponent<Animation>();
    AnimationClip clip("Wave", 1.0f);
    animation->AddClip(&clip, "Wave");
    auto* events = object->AddComponent<AnimationEventUtil>();
    events->PlayAnim("Wave");
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    // Comes after the animation checks because it switches off the object that carries the
    // animation; the condition below gets an object of its own.
    events->DisableObject();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_NE(ShaderExt::Color(), ShaderExt::Emission());

    auto* condition = SceneObject::Create("Condition")->AddComponent<FormAvailableCondition>();
    EXPECT_FALSE(condition->IsAvailable());  // no figure: nothing to have bought
}

}  // namespace
