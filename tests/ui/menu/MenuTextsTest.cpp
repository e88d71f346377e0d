// The menu's texts in the shipped languages: a run's score is a fraction and every label shows it whole; a figure's
// world and the count of open worlds are told apart; every booster the boosters screen lists has its description.

#include "TestPaths.h"
#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "flow/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Localization::TextManager;

// Loads the real text tables without an engine: the localization types, the asset root and an
// empty preference folder are enough. The types must be registered and the root set before a test
// calls LoadAsCurrent.
class MenuTextsTest : public ::testing::Test {
public:
    MenuTextsTest() : folder(Tests::ScratchFolder("menu-texts")) {
        RegisterLocalizationTypes();
        Resources::SetRoot(Tests::Root() / "assets");
        fs::remove_all(folder);
        Preferences::Open(folder);
    }
    ~MenuTextsTest() override {
        // The destructor body runs before the members go, so the world can still quit in order
        // while its resources are loaded.
        world.Quit();
        Resources::Clear();
        fs::remove_all(folder);
    }

protected:
    fs::path folder;
    World world;
};

TEST_F(MenuTextsTest, TotalAndBestScoresShowWholeNumbersInEveryLanguage) {
    struct Case {
        Language language;
        const char* total;
        const char* best;
    };
    // 36.1 becomes 36 and 1234.6 becomes 1,235, so the score is rounded, not cut off. The
    // thousands comma is the same in all three languages.
    for (const Case& c :
         {Case{Language::English, "Total 36", "Best 1,235"}, Case{Language::Russian, "Всего 36", "Рекорд 1,235"},
          Case{Language::ChineseSimplified, "总计 36", "最高 1,235"}}) {
        // The current language is shared state that the provider reads at each call, so it has to
        // be loaded before the texts are asked for.
        TextManager::Instance().LoadAsCurrent(c.language);
        EXPECT_EQ(TextProvider::GetTotalScore(36.1f), c.total);
        EXPECT_EQ(TextProvider::GetBestScore(1234.6f), c.best);
    }
}

TEST_F(MenuTextsTest, AFiguresWorldAndTheCountOfOpenWorldsReadApartInEveryLanguage) {
    struct Case {
        Language language;
        const char* world;
        const char* open;
    };
    // Both texts get the same pair, 2 and 7, so only the wording can tell a world's number from
    // the count of open worlds.
    for (const Case& c : {Case{Language::English, "World 2 of 7", "Worlds open: 2 of 7"},
                          Case{Language::Russian, "Мир 2 из 7", "Открыто миров: 2 из 7"},
                          Case{Language::ChineseSimplified, "世界 2 / 7", "已解锁世界：2 / 7"}}) {
        TextManager::Instance().LoadAsCurrent(c.language);
        EXPECT_EQ(TextProvider::GetWorldInTotalCount(2, 7), c.world);
        EXPECT_EQ(TextProvider::GetOpenedWorldsInTotalCount(2, 7), c.open);
    }
}

TEST_F(MenuTextsTest, EveryShippedBoosterIsNamedAndDescribedInEveryLanguage) {
    for (Language language : {Language::English, Language::Russian, Language::ChineseSimplified}) {
        TextManager::Instance().LoadAsCurrent(language);
        for (const char* booster : {"AutoSetPlayer", "Slowdown", "StopTime"}) {
            const std::string key = std::string("Booster") + booster + "Desc";
            // A key without a translation comes back as itself, so a text that still equals
            // "BoosterSlowdownDesc" means the entry is missing from this language.
            EXPECT_NE(TextProvider::GetBoosterDescription(booster), key) << LanguageNames::ToString(language);
            const std::string title = std::string("Booster") + booster + "Title";
            // The title has no provider method in use here, so the full key is translated
            // directly.
            EXPECT_NE(Localization::Utils::TextManagerExtensions::Translate(title), title)
                << LanguageNames::ToString(language);
        }
    }
}

}  // namespace
