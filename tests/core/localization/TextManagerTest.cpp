/*
 * Tests how the TextManager singleton picks a language at start-up, replaces its texts on a load,
 * survives a failed load and looks up translations. The fixture gives it a test resource root, a
 * scratch preferences folder and a controlled locale, and collects logged errors. Settings are
 * changed through GetComponentOnly() before Start() frees and remakes the manager, so they take
 * effect in the next instance.
 */
#include "TestPaths.h"
#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/scene/World.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using Localization::TextManager;

/// Sets the locale variables for one test and puts them back after.
class LocaleGuard {
public:
    // All four variables are cleared because the other three take precedence over LANG in the
    // usual lookup; one left over from the shell would override the locale a test sets.
    LocaleGuard() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv may not survive later changes to
            // the environment. nullopt marks a variable that was not set, which differs from one
            // set to an empty string.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~LocaleGuard() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    void Set(const char* lang) { ::setenv("LANG", lang, 1); }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

class TextManagerTest : public ::testing::Test {
public:
    TextManagerTest() : folder(Tests::ScratchFolder("text")) {
        RegisterLocalizationTypes();
        Resources::SetRoot(Tests::Root() / "tests/core/localization/fixtures");
        // Emptied before the preferences open, so a language saved by an earlier run cannot decide
        // the start-up choice.
        fs::remove_all(folder);
        Preferences::Open(folder);
        locale.Set("en_GB.UTF-8");
        logId = Log::AddListener([this](const LogMessage& m) {
            if (m.type == LogType::Error) errors.push_back(m.text);
        });
    }
    ~TextManagerTest() override {
        // The listener captures this fixture and writes to errors, so it has to go before the
        // members do.
        Log::RemoveListener(logId);
        world.Quit();
        Resources::Clear();
        fs::remove_all(folder);
    }

protected:
    /// Makes the manager anew, as at start-up.
    TextManager& Start() {
        TextManager::FreeInstance();
        return TextManager::Instance();
    }

