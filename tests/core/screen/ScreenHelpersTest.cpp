/*
 * Tests the screen helpers: fitting a rectangle to the safe area, joining paths, logging when an
 * object is switched, reading keys frame by frame and taking a series of screenshots. Tests that
 * need only scene objects make a bare World, while the key and screenshot tests run a whole
 * Engine. Frames are stepped by hand, so each assertion looks at a known point between two frames.
 */
#include "TestPaths.h"
#include "core/screen/EnableDisableLogger.h"
#include "core/screen/PathExt.h"
#include "core/screen/SafeAreaApplier.h"
#include "core/screen/ScreenShotMaker.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(SafeAreaApplierTest, FitsTheRectangleIntoTheInsetsAndGivesTheAuthoredAnchorsBackWhenTheyGo) {
    World world;
    Screen::SetHeadlessSize(1000, 2000);
    struct Case {
        const char* name;
        Rect safeArea;
        float topMultiplier;
        Vec2 min, max;
    };
    const Vec2 authoredMin{0.1f, 0.2f}, authoredMax{0.9f, 0.8f};
    // Expected anchors are the safe area divided by the screen. A height of 1900 out of 2000 gives
    // a top anchor of 0.95; {50, 100, 900, 1800} gives minimums of 50/1000 and 100/2000, both
    // 0.05, and maximums of 950/1000 and 1900/2000, both 0.95. With a multiplier of 0 the notch
    // counts for nothing, so the authored anchors stay.
    for (const Case& c : {
             Case{"no insets", {0, 0, 1000, 2000}, 1, authoredMin, authoredMax},
             Case{"a 100 pixel notch", {0, 0, 1000, 1900}, 1, {0, 0}, {1, 0.95f}},
             Case{"a notch that the rectangle may cover", {0, 0, 1000, 1900}, 0, authoredMin, authoredMax},
             Case{"insets on every side", {50, 100, 900, 1800}, 1, {0.05f, 0.05f}, {0.95f, 0.95f}},
         }) {
        SceneObject* object = SceneObject::Create("Panel");
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = authoredMin;
        rect->anchorMax = authoredMax;
        // The applier is added while the object is inactive, so it is first enabled after its
        // multiplier and the safe area have been set.
        object->SetActive(false);
        auto* applier = object->AddComponent<SafeAreaApplier>();
        applier->m_topNotSafeAreaMultiplier = c.topMultiplier;
        Screen::SetSafeArea(c.safeArea);
        object->SetActive(true);
        EXPECT_NEAR(rect->anchorMin.x, c.min.x, 1e-5f) << c.name;
        EXPECT_NEAR(rect->anchorMin.y, c.min.y, 1e-5f) << c.name;
        EXPECT_NEAR(rect->anchorMax.x, c.max.x, 1e-5f) << c.name;
        EXPECT_NEAR(rect->anchorMax.y, c.max.y, 1e-5f) << c.name;
        // The recorded height is the screen's 2000 in the notch cases too, not the 1900 of the
        // safe area. The assertion stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(applier->m_lastAppliedSafeArea) << c.name;
        EXPECT_FLOAT_EQ(applier->m_lastAppliedSafeArea->height, 2000) << c.name;

        // The phone turns or the notch goes: enabled again, the authored anchors come back.
        Screen::SetSafeArea({});
        // Switching the object off and on makes the applier look at the safe area again.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(rect->anchorMin, authoredMin) << c.name;
        EXPECT_EQ(rect->anchorMax, authoredMax) << c.name;
        SceneObject::Destroy(object);
        world.RunFrame(0.016, false);
    }

    // The window is resized after the first fit: a safe area that is the whole of the new screen is no inset,
    // though it differs from the screen that was recorded first.
    SceneObject* object = SceneObject::Create("Panel");
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = authoredMin;
    rect->anchorMax = authoredMax;
    object->SetActive(false);
    object->AddComponent<SafeAreaApplier>();
    Screen::SetSafeArea({0, 0, 1000, 1900});
    object->SetActive(true);
    EXPECT_NEAR(rect->anchorMax.y, 0.95f, 1e-5f);
    Screen::SetHeadlessSize(2000, 1000);
    Screen::SetSafeArea({0, 0, 2000, 1000});
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(rect->anchorMin, authoredMin);
    EXPECT_EQ(rect->anchorMax, authoredMax);
    SceneObject::Destroy(object);
    world.RunFrame(0.016, false);
    // The size and safe area are static state and would otherwise carry over into later tests.
    Screen::Reset();
}

TEST(PathExtTest, JoinsLeftToRightAndAnAbsolutePartStartsAgain) {
    EXPECT_EQ(PathExt::Combine({"alone"}), "alone");
    EXPECT_EQ(PathExt::Combine({"data", "shots", "a.png"}), "data/shots/a.png");
    EXPECT_EQ(PathExt::Combine({"data", "/tmp", "a.png"}), "/tmp/a.png");
    // An empty list is refused with an exception and does not yield an empty path.
    EXPECT_THROW(PathExt::Combine({}), std::invalid_argument);
}

