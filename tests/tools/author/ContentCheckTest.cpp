/*
 * Builds small trees of YAML templates, assets, scenes and XML language files in a scratch folder,
 * runs CheckContent over them and looks for the expected problems by parts of their text. In each
 * test, Write fills the folder first, CheckContent then returns a report, and Find searches that
 * report's list. Where a test also fixes the number of problems, an unexpected extra complaint
 * fails it just as a missing one does, so adding a file to such a tree can change the number it
 * must expect.
 */
#include "TestPaths.h"
#include "author/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty content root and takes it away afterwards, so files written by one test
// cannot add problems or counts to the next.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is cleared here as well as in TearDown, because a run that was killed halfway
        // leaves its files behind. Removing a folder that does not exist is no error for
        // remove_all.
        root = Tests::ScratchFolder("content");
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Names are relative to the root and use forward slashes, for example "Prefabs/Good.yaml" for
    // the resource that content refers to as Prefabs/Good.
    void Write(const std::string& name, const std::string& text) { Tests::WriteFile(root / name, text); }
    /// The problem whose file and message contain these parts, or none.
    static const ContentProblem* Find(const ContentCheckReport& report, const std::string& file,
                                      const std::string& part) {
        // An empty part matches any text, since find("") returns 0, so callers pass "" for the
        // file when only the message matters and the reverse. The first match wins, and the
        // pointer goes into the report's own list, so it is valid only while the report lives and
        // its list is unchanged.
        for (const ContentProblem& problem : report.problems)
            if (problem.file.find(file) != std::string::npos && problem.message.find(part) != std::string::npos)
                return &problem;
        return nullptr;
    }

    fs::path root;
};

TEST_F(ContentCheckTest, ReportsBrokenReferencesUnknownEffectsAndTextsThatALanguageLacksOrCannotDraw) {
    // The templates come in pairs of sound and faulty references. Good names the effect Tap, which
    // the next file supplies under Prefabs/Effects, while Silent names Boom, which has no template
    // there.
    Write("Prefabs/Good.yaml",
          "components:\n  Localization.Utils.TextTranslate: {m_id: Play}\n"
          "  EffectConfigComponentOrbelith: {m_effect: {m_effectName: Tap}}\n");
    Write("Prefabs/Effects/Tap.yaml", "components:\n  AudioSource: {}\n");
    Write("Prefabs/Broken.yaml", "components:\n  MeshRenderer: {m_materials: [Configs/Nowhere]}\n");
    Write("Prefabs/Silent.yaml", "components:\n  EffectConfigComponentOrbelith: {m_effect: {m_effectName: Boom}}\n");
    // A screen loader names its screen's template by path: one that exists, one that does not.
    Write("Prefabs/Loaders.yaml",
          "components:\n  PanelLoader: {m_contentPath: Prefabs/Good}\n"
          "children:\n  - name: Lost\n    components:\n      PanelLoader: {m_contentPath: Prefabs/Ui/Gone}\n");
    // So does a configuration asset: a lesson's hint names its template.
    Write("Configs/Hint.yaml", "type: Scenario.ShowTextAction\nm_templatePath: Prefabs/Ui/Hints/Gone\n");
    Write("Scenes/Menu.yaml", "- name: Title\n  components:\n    Localization.Utils.TextTranslate: {m_id: Title}\n");
    Write("Configs/Languages/English.xml",
          "<Dictionary><Item Play=\"Play\" /><Item Title=\"Tumblegate\" /><Item Quit=\"Quit\" /></Dictionary>");
    // Russian differs from English in two ways: it has no Quit entry, and its Title hides a
    // character. The four escaped bytes are the UTF-8 form of U+E0001, which the check must report
    // by that code. The last escape ends at the "g" only because g is no hexadecimal digit; a
    // following letter from a to f would be read as part of it.
    Write("Configs/Languages/Russian.xml",
          "<Dictionary><Item Play=\"Играть\" /><Item Title=\"Tumble\xF3\xA0\x80\x81gate\" /></Dictionary>");

    ContentCheckReport report = CheckContent(root, {});
    // The problems are printed so that a failed expectation below can be compared with what was
    // really reported.
    for (const ContentProblem& problem : report.problems)
        std::printf("%s | %s\n", problem.file.c_str(), problem.message.c_str());

    EXPECT_EQ(report.files, 7);  // five templates, one asset and one scene; language files are counted apart
    // The content names two ids, Play in Good and Title in the scene. Quit stands in English but
    // nothing uses it, so it does not count here.
    EXPECT_EQ(report.translationKeys, 2);
    EXPECT_TRUE(Find(report, "", "Nowhere")) << "a reference to a missing resource";
    EXPECT_TRUE(Find(report, "", "\"Prefabs/Ui/Gone\" named by")) << "a missing template named by a path field";
    // The closing quote in the searched part matters: it makes the match cover the whole path and
    // not merely its beginning.
    EXPECT_FALSE(Find(report, "", "\"Prefabs/Good\""));
    EXPECT_TRUE(Find(report, "", "\"Prefabs/Ui/Hints/Gone\" named by Configs/Hint.yaml"));
    EXPECT_TRUE(Find(report, "", "\"Boom\"")) << "an effect without a template";
    EXPECT_FALSE(Find(report, "", "\"Tap\""));
    EXPECT_TRUE(Find(report, "Russian.xml", "\"Quit\" that English has"));
    EXPECT_TRUE(Find(report, "Russian.xml", "U+E0001"));
    EXPECT_FALSE(Find(report, "English.xml", "no text"));
    EXPECT_FALSE(Find(report, "", "\"Play\" used by"));
    // One problem each for Nowhere, Ui/Gone, Ui/Hints/Gone, Boom, the missing Quit and the
    // undrawable character.
    EXPECT_EQ(report.problems.size(), 6u);
}