    // Declared first, so the variables are cleared before the World is built and put back after it
    // is gone.
    LocaleGuard locale;
    World world;
    fs::path folder;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(TextManagerTest, StartUpTakesTheSavedChoiceThenTheDefaultsOrTheSystemLanguage) {
    struct Case {
        const char* saved;
        const char* system;
        bool onlyDefaults;
        Language expected;
        const char* play;
    };
    // A saved value that is empty, unreadable as a language or Unknown gives way to the system
    // language. French is a valid name, so de_DE is not consulted; having no texts of its own or a
    // replacement, it ends at the default, English.
    const Case cases[] = {
        {"German", "en_US.UTF-8", false, Language::German, "Spielen"},
        {"", "de_AT.UTF-8", false, Language::German, "Spielen"},
        {"Klingon", "de_DE", false, Language::German, "Spielen"},
        {"Unknown", "de_DE", false, Language::German, "Spielen"},
        {"", "de_DE", true, Language::English, "Play"},
        {"", "C", false, Language::English, "Play"},
        {"", "be_BY", false, Language::Belarusian, "Spielen"},  // served by the replacing language's file
        {"French", "de_DE", false, Language::English, "Play"},  // neither supported nor replaced
    };
    for (const Case& c : cases) {
        Preferences::Get().SetString(TextManager::SavedLanguageKey, c.saved);
        locale.Set(c.system);
        // Set in each case, false included, because the value outlasts the manager that Start()
        // frees.
        TextManager::GetComponentOnly()->m_useOnlyDefaults = c.onlyDefaults;
        TextManager& texts = Start();
        EXPECT_EQ(texts.CurrentLanguage(), c.expected) << c.saved << " " << c.system;
        EXPECT_EQ(texts.Translate("Play"), c.play) << c.saved << " " << c.system;
        // The choice made at start-up does not count as a change.
        EXPECT_FALSE(texts.CurrentLanguageChanged);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextManagerTest, LoadsReplaceTheTextsOnlyForAnotherLanguage) {
    TextManager& texts = Start();
    int changes = 0;
    texts.EventLanguageChanged.Add(this, [&changes] { ++changes; });

    // English is already current, so this must neither raise the event nor set the flag.
    texts.LoadAsCurrent(Language::English);
    texts.Load(Language::French);  // falls back to the default, which is current
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(texts.CurrentLanguageChanged);

    texts.LoadAsCurrent(Language::Belarusian);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(texts.CurrentLanguageChanged);
    EXPECT_EQ(texts.CurrentLanguage(), Language::Belarusian);
    EXPECT_EQ(texts.Translate("Play"), "Spielen");
    // Belarusian stays the current language while its texts come from German. A language with
    // neither texts nor a replacement is corrected to Unknown.
    EXPECT_EQ(texts.TryGetCorrectedLanguage(Language::Belarusian), Language::German);
    EXPECT_EQ(texts.TryGetCorrectedLanguage(Language::French), Language::Unknown);

    // Saving clears the flag, which until then marks a switch that has not been stored.
    texts.SaveCurrentLanguage();
    EXPECT_FALSE(texts.CurrentLanguageChanged);
    EXPECT_EQ(Preferences(folder).GetString(TextManager::SavedLanguageKey), "Belarusian");  // flushed at once
    EXPECT_EQ(Start().CurrentLanguage(), Language::Belarusian);
}

TEST_F(TextManagerTest, AMissingOrBrokenFileLeavesTheLanguageAndTheTexts) {
    TextManager& texts = Start();
    texts.Load(Language::German);
    int changes = 0;
    texts.EventLanguageChanged.Add(this, [&changes] { ++changes; });

    texts.Load(Language::Russian);    // a key twice
    texts.Load(Language::Ukrainian);  // its replacement has no file
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(texts.CurrentLanguage(), Language::German);
    EXPECT_EQ(texts.Translate("Play"), "Spielen");
    // One error for each failed load, in order: the first names the file, the second the language
    // asked for and not its replacement.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Configs/Languages/Russian"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Wrong loaded language Ukrainian");

    // With not even the default's file, the texts stay empty and every key reads as itself.
    TextManager::GetComponentOnly()->m_pathToLanguages = "Nowhere/";
    // Drops the saved choice, so that this start does not depend on what was stored before.
    Preferences::Get().DeleteAll();
    TextManager& empty = Start();
    EXPECT_EQ(empty.CurrentLanguage(), Language::Unknown);
    EXPECT_EQ(empty.Translate("Play"), "Play");
    EXPECT_FALSE(empty.HasTranslation("Play"));
    // The digits come from the argument alone, as there are no texts to collect from.
    EXPECT_EQ(empty.GetUsedCharacters(true), "0123456789");
}

TEST_F(TextManagerTest, TranslateFormatsTheTextOrTheKeyAndMakesTheManager) {
    using Localization::Utils::TextManagerExtensions::Translate;
    // Nothing in this test has asked for an instance yet, so the one found after the next call
    // must have been made by Translate.
    ASSERT_EQ(TextManager::TryInstance(), nullptr);
    EXPECT_EQ(Translate("Greeting", "Ada"), "Hello, Ada!");
    ASSERT_NE(TextManager::TryInstance(), nullptr);
    EXPECT_EQ(Translate("Missing.Key"), "Missing.Key");
    // A key without a translation serves as the format string itself, so its placeholders are
    // still filled.
    EXPECT_EQ(Translate("Missing {0} and {1}", 1, 2.5), "Missing 1 and 2.5");
    TextManager::Instance().Load(Language::German);
    EXPECT_EQ(Translate("Greeting", "Ada"), "Grüß dich, Ada!");
}

TEST_F(TextManagerTest, UsedCharactersAreTheTextsDistinctCodePointsInOrder) {
    TextManager& texts = Start();
    texts.Load(Language::German);
    // "Spielen", then "Grüß dich, {0}!": keys are not looked at; ü and ß are one character each.
    EXPECT_EQ(texts.GetUsedCharacters(false), "SpielnGrüß dch,{0}!");
    // The digits go in first, so the 0 inside "{0}" counts as seen and only the braces remain at
    // the end.
    EXPECT_EQ(texts.GetUsedCharacters(true), "0123456789SpielnGrüß dch,{}!");
}

/// The game's own content: the start-up template and every language file it ships.
TEST(LanguageContentTest, TheShippedLanguageFilesReadAndTheManagerStartsInEnglish) {
    RegisterLocalizationTypes();
    World world;
    fs::path assets = Tests::Root() / "assets";
    Resources::SetRoot(assets);
    Preferences::Open({});
    for (const auto& entry : fs::directory_iterator(assets / "Configs" / "Languages")) {
        Core::Utils::XmlSerializableDictionary dictionary;
        // A file that cannot be read becomes an empty document, which ReadXml rejects by throwing,
        // so it fails here too.
        EXPECT_NO_THROW(dictionary.ReadXml(ReadFileText(entry.path()).value_or(""))) << entry.path();
        EXPECT_FALSE(dictionary.Empty()) << entry.path();
        // The file's stem has to parse as a language name, since the manager's paths end in that
        // name.
        EXPECT_TRUE(LanguageNames::Parse(entry.path().stem().string())) << entry.path();
    }
    // This test has no LocaleGuard; using only the defaults keeps the machine's locale from
    // choosing the language.
    TextManager::GetComponentOnly()->m_useOnlyDefaults = true;
    TextManager& texts = TextManager::Instance();
    EXPECT_EQ(texts.CurrentLanguage(), Language::English);
    EXPECT_TRUE(texts.HasTranslation("SharedCardSaved"));
    world.Quit();
    Resources::Clear();
}

}  // namespace
