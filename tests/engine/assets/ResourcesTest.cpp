/*
 * Checks how Resources turns a path and a type into one shared asset, from the lookup of the file
 * to caching, stepwise loading, unloading and added roots. Each test starts on the fixture folder;
 * some switch to a temporary content root whose files they write themselves. Prefab files become
 * templates in the world's template scene, while other kinds come from their own loaders. The file
 * index is built ahead of the lookups, so files written later need Refresh before they are found.
 */
#include "TestPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

#include "AssetTestTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace assets_test;

class ResourcesTest : public ::testing::Test {
protected:
    // Asset files name their component and asset types by string, so registration has to come
    // before the first load.
    void SetUp() override {
        RegisterTypes();
        Resources::SetRoot(Fixtures());
    }
    // Runs while the fixture's World still exists. The cache is static and refers to templates in
    // that world's scene, so it has to be emptied before the world goes.
    void TearDown() override { Resources::Clear(); }
    World world;
};

TEST_F(ResourcesTest, PathsIgnoreCaseAndExtensionAndShareOneAsset) {
    auto* lamp = Resources::Load<SceneObject>("Prefabs/Props/Lamp");
    ASSERT_NE(lamp, nullptr);
    // Comparing pointers shows that the other spellings reach the cached template and do not load
    // a second one.
    EXPECT_EQ(Resources::Load<SceneObject>("prefabs/PROPS/lamp"), lamp);
    EXPECT_EQ(Resources::Load<SceneObject>("/Prefabs/Props/Lamp.yaml"), lamp);
    EXPECT_TRUE(lamp->IsTemplate());
    EXPECT_EQ(lamp->scene(), &world.TemplateScene());
    // A component type finds the first such component on the template's root.
    EXPECT_EQ(Resources::Load<Lamp>("Prefabs/Props/Lamp"), lamp->GetComponent<Lamp>());
    EXPECT_TRUE(Resources::Exists("PREFABS/props/Lamp"));

    LogCapture log;
    EXPECT_FALSE(Resources::Exists("Prefabs/Props/Chair"));
    EXPECT_EQ(Resources::Load<SceneObject>("Prefabs/Props/Chair"), nullptr);
    EXPECT_EQ(Resources::Load<Beacon>("Prefabs/Props/Lamp"), nullptr);  // there, but of another kind
    // One line for each of the two failed loads. Exists returns false without logging.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains("Prefabs/Props/Chair"));
}

TEST_F(ResourcesTest, ConfigAssetReadsItsTypeFieldsAndReferences) {
    auto* palette = Resources::Load<Palette>("Configs/Palette");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->Name(), "Palette");
    EXPECT_EQ(palette->m_title, "Dusk");
    EXPECT_EQ(palette->m_levels, (std::vector<int>{1, 2, 4}));
    // levelSum starts at -1, so 7 = 1 + 2 + 4 needs OnLoad to have run, and after m_levels was
    // filled.
    EXPECT_EQ(palette->levelSum, 7);  // OnLoad ran after the fields were set
    // A reference in a file resolves to the same component that a direct load returns.
    EXPECT_EQ(palette->m_lamp.Get(), Resources::Load<Lamp>("Prefabs/Props/Lamp"));
    EXPECT_EQ(Resources::Load<ConfigAsset>("configs/palette"), palette);

    auto* english = Resources::Load<TextAsset>("Configs/Languages/English");
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english->text().find("<item key=\"Play\">Play</item>"), std::string::npos);
}

/// A kind of asset that another engine part would bring, with a loader of its own.
struct Blob : Object {
    std::string bytes;
};