TEST_F(ContentCheckTest, PathsInsideRecordListsAreResolvedAndNamedByTheirPlaceInTheList) {
    // The one resource that exists. The sound entries in both lists point to it, so whatever is
    // reported comes from the "Gone" entries alone.
    Write("Prefabs/Good.yaml", "components:\n  AudioSource: {}\n");
    // The help pages' pictures: a list of records on a screen.
    Write("Prefabs/Help.yaml",
          "components:\n  HelpPanel:\n    m_defaultHelpConfigs: [{m_imagePath: Prefabs/Good}, "
          "{m_imagePath: Textures/Help/Gone}]\n");
    // The texture table: records of a table on the balance tables, two paths each.
    Write("Prefabs/Tables.yaml",
          "components:\n  BalanceManager:\n    m_textures: [{m_texturePath: Prefabs/Good, m_iconPath: Prefabs/Good}, "
          "{m_texturePath: Textures/Figures/Gone, m_iconPath: Prefabs/Good}]\n");
    Write("Configs/Languages/English.xml", "<Dictionary></Dictionary>");

    ContentCheckReport report = CheckContent(root, {});
    for (const ContentProblem& problem : report.problems)
        std::printf("%s | %s\n", problem.file.c_str(), problem.message.c_str());

    // The place is written as template file, then object and component in brackets, then the field
    // with its index. Indexes start at 0, so the second record of the list is [1].
    EXPECT_TRUE(Find(report, "",
                     "\"Textures/Help/Gone\" named by Prefabs/Help.yaml (Help, HelpPanel)."
                     "m_defaultHelpConfigs[1].m_imagePath"));
    EXPECT_TRUE(Find(report, "",
                     "\"Textures/Figures/Gone\" named by Prefabs/Tables.yaml (Tables, BalanceManager)."
                     "m_textures[1].m_texturePath"));
    EXPECT_FALSE(Find(report, "", "\"Prefabs/Good\""));
    EXPECT_EQ(report.problems.size(), 2u);
}

TEST_F(ContentCheckTest, PathsFilledInFromAPatternAreResolvedForEveryNameTheGameFillsIn) {
    // The files below decide which filled-in paths resolve. Menu/Random and Icons/Dusk exist on
    // purpose but hold only an AudioSource, so the check must look at what a resource is and not
    // just whether it is there.
    Write("Prefabs/Good.yaml", "components:\n  AudioSource: {}\n");
    Write("Prefabs/Toggles/Single.yaml", "components:\n  SetModeToggle: {}\n");
    Write("Prefabs/Toggles/Random.yaml", "components:\n  SetModeToggle: {}\n");
    Write("Prefabs/Colors/Menu/Single.yaml", "components:\n  Interactives.Chromaticity: {}\n");
    Write("Prefabs/Colors/Menu/Random.yaml", "components:\n  AudioSource: {}\n");
    Write("Prefabs/Colors/Dawn.yaml", "components:\n  Interactives.Chromaticity: {}\n");
    Write("Prefabs/Colors/Dusk.yaml", "components:\n  Interactives.Chromaticity: {}\n");
    // This list supplies the scheme names for the icon pattern: Prefabs/Colors/Dusk turns
    // "Textures/Icons/{0}" into Textures/Icons/Dusk.
    Write("Prefabs/Scripts/BalanceManager.yaml",
          "components:\n  BalanceManager: {m_chromaticities: [Prefabs/Colors/Dawn, Prefabs/Colors/Dusk]}\n");
    Write("Textures/Icons/Dusk.yaml", "components:\n  AudioSource: {}\n");
    // Only the leaderboard ids get a file. The achievement ids use the same pattern, {0} being the
    // kind of ids and {1} the service, so their path is the one that must be missing.
    Write("Configs/Ids/LeaderBoardIds/GameServices.xml", "<Dictionary></Dictionary>");
    // The mode pages may go without a tip (only Single has one here) but not without their colours; the mode
    // picker needs a toggle for the announced mode too; a scheme may go without its icon.
    Write("Prefabs/Menu.yaml",
          "components:\n"
          "  ModeSlider: {m_tipTemplatePath: \"Prefabs/{0}Tip\", m_statsTemplatePath: Prefabs/Good,\n"
          "    m_selectModeTemplatePath: Prefabs/Good, m_chromaticityPath: \"Prefabs/Colors/Menu/{0}\"}\n"
          "  SelectModePanel: {m_toggleTemplatePath: \"Prefabs/Toggles/{0}\"}\n"
          "  ColorsPanel: {m_iconsPath: \"Textures/Icons/{0}\"}\n"
          "  Social.LeaderBoards.LeaderBoardIds: {m_path: \"Configs/Ids/{0}/{1}\"}\n"
          "  Social.Achievements.AchievementIds: {m_path: \"Configs/Ids/{0}/{1}\"}\n"
          "  Localization.TextManager: {m_supportedLanguages: [English, German]}\n");
    // With Single filled in, "Prefabs/{0}Tip" gives this path. Random gives Prefabs/RandomTip,
    // which does not exist and must be passed over.
    Write("Prefabs/SingleTip.yaml", "components:\n  AudioSource: {}\n");
    Write("Configs/Languages/English.xml", "<Dictionary></Dictionary>");

    ContentCheckReport report = CheckContent(root, {});
    for (const ContentProblem& problem : report.problems)
        std::printf("%s | %s\n", problem.file.c_str(), problem.message.c_str());

    // Starts with the quote that closes the pattern in the message, so the expected text can be
    // put together without writing the place twice.
    const std::string by = "\" by Prefabs/Menu.yaml (Menu, ";
    EXPECT_TRUE(Find(report, "",
                     "no resource \"Prefabs/Toggles/Multiplayer\" filled in from \"Prefabs/Toggles/{0}" + by +
                         "SelectModePanel).m_toggleTemplatePath"));
    EXPECT_TRUE(Find(report, "", "no Interactives::Chromaticity at \"Prefabs/Colors/Menu/Random\" filled in from"));
    EXPECT_TRUE(Find(report, "", "no Texture at \"Textures/Icons/Dusk\" filled in from"));
    EXPECT_TRUE(Find(report, "", "no resource \"Configs/Ids/AchievementIds/GameServices\" filled in from"));
    // Languages have no placeholder: the name is appended to the folder, so the message shows
    // "Configs/Languages/" as the pattern.
    EXPECT_TRUE(Find(report, "", "no resource \"Configs/Languages/German\" filled in from \"Configs/Languages/\""));
    // The total also proves what must stay silent: RandomTip, the icon for Dawn, and menu colours
    // for Multiplayer, which only the mode picker asks for.
    EXPECT_EQ(report.problems.size(), 5u) << "a mode without its tip and a scheme without its icon are no fault";
}

