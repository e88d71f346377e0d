#include "UiTestKit.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

namespace {

using uitest::MakeCanvas;
using uitest::MakeRect;

const uint8_t* PixelAt(const Image& image, int x, int y) {
    return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
}

// A canvas meant for a camera lands in that camera's render texture, laid out at the texture's size, and neither
// on the screen nor under the pointer.
TEST(CameraCanvasTest, ACanvasForACameraIsDrawnIntoItsTextureAndNotOnScreen) {
    Engine engine(EngineOptions{.display = {.width = 64, .height = 64, .samples = 0, .visible = false}});
    SceneObject* eye = SceneObject::Create("Card Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    camera->cullingMask = 0;
    camera->SetEnabled(false);
    RenderTexture target(96, 48);
    camera->SetTargetTexture(&target);

    SceneObject* card = MakeCanvas("Card");
    card->GetComponent<Canvas>()->targetCamera = camera;
    card->GetComponent<Canvas>()->referenceResolution = {96, 48};
    // The right half red: it shows that the canvas covers the texture, not the 64 x 64 screen.
    RectTransform* half = MakeRect(card, "Half", {0.5f, 0}, {1, 1});
    half->Owner().AddComponent<UiImage>()->color = Color(1, 0, 0, 1);

    engine.RunFrame(0.02);
    EXPECT_TRUE(Canvas::RootCanvases().empty());
    EXPECT_EQ(Canvas::CanvasesOf(*camera).size(), 1u);
    EXPECT_EQ(EventSystem::Raycast({48, 32}), nullptr) << "the pointer does not reach the card";
    Image screen = engine.renderer()->ReadDisplay();
    EXPECT_LT(PixelAt(screen, 48, 32)[0], 20) << "nothing of the card on the screen";

    camera->Render();
    engine.uiRenderer()->DrawCanvasesOf(*camera);
    Image picture = target.ReadPixels();
    ASSERT_EQ(picture.width, 96);
    EXPECT_GT(PixelAt(picture, 80, 24)[0], 240);
    EXPECT_LT(PixelAt(picture, 80, 24)[2], 20);
    EXPECT_GT(PixelAt(picture, 16, 24)[2], 240) << "the camera's clear colour under the canvas";
    EXPECT_LT(PixelAt(picture, 16, 24)[0], 20);
}

}  // namespace