TEST_F(ResourcesTest, AddedLoadersServeTheirExtensionsBesideTemplates) {
    TempContent content;
    content.Write("Props/Lamp.blob", "glow");
    content.Write("Props/Lamp.yaml", "components: {Test.Lamp: {}}\n");
    content.Write("Props/Deep/Moss.blob", "green");
    content.Write("Props/Notes.md", "not an asset");
    Resources::SetRoot(content.root());
    // Static, so the loader counts without capturing a local that would be gone if the loader were
    // kept past this test.
    static int loads = 0;
    // A static keeps its value when the test is repeated in one process.
    loads = 0;
    Resources::AddLoader({".blob"}, [](const std::filesystem::path& file) {
        ++loads;
        auto blob = std::make_unique<Blob>();
        std::ifstream(file) >> blob->bytes;
        return blob;
    });
    Blob* blob = Resources::Load<Blob>("props/lamp");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes, "glow");
    // The loader set no name; it comes from the file's name without the extension.
    EXPECT_EQ(blob->Name(), "Lamp");
    auto* lamp = Resources::Load<SceneObject>("Props/Lamp");  // the same path, the other kind
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Name(), "Lamp");
    EXPECT_EQ(Resources::Load<Blob>("Props/Lamp"), blob);
    // Loading the template at the same path did not run this loader, and the second Blob load was
    // served from the cache.
    EXPECT_EQ(loads, 1);

    // Without the flag subfolders are left out, so Moss is missing here and appears in the
    // recursive call.
    EXPECT_EQ(Resources::LoadAll<Blob>("Props").size(), 1u);
    std::vector<Blob*> all = Resources::LoadAll<Blob>("Props", true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->bytes, "green");  // ordered by path: Props/Deep/Moss before Props/Lamp
    EXPECT_EQ(Resources::LoadAll<SceneObject>("Props").size(), 1u);

    // Files written later are found once the folder is indexed again.
    content.Write("Props/Late.blob", "new");
    EXPECT_FALSE(Resources::Exists("Props/Late"));
    Resources::Refresh();
    EXPECT_NE(Resources::Load<Blob>("Props/Late"), nullptr);
}

TEST_F(ResourcesTest, UnloadFreesTheAssetAndTheNextLoadMakesItAgain) {
    Ref<Palette> palette = Resources::Load<Palette>("Configs/Palette");
    Ref<SceneObject> lamp = Resources::Load<SceneObject>("Prefabs/Props/Lamp");
    ASSERT_TRUE(palette && lamp);
    palette->m_title = "Changed";  // assets are shared and mutable
    EXPECT_EQ(Resources::Load<Palette>("Configs/Palette")->m_title, "Changed");
    // Frees the asset although references to it exist; they do not keep it alive and turn false.
    Resources::Unload(palette.Get());
    Resources::Unload(lamp.Get());
    EXPECT_FALSE(palette);
    EXPECT_FALSE(lamp);
    // The change lived in memory alone, so the new load brings back the title from the file.
    EXPECT_EQ(Resources::Load<Palette>("Configs/Palette")->m_title, "Dusk");
    // Not compared with the old pointer, as a new template may happen to get the same address.
    EXPECT_NE(Resources::Load<SceneObject>("Prefabs/Props/Lamp"), nullptr);
}

