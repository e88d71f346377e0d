/*
 * Loads a menu prefab from the fixtures folder with graphics off and lays it out in one frame,
 * then drives it with injected taps. Layout, tappable objects and label texts are checked first,
 * because the taps change the title and the check box that the later checks read.
 */
#include "UiTestKit.h"

#include "TestPaths.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace uitest;

std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/engine/ui/fixtures";
}

TEST(ScreenFileTest, AScreenWrittenAsDataLaysOutAndAnswersTaps) {
    Engine engine(EngineOptions{.graphics = false, .assets = Fixtures()});
    SceneObject* menu = Resources::Load<SceneObject>("Prefabs/Ui/Menu");
    ASSERT_NE(menu, nullptr);
    SceneObject* screen = SceneObject::Instantiate(*menu);
    engine.RunFrame(0.02, false);

    // The card fits its column: padding, a 48-unit title, two 64-unit buttons and the check box, 12 apart.
    auto* card = screen->Find("Card")->GetComponent<RectTransform>();
    // Top to bottom the terms add up to 296 units, so a change to an item, the gap or the padding
    // in the fixture must be repeated here.
    EXPECT_FLOAT_EQ(card->Size().y, 20 + 48 + 12 + 64 + 12 + 64 + 12 + 44 + 20);
    auto tappables = EventSystem::Tappables();
    ASSERT_EQ(tappables.size(), 2u);  // Quit is not interactable
    EXPECT_EQ(tappables[0].path, "Menu/Card/Play");
    EXPECT_EQ(tappables[1].path, "Menu/Card/Sound");
    EXPECT_EQ(screen->Find("Card/Play/Label")->GetComponent<Text>()->text, "Play");
    EXPECT_EQ(screen->Find("Card/Quit/Label")->GetComponent<Text>()->text, "Button");

    // Both taps use centres collected before the first one, so the Play tap must not move the
    // check box.
    Tap(engine, tappables[0].center);
    EXPECT_EQ(screen->Find("Card/Title")->GetComponent<Text>()->text, "Playing");
    auto* sound = screen->Find("Card/Sound")->GetComponent<Toggle>();
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(sound->graphic->Enabled());
    Tap(engine, tappables[1].center);
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(sound->graphic->Enabled());
}

}  // namespace
