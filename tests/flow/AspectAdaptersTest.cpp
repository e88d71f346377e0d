/*
 * Tests two components that react to the screen's aspect, one through a camera's viewport and one
 * through the width of an interface rectangle. Each case sets the headless screen size, builds an
 * object whose adapter acts on activation, and reads back the result. A later resize is picked up
 * by the camera adapter in the next frame, which Step runs.
 */
#include "flow/AspectAdapters.h"

#include "FlowTestKit.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

using FlowTests::WorldTest;

class AspectAdaptersTest : public WorldTest {
protected:
    void TearDown() override {
        // The screen size is shared by all tests in the process and would otherwise leak into the
        // next one.
        Screen::Reset();
        WorldTest::TearDown();
    }
    Camera* AdaptedCamera() {
        SceneObject* object = SceneObject::Create("Camera");
        // Kept inactive while it is put together, so the adapter first runs with the camera
        // already in place.
        object->SetActive(false);
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<ChangeViewportByMaxAspect>();
        object->SetActive(true);
        return camera;
    }
};

TEST_F(AspectAdaptersTest, OnlyAnAspectFarFromTheDesignedOneNarrowsTheViewport) {
    struct Case {
        int width, height;
        float expectedWidth;
    };
    // The designed aspect is 0.625, and a difference of up to about 0.2 is tolerated: 0.43 and
    // 0.82 are 0.195 away and change nothing, 0.42 and 0.83 are 0.205 away and do. On a narrow
    // screen the quotient exceeds 1: 0.625 / 0.42 is about 1.49, so the viewport is wider than the
    // screen and x is negative.
    for (const Case& c :
         {Case{540, 960, 1}, Case{768, 1024, 1}, Case{1920, 1080, 0.625f / (1920.0f / 1080.0f)},
          Case{420, 1000, 0.625f / 0.42f}, Case{830, 1000, 0.625f / 0.83f}, Case{430, 1000, 1}, Case{820, 1000, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetHeadlessSize(c.width, c.height);
        Camera* camera = AdaptedCamera();
        EXPECT_NEAR(camera->viewport.width, c.expectedWidth, 1e-4);
        EXPECT_NEAR(camera->viewport.x, (1 - c.expectedWidth) / 2, 1e-4);
        EXPECT_FLOAT_EQ(camera->viewport.height, 1);
        SceneObject::DestroyNow(&camera->Owner());
    }
}

TEST_F(AspectAdaptersTest, AResizeAdaptsInTheNextFrameAndResizingBackRestoresTheFullWidth) {
    Camera* camera = AdaptedCamera();
    Screen::SetHeadlessSize(1920, 1080);
    // The resize alone changes nothing until a frame has run.
    EXPECT_FLOAT_EQ(camera->viewport.width, 1);
    Step();
    // 0.625 / 1.7778 = 0.3516, and half of the remaining width, 0.3242, goes to the left.
    EXPECT_NEAR(camera->viewport.width, 0.3516f, 1e-4);
    EXPECT_NEAR(camera->viewport.x, 0.3242f, 1e-4);
    Screen::SetHeadlessSize(540, 960);
    Step();
    EXPECT_FLOAT_EQ(camera->viewport.width, 1);
    EXPECT_FLOAT_EQ(camera->viewport.x, 0);
}

TEST_F(AspectAdaptersTest, AnInterfaceRectangleTakesTheAspectQuotientAsItsWidthOffsetOnlyWhenFarFromTheDesign) {
    struct Case {
        int width, height;
        float offset;
    };
    // 40 is the offset set below, kept when the aspect is near the design. Otherwise the bare
    // quotient replaces it, 0.3516 for 1920x1080, and is not multiplied by it.
    for (const Case& c : {Case{540, 960, 40}, Case{1920, 1080, 0.625f / (1920.0f / 1080.0f)},
                          Case{420, 1000, 0.625f / 0.42f}, Case{430, 1000, 40}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetHeadlessSize(c.width, c.height);
        SceneObject* object = SceneObject::Create("Panel");
        object->SetActive(false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = Vec2(40, 30);
        object->AddComponent<ChangeSizeDeltaByMaxAspect>();
        object->SetActive(true);
        EXPECT_NEAR(rect->sizeDelta.x, c.offset, 1e-4);
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, 30) << "the height offset stays";
        SceneObject::DestroyNow(object);
    }
}

}  // namespace
