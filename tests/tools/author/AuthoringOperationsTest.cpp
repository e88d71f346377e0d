/*
 * Runs the authoring operations of many components and checks the content each one returns. Most
 * tests write their own small assets, start a headless engine on them and run the operations
 * without writing. The last test works on the game's own assets with a separate data folder,
 * because the profile operations there save and load. Its steps build on one another, so their
 * order matters.
 */
#include "TestPaths.h"
#include "author/Operations.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "figures/Figure.h"
#include "game/Application.h"
#include "game/HeadlessEngine.h"
#include "platform/DataFolder.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// Runs an operation without writing and gives the content as it would be written.
std::string DryRun(const std::string& target, const std::string& operation) {
    // A failed operation is reported but does not stop the test, since a fatal assertion cannot be
    // used in a function that returns a value; the caller then searches whatever content came
    // back.
    OperationResult result = RunAuthoringOperation(target, operation, {}, false);
    EXPECT_TRUE(result.ok) << operation << ": " << result.message;
    return result.content;
}

/// The authoring operations on content written here, one group of components after the other.
class AuthoringOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Tests::ScratchFolder("operations");
        fs::remove_all(root);
    }
    void TearDown() override {
        // Resetting is harmless when Start was never called, as the pointer is then empty.
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) { Tests::WriteFile(root / name, text); }
    // Called by each test after its files are written, which is why SetUp leaves the engine out.
    void Start() { engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(root, {}, 0)); }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(AuthoringOperationsTest, LanguagesEffectsAndSoundsAreSetRightByTheirOperations) {
    Write("Configs/Languages/English.xml", "<Dictionary></Dictionary>");
    Write("Configs/Languages/Russian.xml", "<Dictionary></Dictionary>");
    // German is listed but has no file, while Russian has a file but is not listed. The operation
    // must drop the one and add the other.
    Write("Prefabs/Texts.yaml", "components:\n  Localization.TextManager: {m_supportedLanguages: [English, German]}\n");
    // The folder named here does not exist yet, and the default language is German, which the
    // validation replaces by English.
    Write("Prefabs/NewTexts.yaml",
          "components:\n  Localization.TextManager:\n"
          "    {m_pathToLanguages: Configs/Fresh/, m_defaultLanguage: German, m_supportedLanguages: [Russian]}\n");
    Write(
        "Configs/Effects/Table.yaml",
        "type: Effects.EffectsProperties\n"
        "m_effectProperties: [{m_effectName: Tap, m_effectPath: Tap}, {m_effectName: Boom, m_effectPath: Big/Boom}]\n");
    Write("Prefabs/Effects/Click.yaml", "components:\n  AudioSource: {}\n  Effects.Player.Audio.AudioPlayer: {}\n");
    Start();

    // Languages are written by number: English 10, Russian 30.
    EXPECT_NE(DryRun("Prefabs/Texts", "Localization.TextManager.EditorCheckSupportedLanguages")
                  .find("m_supportedLanguages: [10, 30]"),
              std::string::npos);
    std::string fresh = DryRun("Prefabs/NewTexts", "Localization.TextManager.OnValidate");
    EXPECT_NE(fresh.find("m_defaultLanguage: 10"), std::string::npos) << fresh;
    // The default language is added behind the listed Russian, so the order is 30, 10 and not
    // sorted.
    EXPECT_NE(fresh.find("m_supportedLanguages: [30, 10]"), std::string::npos) << fresh;
    // Leaving out the write holds back the template only: this language file is created on disk
    // even in a dry run.
    EXPECT_TRUE(fs::exists(root / "Configs/Fresh/English.xml")) << "the default language gets its file";

    std::string table = DryRun("Configs/Effects/Table", "Effects.EffectsProperties.FixAssetPath");
    // A path that merely repeats the effect's name is removed; Big/Boom differs from the name Boom
    // and stays.
    EXPECT_EQ(table.find("m_effectPath: Tap"), std::string::npos) << table;
    EXPECT_NE(table.find("m_effectPath: Big/Boom"), std::string::npos) << table;

    std::string click = DryRun("Prefabs/Effects/Click", "Effects.Player.Audio.AudioPlayer.OnValidate");
    // The reference is written as a path inside the template. The slash stands for the root
    // object, which carries the AudioSource.
    EXPECT_NE(click.find("m_audioSource: /\n"), std::string::npos) << click;
}