TEST_F(ResourcesTest, ALoadInStepsReadsOneReferencedFilePerStepAndAWholeLoadCompletesIt) {
    TempContent content;
    content.Write("Props/Lamp.yaml", "components: {Test.Lamp: {m_brightness: 2}}\n");
    content.Write("Props/Palette.yaml", "type: Test.Palette\nm_levels: [1, 2]\n");
    // The beacon refers to itself as well: its own step must not try to complete it.
    content.Write(
        "Props/Beacon.yaml",
        "components: {Test.Beacon: {m_lamp: Props/Lamp, m_target: Props/Beacon, m_palette: Props/Palette}}\n");
    Resources::SetRoot(content.root());
    auto built = [this] { return world.TemplateScene().FindRoot("Beacon"); };
    // One letter for each reference that is set, a dash for one still empty, in the order lamp,
    // target, palette.
    auto read = [&] {
        Beacon* beacon = built() ? built()->GetComponent<Beacon>() : nullptr;
        if (!beacon) return std::string("none");
        return std::string(beacon->m_lamp ? "L" : "-") + (beacon->m_target ? "T" : "-") +
               (beacon->m_palette ? "P" : "-");
    };
    std::vector<std::string> seen;
    while (Resources::LoadStep("Props/Beacon")) seen.push_back(read());
    // The call that ends the loop did work too: it filled in the palette and returned false
    // because nothing was left. Its result is therefore read after the loop.
    seen.push_back(read());
    // The first step builds the template with empty references, then each step fills one: four
    // calls, three of them returning true.
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "L--", "LT-", "LTP"}));
    Beacon* beacon = Resources::Load<Beacon>("Props/Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->m_target.Get(), &beacon->Owner());
    EXPECT_EQ(beacon->m_palette->levelSum, 3);
    EXPECT_FALSE(Resources::LoadStep("Props/Beacon"));  // loaded already

    // A whole load between two steps completes the template at once; the steps then have nothing left.
    Resources::Clear();
    // Leaves the template half done on purpose, with its references still empty.
    EXPECT_TRUE(Resources::LoadStep("Props/Beacon"));
    EXPECT_EQ(read(), "---");
    // The whole load completes the template already in the scene and does not build a second one.
    ASSERT_EQ(Resources::Load<Beacon>("Props/Beacon"), built()->GetComponent<Beacon>());
    EXPECT_EQ(read(), "LTP");
    EXPECT_FALSE(Resources::LoadStep("Props/Beacon"));

    // A broken reference fails the template as a whole load does, with its message, and leaves nothing cached.
    content.Write("Props/Broken.yaml", "components: {Test.Beacon: {m_lamp: Props/Lamp, m_home: Props/Nowhere}}\n");
    Resources::Refresh();
    LogCapture log;
    int steps = 0;
    while (Resources::LoadStep("Props/Broken")) ++steps;
    // Building the template and filling m_lamp return true; the third call meets the missing file
    // and returns false.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(log.Contains("no resource 'Props/Nowhere'"));
    EXPECT_EQ(world.TemplateScene().FindRoot("Broken"), nullptr);

    // Any other kind of asset is loaded whole by the first step: a later change to its file is not read.
    Resources::Clear();
    // False on the very first call means done, not failed, as the load below shows.
    EXPECT_FALSE(Resources::LoadStep("Props/Palette"));
    content.Write("Props/Palette.yaml", "type: Test.Palette\nm_levels: [5]\n");
    // Still 1 + 2 from the first reading; the new file would give 5.
    EXPECT_EQ(Resources::Load<Palette>("Props/Palette")->levelSum, 3);
}

TEST_F(ResourcesTest, AnAddedRootServesWhatTheMainRootLacksAndNeverHidesIt) {
    std::filesystem::path baked = Tests::ScratchFolder("resources-added-root");
    std::filesystem::create_directories(baked / "Configs" / "Languages");
    std::filesystem::create_directories(baked / "Sounds");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // root is added.
    std::ofstream(baked / "Sounds" / "Chime.txt") << "made by the build";
    std::ofstream(baked / "Configs" / "Languages" / "English.txt") << "not the authored one";
    Resources::AddRoot(baked);
    auto* chime = Resources::Load<TextAsset>("Sounds/Chime");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(chime->text(), "made by the build");
    // The name is relative to the root that holds the file and keeps its extension.
    EXPECT_EQ(Resources::DisplayName(baked / "Sounds" / "Chime.txt"), "Sounds/Chime.txt");
    auto* english = Resources::Load<TextAsset>("Configs/Languages/English");
    ASSERT_NE(english, nullptr);
    // The text written above has no "<item", so finding it proves that the main root's file won
    // over the added one.
    EXPECT_NE(english->text().find("<item"), std::string::npos);
    std::filesystem::remove_all(baked);
}

}  // namespace
