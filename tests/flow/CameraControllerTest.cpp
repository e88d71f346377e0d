/*
 * Drives a CameraController in a bare world and compares the camera's rotation with one worked out
 * by hand. Each test builds a camera through the fixture's helper, gives it a start tilt and a
 * default tilt, and steps simulated frames, either until the easing has run out or one at a time.
 */
#include "flow/CameraController.h"

#include "FlowTestKit.h"
#include "engine/assets/ObjectReader.h"

namespace {

using FlowTests::WorldTest;

class CameraControllerTest : public WorldTest {
protected:
    // The object stays inactive while its rotation and fields are set, so the controller first
    // becomes active with the values under test already in place.
    SceneObject* Camera(const Vec3& startAcceleration, const Vec3& defaultAcceleration) {
        SceneObject* object = SceneObject::Create("Camera");
        object->SetActive(false);
        object->SetEulerAngles({10, 20, 0});
        auto* controller = object->AddComponent<CameraController>();
        Data fields = Data::Map();
        fields["m_startAcceleration"] = Vec3Data(startAcceleration);
        fields["m_defaultAcceleration"] = Vec3Data(defaultAcceleration);
        ObjectReader reader(ObjectReader::Layout::Template);
        reader.ReadFields(*controller, TypeOf<CameraController>(), fields);
        object->SetActive(true);
        return object;
    }
    static Data Vec3Data(const Vec3& v) {
        Data list = Data::List();
        for (int i = 0; i < 3; ++i) list.Push(Data::Float(v[i]));
        return list;
    }
    void Settle() {
        // 600 steps of 1/60 s make ten seconds of simulated time.
        for (int i = 0; i < 600; ++i) Step();
    }
};

TEST_F(CameraControllerTest, WithTheAccelerometerOffItSettlesOnTheInverseOfTheReferenceTilt) {
    SceneObject* camera = Camera({0, 0, 35}, {0, 0, 0});
    Quat start = Math::Euler(10, 20, 0);
    Settle();
    Quat expected = start * Math::Euler(0, 0, -35);
    EXPECT_LT(Math::Angle(camera->Rotation(), expected), 0.05f);
}

TEST_F(CameraControllerTest, EachAxisOfTheRelativeTiltIsLimited) {
    Quat start = Math::Euler(10, 20, 0);
    // The limit is 40 degrees either way and the sign turns round: 60 becomes -40 and -60 becomes
    // 40, while 30 is inside the limit and becomes -30.
    for (auto [roll, limited] : {std::pair{60.0f, -40.0f}, {-60.0f, 40.0f}, {30.0f, -30.0f}}) {
        SCOPED_TRACE(roll);
        SceneObject* camera = Camera({0, 0, roll}, {0, 0, 0});
        Settle();
        EXPECT_LT(Math::Angle(camera->Rotation(), start * Math::Euler(0, 0, limited)), 0.05f);
        SceneObject::DestroyNow(camera);
    }
}

TEST_F(CameraControllerTest, TheCameraEasesAndStandsStillAtTimeScaleZero) {
    SceneObject* camera = Camera({0, 0, 35}, {0, 0, 0});
    Quat start = camera->Rotation();
    Time::SetScale(0);
    Step();
    EXPECT_LT(Math::Angle(camera->Rotation(), start), 1e-3f);
    Time::SetScale(1);
    Step();
    float moved = Math::Angle(camera->Rotation(), start);
    // One sixtieth of a second at 1.3 per second: about 2 % of the 35 degrees.
    EXPECT_NEAR(moved, 35 * 1.3f / 60, 0.1f);
}

}  // namespace
