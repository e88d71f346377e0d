// Locations lay their sections with columns at the spacing, and gates fill their slots from a corner sequence.

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "level/Decoration.h"
#include "level/LevelServices.h"
#include "level/LevelTypes.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"
#include "progression/ProgressionTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Lays a location from the small fixture content and follows its sections, decorations and gates
// from creation to retirement. Each test takes a fresh copy of the location from NewLocation and
// calls GenerateNextSection on it, then checks what was laid or retires it with DeInit. The pools
// and other level services are shared between tests, so the fixture resets them on both sides of
// each one.
class TrackTest : public ::testing::Test {
public:
    // The engine comes first, and the types are registered before a test loads its first prefab.
    TrackTest() {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Tests::Root() / "tests/level/fixtures";
        engine = std::make_unique<Engine>(options);
        RegisterProgressionTypes();
        RegisterLevelTypes();
        Level::Standalone().Reset();
    }
    // The services are reset while the engine still lives, because their pools hold scene objects;
    // the world quits before the engine goes.
    ~TrackTest() override {
        Level::Standalone().Reset();
        engine->world().Quit();
        engine.reset();
    }

protected:
    // Prepares the loaded template before copying it, so the copy is ready to lay sections.
    Level::Location* NewLocation() {
        auto* templ = Resources::Load<Level::Location>("Prefabs/Level/Locations/World");
        templ->PrepareTemplates();
        return SceneObject::Instantiate(templ->Owner())->GetComponent<Level::Location>();
    }

    std::unique_ptr<Engine> engine;
};

TEST_F(TrackTest, LocationLaysColumnsAtItsSpacing) {
    Level::Location* location = NewLocation();
    std::vector<Level::Section*> sections;
    while (Level::Section* section = location->GenerateNextSection()) sections.push_back(section);
    ASSERT_EQ(sections.size(), 25u);
    for (size_t k = 0; k < sections.size(); ++k) {
        SCOPED_TRACE(k);
        // Of the 25 sections, numbers 0, 10 and 20 carry columns. A null from GenerateNextSection
        // is what ended the list.
        EXPECT_EQ(sections[k]->WithColumns, k % 10 == 0);
        EXPECT_EQ(sections[k]->IsFistInLocation, k == 0);
        EXPECT_FALSE(sections[k]->IsStartLocation);
    }
    // Without a column before it, the first column section holds ordinary decorations.
    EXPECT_TRUE(sections[0]->IsFirstColumnInLevel);
    EXPECT_EQ(dynamic_cast<Level::Column*>(sections[0]->DecorationAt(0)), nullptr);
}

TEST_F(TrackTest, RetiredSectionReturnsItsDecorationsToThePool) {
    Level::Section* section = NewLocation()->GenerateNextSection();
    Level::Decoration* left = section->DecorationAt(0);
    Level::Decoration* right = section->DecorationAt(1);
    ASSERT_TRUE(left && right);
    section->DeInit();
    EXPECT_FALSE(left->Owner().ActiveSelf());
    auto& pool = Level::Standalone().Pools().DecorationPool;
    // Both are drawn before either is compared, and each is looked for in the pair: if the two
    // decorations share a template, the order in which the pool returns them does not matter.
    std::vector<Level::Decoration*> pooled{pool.GetFromPool(left->Template()).Get(),
                                           pool.GetFromPool(right->Template()).Get()};
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), left), pooled.end());
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), right), pooled.end());
}

TEST_F(TrackTest, GateWalksPiecesFromTheStartCornerAndWrapsAtTheSlotCount) {
    Level::Section* section = NewLocation()->GenerateNextSection();
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    auto* templ = Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate");
    Level::Gate* gate = Level::Gate::Instantiate(*templ);
    gate->Owner().SetActive(true);
    gate->Init(*section, *configs);
    std::vector<std::string> names;
    // A piece is a copy, so it is identified by the name of the template it came from.
    for (auto& piece : gate->GeneratedCorners()) names.push_back(piece->Template()->Owner().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Piece5", "Piece2", "Piece3", "Piece0"}));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(gate->GeneratedCorners()[i]->Owner().Parent(), gate->CornerTags()[i].Get());
    // A gate without an entry clip scores nothing.
    EXPECT_EQ(gate->ScoresX(), 0);

    // Retired with its slots moved (as a clip would leave them), it comes back as authored.
    SceneObject* slot = gate->CornerTags()[1].Get();
    Quat authored = slot->LocalRotation();
    // Moved before the show on purpose: a gate that noted its slots' poses only when shown would
    // put back this pose instead of the authored one.
    slot->SetLocalPosition(Vec3(0, 5, 0));
    slot->SetLocalEulerAngles(Vec3(10, 0, 0));
    gate->OnNeedShowToPlayer();
    EXPECT_TRUE(gate->AnimationPlaying());
    gate->DeInit();
    EXPECT_FALSE(gate->AnimationPlaying());
    EXPECT_EQ(slot->LocalPosition(), Vec3(0));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(slot->LocalRotation(), authored)), 1.0f, 1e-5f);
    EXPECT_TRUE(gate->GeneratedCorners().empty());
    EXPECT_EQ(gate->MySection(), nullptr);
}

}  // namespace