TEST_F(ContentCheckTest, AMalformedLanguageFileOneThatStopsEarlyOrAMissingDefaultLanguageIsAProblem) {
    // The Item is never closed, so this is not well-formed XML. The French file is well formed,
    // but the comment before its entry ends the reading early: one entry is there and none is
    // read.
    Write("Configs/Languages/German.xml", "<Dictionary><Item Play=\"Spielen\"></Dictionary>");
    Write("Configs/Languages/French.xml", "<Dictionary><!-- menu --><Item Play=\"Jouer\" /></Dictionary>");
    ContentCheckReport report = CheckContent(root, {});
    EXPECT_TRUE(Find(report, "German.xml", ""));
    EXPECT_TRUE(Find(report, "Configs/Languages", "no English.xml"));
    EXPECT_TRUE(Find(report, "French.xml", "only 0 of its 1 entries are read"));
}

TEST_F(ContentCheckTest, ContentThatAValidationHookWouldChangeIsAProblemThatNamesTheFix) {
    // Bare has an audio source beside the player but leaves m_audioSource unset, which is what the
    // hook would change. Set already has the value, so the hook would leave it alone.
    Write("Prefabs/Effects/Bare.yaml", "components:\n  AudioSource: {}\n  Effects.Player.Audio.AudioPlayer: {}\n");
    Write("Prefabs/Effects/Set.yaml",
          "components:\n  AudioSource: {}\n  Effects.Player.Audio.AudioPlayer: {m_audioSource: .}\n");
    // The game's own player only inherits the hook.
    Write("Prefabs/Effects/Heir.yaml", "components:\n  AudioSource: {}\n  AudioPlayerOrbelith: {}\n");
    Write("Prefabs/Effects/HeirSet.yaml",
          "components:\n  AudioSource: {}\n  AudioPlayerOrbelith: {m_audioSource: .}\n");
    Write("Configs/Languages/English.xml", "<Dictionary></Dictionary>");
    ContentCheckReport report = CheckContent(root, {});
    EXPECT_TRUE(Find(report, "Bare.yaml",
                     "author run Prefabs/Effects/Bare Effects.Player.Audio.AudioPlayer.OnValidate --write"));
    // The suggested command names the component as it stands in the template, AudioPlayerOrbelith,
    // even though the hook is inherited.
    EXPECT_TRUE(Find(report, "Heir.yaml", "author run Prefabs/Effects/Heir AudioPlayerOrbelith.OnValidate --write"));
    // This search also matches HeirSet.yaml, whose name ends the same way, so a problem in either
    // file fails here.
    EXPECT_FALSE(Find(report, "Set.yaml", ""));
    EXPECT_FALSE(Find(report, "HeirSet.yaml", ""));
    EXPECT_EQ(report.problems.size(), 2u);
}

}  // namespace
