#include "MenuTestKit.h"

#include "ui/menu/RotateTriggers.h"

namespace MenuTests {
namespace {

/// Where the rig's target points its up axis after `seconds` with `keys` held (at 50 frames per second).
class RotateTriggersTest : public MenuTest {
protected:
    Vec3 UpAfterHolding(std::initializer_list<Key> keys, double seconds) {
        for (Key key : keys) Input::InjectKey(key, true);
        Run(seconds);
        for (Key key : keys) Input::InjectKey(key, false);
        Frame();
        return target->Up();
    }
    SceneObject* target = nullptr;
};

TEST_F(RotateTriggersTest, TheKeysTurnTheTargetAboutTheWorldAxesAndSpaceResetsIt) {
    SceneObject* rig = SceneObject::Create("Rig");
    target = SceneObject::Create("Target");
    auto* triggers = rig->AddComponent<RotateTriggers>();
    Frame();
    EXPECT_EQ(triggers->TargetTransform.Get(), rig);
    triggers->TargetTransform = target;

    // 5 degrees per second: a hold of 18 s on the right key turns up by 90 degrees about world x, towards +z.
    Vec3 up = UpAfterHolding({Key::RightArrow}, 18);
    EXPECT_NEAR(up.y, 0.0f, 0.02f);
    EXPECT_NEAR(std::abs(up.z), 1.0f, 0.02f);
    EXPECT_EQ(rig->Rotation(), Quat(1, 0, 0, 0));

    // Left and A cancel Right and D; the vertical keys turn about world y, which leaves a lying up axis lying.
    Vec3 before = target->Up();
    EXPECT_NEAR(glm::distance(UpAfterHolding({Key::D, Key::LeftArrow}, 2), before), 0.0f, 1e-4f);
    up = UpAfterHolding({Key::W}, 18);
    EXPECT_NEAR(up.y, 0.0f, 0.02f);
    EXPECT_NEAR(std::abs(up.x), 1.0f, 0.02f);

    Input::InjectKey(Key::Space, true);
    Frame();
    Input::InjectKey(Key::Space, false);
    EXPECT_NEAR(glm::distance(target->Up(), Vec3(0, 1, 0)), 0.0f, 1e-5f);

    SceneObject::Destroy(target);
    Frame();
    Input::InjectKey(Key::S, true);
    EXPECT_NO_THROW(Frames(2));
    Input::InjectKey(Key::S, false);
}

}  // namespace
}  // namespace MenuTests