TEST_F(AuthoringOperationsTest, LevelPlayerAndMenuTemplatesAreFilledByTheirOperations) {
    Write("Prefabs/Colour.yaml", "components:\n  Interactives.Chromaticity: {}\n");
    Write("Prefabs/Boost.yaml", "components:\n  Interactives.Booster: {}\n");
    Write("Prefabs/Level.yaml",
          "components:\n  Level.LevelGenerator: {m_interactiveGenerator: {m_interactiveObjects: [Prefabs/Colour, "
          "Prefabs/Boost]}}\n");
    Write("Prefabs/Arch.yaml",
          "components:\n  Level.Decoration: {}\n  BoxCollider: {center: [1, 0, 0], size: [4, 1, 1]}\n");
    Write("Prefabs/Figure.yaml",
          "components:\n  AutoPlayer: {}\n  Player: {m_maxSpeedIncreaseCount: 3, m_scoreMultipliers: [1, 2], "
          "m_modeSpeeds: [{m_mode: Single, m_holeIncreasesSpeed: [[1, 0, 0]]}], "
          "m_mainThemeFadeParams: [{m_volumeKoefficient: 0.5}]}\n");
    Write("Prefabs/Menu.yaml",
          "components:\n  ButtonClickSoundSetter: {m_defaultEffectName: Ui/Click, m_exceptButtons: "
          "[{m_targetEffectName: Ui/Back, m_list: [./Back]}]}\nchildren:\n"
          "  - {name: Play, components: {Button: {}}}\n  - {name: Back, active: false, components: {Button: {}}}\n");
    Start();

    std::string level = DryRun("Prefabs/Level", "Level.LevelGenerator.OnValidate");
    EXPECT_EQ(level.find("Prefabs/Colour"), std::string::npos) << "schemes are not placed on the track";
    // Only the colour scheme leaves the list; the booster beside it shows that the list was not
    // simply emptied.
    EXPECT_NE(level.find("Prefabs/Boost"), std::string::npos) << level;

    // The distance at which the decoration starts moving: centre 1 + half of 4 + 4.
    EXPECT_NE(DryRun("Prefabs/Arch", "Level.Decoration.Reconfig").find("m_distForStartAnim: 7"), std::string::npos);

    std::string player = DryRun("Prefabs/Figure", "Player.OnValidate");
    // Three speed increases need four multipliers, one for the starting speed and one for each
    // increase. The last given value, 2, fills the two new places.
    EXPECT_NE(player.find("m_scoreMultipliers: [1, 2, 2, 2]"), std::string::npos) << player;
    // Here three increases need three entries, copied from the single one given. The search text
    // runs on to the next field, so a fourth entry would make it fail.
    EXPECT_NE(player.find(
                  "m_holeIncreasesSpeed:\n          - [1, 0, 0]\n          - [1, 0, 0]\n          - [1, 0, 0]\n    m_"),
              std::string::npos)
        << player;
    // The template gives one fade slot, and validation must bring them up to one for each reason
    // from 0 to 5.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_NE(player.find("m_fadeReason: " + std::to_string(slot)), std::string::npos) << player;
    EXPECT_NE(player.find("m_volumeKoefficient: 0.5"), std::string::npos) << "the old slot is kept first";

    // Outside a run the auto-player's tries only speak.
    for (const char* action : {"EditorLogLayers", "EditorFindNow", "EditorTurnOnce", "EditorSweep"})
        DryRun("Prefabs/Figure", std::string("AutoPlayer.") + action);

    // Play is in no exception list and gets the default sound; Back is listed and gets its own.
    std::string menu = DryRun("Prefabs/Menu", "ButtonClickSoundSetter.FillButtons");
    EXPECT_NE(menu.find("m_effectName: Ui/Click"), std::string::npos) << menu;
    EXPECT_NE(menu.find("m_effectName: Ui/Back"), std::string::npos) << "inactive buttons too, by their own list";
}