TEST(EnableDisableLoggerTest, WritesALineNamingTheObjectEachTimeItIsSwitchedOnOrOff) {
    World world;
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    SceneObject* lamp = SceneObject::Create("Lamp");
    // The object is already active, so adding the component writes the first "enabled Lamp" at
    // once; the two switches below add the other two lines.
    lamp->AddComponent<EnableDisableLogger>();
    lamp->SetActive(false);
    lamp->SetActive(true);
    // The listener writes to a local list that is destroyed before the World, so it must be
    // removed before the test ends.
    Log::RemoveListener(listener);
    EXPECT_EQ(lines, (std::vector<std::string>{"enabled Lamp", "disabled Lamp", "enabled Lamp"}));
}

TEST(KeyInputTest, AKeyIsDownInOneFrameAndHeldUntilItGoesUp) {
    EngineOptions options;
    options.graphics = false;
    options.audio = false;
    Engine engine(options);
    World& world = engine.world();
    // The press is injected once. The first frame reports it as down, the second only as held, and
    // it stays held until the release is injected.
    Input::InjectKey(Key::F1, true);
    world.RunFrame(0.016, false);
    EXPECT_TRUE(Input::KeyDown(Key::F1));
    EXPECT_TRUE(Input::AnyKeyDown());
    world.RunFrame(0.016, false);
    EXPECT_FALSE(Input::KeyDown(Key::F1));
    EXPECT_TRUE(Input::KeyHeld(Key::F1));
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::InjectKey(Key::F1, false);
    world.RunFrame(0.016, false);
    EXPECT_FALSE(Input::KeyHeld(Key::F1));
    EXPECT_FALSE(Input::KeyDown(Key::None));
}

class ScreenShotMakerTest : public ::testing::Test {
protected:
    // Graphics stay on here, unlike in the key test, because pictures have to be rendered. The
    // window is hidden and, at 64 by 96, far smaller than the sizes asked for.
    void SetUp() override {
        folder = Tests::ScratchFolder("shots");
        std::filesystem::remove_all(folder);
        EngineOptions options;
        options.display.width = 64;
        options.display.height = 96;
        options.display.visible = false;
        options.audio = false;
        engine = std::make_unique<Engine>(options);
    }
    void TearDown() override {
        // The engine is destroyed before the folder it writes to is deleted.
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
};

TEST_F(ScreenShotMakerTest, AKeyTakesEachSizeThatThePlatformNeedsIntoAFolderItMakes) {
    auto* maker = SceneObject::Create("Shots")->AddComponent<ScreenShotMaker>();
    // Neither this folder nor its parent exists yet, as SetUp removed the parent, so the maker has
    // to create both.
    maker->m_screenShotPath = (folder / "store").string();
    maker->frames = 2;
    using Platform = ScreenShotMaker::RuntimePlatform;
    // Only Phone should be taken: it names no platform, which does not restrict it. Off is
    // disabled, and Tablet is limited to Android, which is not the platform the test expects to
    // run on.
    maker->ScreenShotSizes = {{.Name = "Phone", .Size = {1080, 1920}},
                              {.Name = "Off", .Enable = false, .Size = {1, 1}},
                              {.Name = "Tablet", .Size = {1536, 2048}, .EnabledPlatforms = {Platform::Android}}};
    engine->RunFrame(0.016);
    Input::InjectKey(Key::F1, true);
    engine->RunFrame(0.016);  // the key goes down and the series begins
    // Two frames of 0.016 would normally move the clock by 0.032, so a difference below 1e-6 shows
    // that it is held.
    double before = Time::Now();
    for (int i = 0; i < 2; ++i) engine->RunFrame(0.016);
    EXPECT_LT(Time::Now() - before, 1e-6) << "the clock stands still during the series";
    // Leaves the series room to finish before its results are checked.
    for (int i = 0; i < 8; ++i) engine->RunFrame(0.016);
    EXPECT_EQ(Time::CaptureFrameRate(), 0) << "and runs again after it";

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "store"))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    // Only the start and the extension are compared, because the part between them is not fixed by
    // this test.
    EXPECT_EQ(names[0].rfind("Phone_1080x1920_", 0), 0u) << names[0];
    EXPECT_EQ(names[0].substr(names[0].size() - 4), ".png");

    maker->MakeScreenshotsForAllPlatforms = true;
    // The override lifts Tablet's platform limit but does not bring back an entry whose Enable is
    // false.
    EXPECT_TRUE(maker->NeedPassItem(maker->ScreenShotSizes[2]));
    EXPECT_FALSE(maker->NeedPassItem(maker->ScreenShotSizes[1]));
    maker->AddEmptyPlatformsToPhone();
    // Phone had an empty platform list, which this call fills with Android.
    EXPECT_EQ(maker->ScreenShotSizes[0].EnabledPlatforms, std::vector<Platform>{Platform::Android});
    // A name of 50 characters is cut to 39.
    EXPECT_EQ(ScreenShotMaker::GetCorrectedName(std::string(50, 'x')).size(), 39u);
}

}  // namespace
