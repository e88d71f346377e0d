/*
 * Checks the authoring commands that run a method of a content class on a YAML asset, and the
 * template writer they go with. The fixture writes a small asset tree into a scratch folder and
 * starts a headless engine on it. The tests then load assets or run operations by target and name,
 * and compare the returned content, the message or the file on disk. A flag decides whether the
 * result is written back, so a test can look at the outcome without touching the file.
 */
#include "TestPaths.h"
#include "author/ContentWriter.h"
#include "author/Operations.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/FileText.h"
#include "game/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// Holds the asset tree and the engine that reads it; both are made anew for each test.
class AuthoringCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Tests::ScratchFolder("authoring");
        fs::remove_all(root);
        // Tap has a limit and no path, Boom is static and has no path either; the tests below
        // change exactly these values.
        Write("Configs/Effects/Table.yaml",
              "# pools of the effects\ntype: Effects.EffectsProperties\n"
              "m_effectProperties: [{m_effectName: Tap, m_maxCount: 4}, {m_effectName: Boom, m_isStatic: true}]\n");
        Write("Configs/Stone.yaml", "type: Material\nm_shader: Standard\n");
        // One child carries a full transform, a tag and an asset reference, the other is inactive
        // and on its own layer, so the round trip meets values that differ from the plain ones.
        Write("Prefabs/Gate.yaml",
              "name: Gate\ncomponents:\n  TriggerDetecter: {}\nchildren:\n"
              "  - {name: Piece, position: [0, 1.5, 0.25], rotation: [90, 0, 0], scale: [0.4, 2, 2.5], tag: Wall,\n"
              "     components: {MeshRenderer: {m_materials: [Configs/Stone]}}}\n"
              "  - {name: Hole, active: false, layer: 3}\n");
        Write("Prefabs/Shots.yaml",
              "components:\n  ScreenShotMaker:\n    ScreenShotSizes:\n      - {Name: Phone}\n"
              "      - {Name: Tablet, EnabledPlatforms: [Android]}\n");
        Write("Configs/Effects/Copy.yaml",
              "type: GraphicEffects.EffectsPropertiesOrbelith\n"
              "m_effectProperties: [{m_effectName: Tap, m_effectPath: Tap, m_maxCount: 4}]\n");
        Write("Configs/Scripts/Singletons.yaml",
              "type: SingletonSceneObjectsConfig\nm_configs: [{m_name: EffectManager, m_fullName: "
              "Effects.EffectManager}]\n");
        // The engine starts after the files are written, so the whole tree is in place when it
        // first looks at the folder.
        engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(root, {}, 32));
    }
    void TearDown() override {
        // The engine goes before the folder it was started on.
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) { Tests::WriteFile(root / name, text); }
    // A file that cannot be read gives an empty text, not a failure.
    std::string Read(const std::string& name) { return ReadFileText(root / name).value_or(""); }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(AuthoringCommandTest, AWrittenTemplateReadsBackToTheSameTree) {
    auto* gate = Resources::Load<SceneObject>("Prefabs/Gate");
    ASSERT_NE(gate, nullptr);
    std::string written = EmitYaml(WriteTemplate(*gate));
    // Vectors are written on one line, and 0.4 keeps its short form instead of the digits of the
    // nearest float.
    EXPECT_NE(written.find("scale: [0.4, 2, 2.5]"), std::string::npos) << written;

    ObjectReader reader(ObjectReader::Layout::Template);
    // The written text is parsed and built into a second tree. Finish then hands over the roots,
    // and there must be one: the children belong to it and are not roots themselves.
    SceneObject* copy = reader.BuildRoot(Yaml::Parse(written, "written"));
    std::vector<SceneObject*> roots = reader.Finish();
    ASSERT_EQ(roots.size(), 1u);
    // Writing the copy must give the same text again, so a value lost or altered while reading
    // shows up here even if no check below names it.
    EXPECT_EQ(EmitYaml(WriteTemplate(*copy)), written);
    SceneObject* piece = copy->Find("Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag(), "Wall");
    // The angle is a computed floating-point value, so it is compared within 0.001 degrees.
    EXPECT_NEAR(piece->LocalEulerAngles().x, 90, 1e-3);
    // Find has to reach the child even though it is inactive.
    EXPECT_FALSE(copy->Find("Hole")->ActiveSelf());
    EXPECT_EQ(copy->Find("Hole")->layer(), 3);
    EXPECT_NE(written.find("m_materials: [Configs/Stone]"), std::string::npos) << "assets by their paths";
    // The copy was built by hand here and is destroyed by hand; the loaded gate is left to the
    // resources.
    SceneObject::DestroyNow(copy);
}

TEST_F(AuthoringCommandTest, AnOperationChangesTheFileOnlyWhenAskedTo) {
    const std::string before = Read("Configs/Effects/Table.yaml");
    OperationResult dry =
        RunAuthoringOperation("Configs/Effects/Table", "Effects.EffectsProperties.EditorSetMaxTo1", {}, false);
    ASSERT_TRUE(dry.ok) << dry.message;
    EXPECT_EQ(Read("Configs/Effects/Table.yaml"), before);
    // The limit of 4 became 1 in the returned content, while the file still has its old text.
    EXPECT_NE(dry.content.find("m_maxCount: 1"), std::string::npos) << dry.content;

    OperationResult written =
        RunAuthoringOperation("Configs/Effects/Table", "Effects.EffectsProperties.EditorClearAllStatic", {}, true);
    ASSERT_TRUE(written.ok) << written.message;
    std::string after = Read("Configs/Effects/Table.yaml");
    EXPECT_EQ(after.find("m_isStatic: true"), std::string::npos) << after;
    // The type line must survive the rewrite, as it tells which class the asset is.
    EXPECT_NE(after.find("type: Effects.EffectsProperties"), std::string::npos) << after;

    struct Case {
        const char* target;
        const char* operation;
        const char* argument;
    };
    // In order: a method that is not an operation, a name without a class, a class the target does
    // not have, an argument for an operation that takes none, and a target that does not exist.
    // All of them ask for writing, so the unchanged file afterwards shows that a refusal stops
    // before the write.
    for (const Case& c : {Case{"Configs/Effects/Table", "Effects.EffectsProperties.Find", nullptr},
                          Case{"Configs/Effects/Table", "NoDot", nullptr},
                          Case{"Prefabs/Gate", "Effects.EffectsProperties.EditorSetMaxTo1", nullptr},
                          Case{"Configs/Effects/Table", "Effects.EffectsProperties.EditorSetMaxTo1", "3"},
                          Case{"Configs/Nowhere", "Effects.EffectsProperties.EditorSetMaxTo1", nullptr}}) {
        std::optional<std::string> argument;
        // A null pointer must not reach std::string, so it leaves the optional empty, which means
        // no argument.
        if (c.argument) argument = c.argument;
        OperationResult refused = RunAuthoringOperation(c.target, c.operation, argument, true);
        EXPECT_FALSE(refused.ok) << c.target << " " << c.operation;
        EXPECT_FALSE(refused.message.empty());
    }
    EXPECT_EQ(Read("Configs/Effects/Table.yaml"), after);
}

TEST_F(AuthoringCommandTest, TheListHoldsTheMarkedMethodsAndEveryEditorMethod) {
    // Maps each operation to the kind of argument it takes: empty for none, "text", "int", or the
    // names of an enumeration joined by bars.
    std::map<std::string, std::string> listed;
    for (const AuthoringOperation& operation : AuthoringOperations()) listed[operation.name] = operation.argument;
    struct Case {
        const char* name;
        const char* argument;
    };
    for (const Case& c : {
             Case{"Effects.EffectsProperties.EditorClearAllStatic", ""},
             Case{"Figure.RoundColliders", ""},
             Case{"Level.GateCorner.RoundColliders", ""},
             // Marked on the base class, inherited by the copy of the table's class.
             Case{"GraphicEffects.EffectsPropertiesOrbelith.FixAssetPath", ""},
             Case{"Effects.EffectProperty.SetEditorEffectPath", "text"},
             Case{"Inventory.OpenedBought.EditorClearBought", ""},
             Case{"Inventory.OpenedBoughtAllNames.EditorClearBought", ""},
             Case{"SingletonSceneObjectsConfig.EditorDefaultEnabled", "text"},
             Case{"ScreenShotMaker.AddEmptyPlatformsToTarget",
                  "LinuxPlayer|WindowsPlayer|OSXPlayer|Android|IPhonePlayer|LinuxEditor"},
             // A size is named by its place in the list.
             Case{"ScreenShotMaker.CheckForSizeWithAdd", "int"},
         }) {
        auto it = listed.find(c.name);
        // The assertion ends the test at a missing name, so the iterator is not read past the end
        // below.
        ASSERT_NE(it, listed.end()) << c.name;
        EXPECT_EQ(it->second, c.argument) << c.name;
    }
    // A plain public method is not offered just because it belongs to a component.
    EXPECT_EQ(listed.count("Button.OnClick"), 0u);
}

TEST_F(AuthoringCommandTest, EnumerationArgumentsAreNamedAndTableEntriesCanBeRunOneAtATime) {
    // The argument is an enumeration name. Phone has no platforms and receives it; Tablet already
    // lists Android and is passed over.
    OperationResult shots =
        RunAuthoringOperation("Prefabs/Shots", "ScreenShotMaker.AddEmptyPlatformsToTarget", "IPhonePlayer", false);
    ASSERT_TRUE(shots.ok) << shots.message;
    // Written by number: IPhonePlayer 4, Android 3.
    EXPECT_NE(shots.content.find("- Name: Phone\n        Enable: true\n        Size: [0, 0]\n        UseSafeArea: "
                                 "false\n        SafeAreaKoefficient: [0, 0, 1, 1]\n        EnabledPlatforms: [4]"),
              std::string::npos)
        << shots.content;
    EXPECT_NE(shots.content.find("EnabledPlatforms: [3]"), std::string::npos) << "a listed size keeps its own";
    // The size check changes nothing, whichever size it is given.
    OperationResult checked = RunAuthoringOperation("Prefabs/Shots", "ScreenShotMaker.CheckForSizeWithAdd", "1", false);
    ASSERT_TRUE(checked.ok) << checked.message;
    // Place 1 is the second size, Tablet, as places count from 0.
    EXPECT_NE(checked.content.find("- Name: Tablet"), std::string::npos) << checked.content;
    EXPECT_NE(checked.content.find("EnabledPlatforms: [3]"), std::string::npos) << checked.content;
    OperationResult unknown =
        RunAuthoringOperation("Prefabs/Shots", "ScreenShotMaker.AddEmptyPlatformsToTarget", "Toaster", false);
    EXPECT_FALSE(unknown.ok);
    // The refusal lists the accepted names, so the caller can correct the argument.
    EXPECT_NE(unknown.message.find("LinuxPlayer|"), std::string::npos) << unknown.message;

    // One entry of the table by its place; without --entry every entry would get the path.
    OperationResult one = RunAuthoringOperation("Configs/Effects/Table", "Effects.EffectProperty.SetEditorEffectPath",
                                                "Big/Boom", false, 1);
    ASSERT_TRUE(one.ok) << one.message;
    // The last argument picked entry 1, Boom. Tap, at place 0, must still have its empty path.
    EXPECT_NE(one.content.find("- m_effectName: Tap\n    m_effectPath: \"\"\n"), std::string::npos) << one.content;
    EXPECT_NE(one.content.find("- m_effectName: Boom\n    m_effectPath: Big/Boom\n"), std::string::npos) << one.content;
    OperationResult beyond = RunAuthoringOperation("Configs/Effects/Table",
                                                   "Effects.EffectProperty.SetEditorEffectPath", "Big/Boom", false, 2);
    EXPECT_FALSE(beyond.ok);
    // With two entries the valid places are 0 and 1, so 2 is the first one refused; the message
    // gives the number there are.
    EXPECT_NE(beyond.message.find("has 2 object(s)"), std::string::npos) << beyond.message;

    // The copy of the table's class offers the table's operations, the marked ones too.
    OperationResult copy = RunAuthoringOperation("Configs/Effects/Copy",
                                                 "GraphicEffects.EffectsPropertiesOrbelith.FixAssetPath", {}, false);
    ASSERT_TRUE(copy.ok) << copy.message;
    // The path equals the effect's name, Tap, and the operation removes such a path.
    EXPECT_EQ(copy.content.find("m_effectPath: Tap"), std::string::npos) << copy.content;

    OperationResult entry = RunAuthoringOperation(
        "Configs/Scripts/Singletons", "SingletonSceneObjectsConfig.EditorEntry", "Localization.TextManager", false);
    ASSERT_TRUE(entry.ok) << entry.message;
    EXPECT_NE(entry.content.find("m_fullName: Effects.EffectManager"), std::string::npos) << entry.content;
    // The new entry's short name is the part of the full name after the dot; the entry already
    // listed stays beside it.
    EXPECT_NE(entry.content.find("m_name: TextManager"), std::string::npos) << "a missing type gets an entry";
}

}  // namespace