/// The profile and the balance tables of the game's own content, over a data folder of the test's own.
TEST(AuthoringProfileOperationsTest, TheSavedProfileAndTheTablesAreChangedOnlyAsAsked) {
    fs::path data = Tests::ScratchFolder("operations-profile");
    fs::remove_all(data);
    // The data folder is set before the engine and the profile are used, so the saves land in the
    // scratch folder.
    Platform::SetDataFolder(data);
    Preferences::Open(data);
    auto engine =
        Game::MakeHeadlessEngine(Game::HeadlessOptions(Application::FindAssets(), Application::FindBaked(), 0));

    // The target is the word "profile" instead of an asset path, and the flag is the one that asks
    // for saving.
    auto run = [](const char* operation, bool write) {
        OperationResult result = RunAuthoringOperation("profile", operation, {}, write);
        EXPECT_TRUE(result.ok) << operation << ": " << result.message;
    };
    run("Profile.EditorSetPlastic1", true);
    // The reference is kept across the operations that follow, so the checks see their changes
    // without asking the profile again.
    Inventory& stock = Profile::Instance().Inventory();
    EXPECT_EQ(stock.Plastic(), 1);
    run("Profile.EditorBuyAllForms", true);
    const std::vector<Figure*>& figures = BalanceManager::Instance().Figures();
    ASSERT_FALSE(figures.empty());
    // Buying everything moves the last bought number to that of the last figure in the list,
    // whatever the content holds.
    EXPECT_EQ(stock.Figures().LastBoughtNumber(), figures.back()->Number());
    EXPECT_EQ(stock.Plastic(), 1) << "no plastic is taken";
    run("Profile.ClearBought", true);
    // A value of -1 means that no figure is bought.
    EXPECT_EQ(stock.Figures().LastBoughtNumber(), -1);
    EXPECT_EQ(stock.Figures().NewOpenedNumbers().size(), figures.size()) << "the figures wait to be shown as new";

    // Moved back one day from a launch of the test's own, saved, and read back by the next operation's load.
    Profile::Instance().ProfileData().SetLastGameLaunchTime(ProfileData::NowTicks());
    // Without this save the next operation's load would bring back the older launch time and the
    // difference below would be wrong.
    Profile::Instance().Save();
    int64_t launched = Profile::Instance().ProfileData().LastGameLaunchTime();
    run("Profile.EditorDecOneDay", true);
    // One day in ticks of 100 ns: 86,400 s times 10,000,000.
    EXPECT_EQ(launched - Profile::Instance().ProfileData().LastGameLaunchTime(), 864000000000LL);

    const std::string tables = "Prefabs/Scripts/BalanceManager";
    // Sorting leaves the number of random targets alone, so this text serves as the base for the
    // count after TaskCreator.
    std::string sorted = DryRun(tables, "BalanceManager.EditorSortForms");
    EXPECT_NE(sorted.find("m_forms:"), std::string::npos);
    std::string added = DryRun(tables, "BalanceManager.TaskCreator");
    // The star rewards are compared below with the target count after TaskCreator, so the
    // validation has to come after it.
    std::string padded = DryRun(tables, "BalanceManager.OnValidate");
    auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        // The search resumes one character after each hit, and an empty result from block simply
        // counts as 0.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    // A field's block of the written tables, up to the next field.
    auto block = [](const std::string& text, const std::string& field) {
        // The line break and four spaces tie the match to a field at this depth, so the same name
        // deeper in the tables is not taken.
        size_t start = text.find("\n    " + field + ":");
        EXPECT_NE(start, std::string::npos) << field;
        // If no other field follows, the length becomes larger than what is left and substr takes
        // the text to its end.
        return start == std::string::npos ? std::string()
                                          : text.substr(start, text.find("\n    m_", start + 1) - start);
    };
    const int targets = count(block(added, "m_randomTaskValues"), "m_values");
    EXPECT_EQ(targets, count(block(sorted, "m_randomTaskValues"), "m_values") + 1) << "one more random target";
    // One star reward per target, the last one repeated for the new target.
    EXPECT_EQ(count(block(padded, "m_starsReward"), "\n      - "), targets);

    // The world quits and the loaded assets are dropped while the engine still exists; the folder
    // is removed last. The references to the stock and the figures must not be used from here on.
    engine->world().Quit();
    Resources::Clear();
    engine.reset();
    fs::remove_all(data);
}

}  // namespace
