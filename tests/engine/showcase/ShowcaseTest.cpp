#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace {

std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/engine/showcase/fixtures";
}

/// Average colour of a small square of the picture around where the camera sees `world`.
Color Sample(const Image& image, const Vec3& world) {
    Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
    int cx = static_cast<int>(screen.x), cy = image.height - 1 - static_cast<int>(screen.y);
    float sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x, ++n)
            for (int c = 0; c < 3; ++c) sum[c] += image.pixels[(y * image.width + x) * 4 + c] / 255.0f;
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// TG_SHOWCASE_WINDOW=1 shows the scene in a real window (under Xvfb, say) for a few seconds before the checks.
TEST(ShowcaseTest, ASceneFromDataShowsLitFoggedAnimatedGeometryWithParticlesUnderAWorkingInterface) {
    bool window = std::getenv("TG_SHOWCASE_WINDOW") != nullptr;
    EngineOptions options;
    options.display.visible = window;
    options.display.width = 270;
    options.display.height = 480;
    options.audio = false;
    options.assets = Fixtures();
    Engine engine(options);
    engine.scenes().LoadScene("Showcase");
    SceneObject* figure = engine.world().FindObject("Figure");
    ASSERT_NE(figure, nullptr);
    Quat before = figure->LocalRotation();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 30, false);
    EXPECT_GT(Math::Angle(before, figure->LocalRotation()), 30.0f);  // the clip turned it
    auto* sparks = engine.world().FindObject("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_GT(sparks->ParticleCount(), 20);

    if (window)
        for (int i = 0; i < 150; ++i) {
            engine.RunFrame(1.0 / 30, true);
            engine.display()->Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    engine.RunFrame(1.0 / 30, true);
    Image picture = Screenshot::OfDisplay();
    Color fog = Color::FromHex("#F4C6D7");
    // The far pillar melts into the fog; the near one and the figure keep their own colours.
    SceneObject* nearPillar = engine.world().FindObject("Pillar Near");
    SceneObject* farPillar = engine.world().FindObject("Pillar Far");
    EXPECT_LT(Distance(Sample(picture, farPillar->Position()), fog), 0.2f);
    EXPECT_GT(Distance(Sample(picture, nearPillar->Position()), fog), 0.2f);
    EXPECT_GT(Distance(Sample(picture, figure->Find("A")->Position()), fog), 0.4f);

    // The interface draws over it and answers a tap: its button stops the clip.
    std::vector<EventSystem::Tappable> buttons = EventSystem::Tappables();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].name, "Pause");
    Input::InjectPointerDown(buttons[0].center);
    engine.RunFrame(1.0 / 30, false);
    Input::InjectPointerUp(buttons[0].center);
    engine.RunFrame(1.0 / 30, false);
    EXPECT_FALSE(figure->GetComponent<Animation>()->IsPlaying());
    EXPECT_EQ(engine.world().FindObject("Overlay")->Find("Pause/Label")->GetComponent<Text>()->text, "Stopped");
}

}  // namespace
