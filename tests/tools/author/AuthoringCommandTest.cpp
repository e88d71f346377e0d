#include "author/ContentWriter.h"
#include "author/Operations.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "game/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class AuthoringCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tg-authoring-" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write("Configs/Effects/Table.yaml",
              "# pools of the effects\ntype: Effects.EffectsProperties\n"
              "m_effectProperties: [{m_effectName: Tap, m_maxCount: 4}, {m_effectName: Boom, m_isStatic: true}]\n");
        Write("Configs/Stone.yaml", "type: Material\nm_shader: Standard\n");
        Write("Prefabs/Gate.yaml",
              "name: Gate\ncomponents:\n  TriggerDetecter: {}\nchildren:\n"
              "  - {name: Piece, position: [0, 1.5, 0.25], rotation: [90, 0, 0], scale: [0.4, 2, 2.5], tag: Wall,\n"
              "     components: {MeshRenderer: {m_materials: [Configs/Stone]}}}\n"
              "  - {name: Hole, active: false, layer: 3}\n");
        engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(root, {}, 32));
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(root / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(AuthoringCommandTest, AWrittenTemplateReadsBackToTheSameTree) {
    auto* gate = Resources::Load<SceneObject>("Prefabs/Gate");
    ASSERT_NE(gate, nullptr);
    std::string written = EmitYaml(WriteTemplate(*gate));
    EXPECT_NE(written.find("scale: [0.4, 2, 2.5]"), std::string::npos) << written;

    ObjectReader reader(ObjectReader::Layout::Template);
    SceneObject* copy = reader.BuildRoot(Yaml::Parse(written, "written"));
    std::vector<SceneObject*> roots = reader.Finish();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(EmitYaml(WriteTemplate(*copy)), written);
    SceneObject* piece = copy->Find("Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag(), "Wall");
    EXPECT_NEAR(piece->LocalEulerAngles().x, 90, 1e-3);
    EXPECT_FALSE(copy->Find("Hole")->ActiveSelf());
    EXPECT_EQ(copy->Find("Hole")->layer(), 3);
    EXPECT_NE(written.find("m_materials: [Configs/Stone]"), std::string::npos) << "assets by their paths";
    SceneObject::DestroyNow(copy);
}

TEST_F(AuthoringCommandTest, AnOperationChangesTheFileOnlyWhenAskedTo) {
    const std::string before = Read("Configs/Effects/Table.yaml");
    OperationResult dry =
        RunAuthoringOperation("Configs/Effects/Table", "Effects.EffectsProperties.EditorSetMaxTo1", {}, false);
    ASSERT_TRUE(dry.ok) << dry.message;
    EXPECT_EQ(Read("Configs/Effects/Table.yaml"), before);
    EXPECT_NE(dry.content.find("m_maxCount: 1"), std::string::npos) << dry.content;

    OperationResult written =
        RunAuthoringOperation("Configs/Effects/Table", "Effects.EffectsProperties.EditorClearAllStatic", {}, true);
    ASSERT_TRUE(written.ok) << written.message;
    std::string after = Read("Configs/Effects/Table.yaml");
    EXPECT_EQ(after.find("m_isStatic: true"), std::string::npos) << after;
    EXPECT_NE(after.find("type: Effects.EffectsProperties"), std::string::npos) << after;

    struct Case {
        const char* target;
        const char* operation;
        const char* argument;
    };
    for (const Case& c : {Case{"Configs/Effects/Table", "Effects.EffectsProperties.Find", nullptr},
                          Case{"Configs/Effects/Table", "NoDot", nullptr},
                          Case{"Prefabs/Gate", "Effects.EffectsProperties.EditorSetMaxTo1", nullptr},
                          Case{"Configs/Effects/Table", "Effects.EffectsProperties.EditorSetMaxTo1", "3"},
                          Case{"Configs/Nowhere", "Effects.EffectsProperties.EditorSetMaxTo1", nullptr}}) {
        std::optional<std::string> argument;
        if (c.argument) argument = c.argument;
        OperationResult refused = RunAuthoringOperation(c.target, c.operation, argument, true);
        EXPECT_FALSE(refused.ok) << c.target << " " << c.operation;
        EXPECT_FALSE(refused.message.empty());
    }
    EXPECT_EQ(Read("Configs/Effects/Table.yaml"), after);
}

TEST_F(AuthoringCommandTest, TheListHoldsTheMarkedMethodsAndEveryEditorMethod) {
    std::vector<std::string> names;
    for (const AuthoringOperation& operation : AuthoringOperations()) names.push_back(operation.name);
    for (const char* expected :
         {"Effects.EffectsProperties.EditorClearAllStatic", "Figure.RoundColliders", "Level.GateCorner.RoundColliders"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Button.OnClick"), names.end());
}

}  // namespace
