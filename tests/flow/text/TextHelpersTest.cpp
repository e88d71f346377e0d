/*
 * Checks that labels and fonts follow the text manager's language and that numbers are formatted
 * as the game shows them. The fixture registers the types, points the resources at the test's own
 * fixtures and opens the preferences in an emptied scratch folder before it loads English. A
 * language change goes through LoadAsCurrent and shows on the labels at once, without a frame
 * being run.
 */
#include "flow/text/TextHelpers.h"

#include "TestPaths.h"
#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Localization::TextManager;

class TextHelpersTest : public ::testing::Test {
public:
    TextHelpersTest() : folder(Tests::ScratchFolder("text-helpers")) {
        RegisterLocalizationTypes();
        RegisterTextHelperTypes();
        Resources::SetRoot(Tests::Root() / "tests/flow/text/fixtures");
        fs::remove_all(folder);
        Preferences::Open(folder);
        TextManager::Instance().LoadAsCurrent(Language::English);
    }
    ~TextHelpersTest() override {
        // The world quits before the resources are cleared, so its objects do not lose the assets
        // they use while still alive.
        world.Quit();
        Resources::Clear();
        fs::remove_all(folder);
    }

protected:
    fs::path folder;
    World world;
};

TEST_F(TextHelpersTest, ALabelShowsItsKeysTextAndFollowsTheLanguage) {
    SceneObject* label = SceneObject::Create("Label");
    // Kept off until the key is set, so that the label already has its key when it wakes and
    // translates.
    label->SetActive(false);
    auto* text = label->AddComponent<Text>();
    label->AddComponent<Localization::Utils::TextTranslate>()->SetId("Play");
    label->SetActive(true);
    EXPECT_EQ(text->text, "Play");
    TextManager::Instance().LoadAsCurrent(Language::German);
    EXPECT_EQ(text->text, "Spielen");
    // A missing key shows itself.
    EXPECT_EQ(TextProvider::GetTranslatedGameModeName(MainManagerTypes::GameMode::PlaceGate), "GameMode_PlaceGate");
}

TEST_F(TextHelpersTest, ALabelThatOutlivesTheManagerDoesNotMakeItAgain) {
    SceneObject* label = SceneObject::Create("Label");
    label->AddComponent<Text>();
    label->AddComponent<Localization::Utils::TextTranslate>();
    // The manager goes first while the label still lives. A label that reached for it through
    // Instance on being destroyed would bring a new one into being, and TryInstance would no
    // longer be null.
    TextManager::FreeInstance();
    SceneObject::DestroyNow(label);
    EXPECT_EQ(TextManager::TryInstance(), nullptr);
}

TEST_F(TextHelpersTest, FontFollowsChineseOnlyWhileEnabled) {
    SceneObject* label = SceneObject::Create("Label");
    auto* text = label->AddComponent<Text>();
    auto* replacer = label->AddComponent<FontReplacer>();
    TextManager::Instance().LoadAsCurrent(Language::ChineseSimplified);
    EXPECT_EQ(text->font, "Chinese");
    // The language stays Chinese throughout. Switching the replacer off brings the regular font
    // back, and switching it on again applies the current language without waiting for another
    // change.
    replacer->SetEnabled(false);
    EXPECT_EQ(text->font, "Regular");
    replacer->SetEnabled(true);
    EXPECT_EQ(text->font, "Chinese");
}

TEST(TextProviderTest, NumbersHaveNoDecimalsAndPercentsTheirSign) {
    // A half rounds up here; rounding to the nearest even number would give 12.
    EXPECT_EQ(TextProvider::DefaultFormatter(12.5f), "13");
    EXPECT_EQ(TextProvider::GetModeProgressPercentsText(40), "40%");
}

}  // namespace
