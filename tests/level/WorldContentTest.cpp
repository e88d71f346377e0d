// The shipped worlds: each location has an architecture of its own, laid out as the track's generator needs it.

#include "TestPaths.h"
#include "core/CoreTypes.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "figures/FigureTypes.h"
#include "level/Decoration.h"
#include "level/LevelTypes.h"
#include "level/Location.h"
#include "level/Section.h"
#include "progression/ProgressionTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace LevelTests {

// Walks the location prefabs of the shipped assets and checks the rules their content must keep,
// without laying a track. One pass over the locations gathers which of them uses each section and
// decoration name, and checks sizes, counts and clips on the way. The names gathered are then
// compared with one another across all the worlds.
class WorldContentTest : public ::testing::Test {
protected:
    // Types are registered after the engine exists and before the first prefab is loaded.
    void SetUp() override {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Tests::Root() / "assets";
        engine = std::make_unique<Engine>(options);
        RegisterCoreTypes();
        RegisterFigureTypes();
        RegisterProgressionTypes();
        RegisterLevelTypes();
    }
    void TearDown() override {
        engine->world().Quit();
        engine.reset();
    }

    std::unique_ptr<Engine> engine;
};

/// Every curve of a decoration's clip must reach one of its parts, or the part stands still without a word.
void ExpectClipReachesParts(const Level::Decoration& decoration) {
    // A decoration without an animation or a default clip has nothing to check and passes.
    const auto* animation = decoration.GetComponent<Animation>();
    if (!animation || !animation->DefaultClip()) return;
    for (const CurveBinding& curve : animation->DefaultClip()->Curves())
        EXPECT_NE(decoration.Owner().Find(curve.path), nullptr) << decoration.Name() << ": " << curve.path;
}

TEST_F(WorldContentTest, EveryWorldHasItsOwnSectionsDecorationsAndColumn) {
    // Which location uses each section and decoration template: none may be shared between locations.
    std::map<std::string, std::string> sectionOwner, decorationOwner;
    std::set<std::string> names;
    // World 0 is the start location, the one that must have no column spacing; 1 to 7 load as
    // World1 to World7.
    for (int world = 0; world <= 7; ++world) {
        const std::string name = world == 0 ? "Start" : "World" + std::to_string(world);
        SCOPED_TRACE(name);
        auto* location = Resources::Load<Level::Location>("Prefabs/Level/Locations/" + name);
        ASSERT_NE(location, nullptr);
        EXPECT_EQ(location->ColumnEverySection(), world == 0 ? 0 : 10);
        EXPECT_GE(location->Sections().size(), 2u);
        std::set<std::string> decorations;
        int animated = 0;
        for (const auto& section : location->Sections()) {
            ASSERT_TRUE(section);
            EXPECT_FLOAT_EQ(section->Width(), 4);
            EXPECT_GE(section->Tags().size(), 2u);
            // emplace keeps the first entry, so `at->second` is the location that used the name
            // first. Meeting the name again within that location is allowed; a section first seen
            // in World1 and met again in World3 fails.
            auto [at, fresh] = sectionOwner.emplace(section->Name(), name);
            EXPECT_TRUE(fresh || at->second == name) << section->Name() << " also in " << at->second;
            EXPECT_NE(section->ColumnTemplate(), nullptr) << section->Name();
            std::vector<Level::Decoration*> used;
            for (const auto& decoration : section->PossibleDecorations()) used.push_back(decoration.Get());
            // The expectation above does not stop the test, so a missing column is left out here
            // and the remaining decorations are still checked.
            if (section->ColumnTemplate()) used.push_back(section->ColumnTemplate());
            for (Level::Decoration* decoration : used) {
                ASSERT_NE(decoration, nullptr);
                auto [owner, first] = decorationOwner.emplace(decoration->Name(), name);
                EXPECT_TRUE(first || owner->second == name) << decoration->Name() << " also in " << owner->second;
                // Sections of one location may share decorations; only the first meeting checks
                // the clip and adds to `animated`, so a shared one counts once.
                if (decorations.insert(decoration->Name()).second) {
                    ExpectClipReachesParts(*decoration);
                    if (decoration->GetComponent<Animation>()) ++animated;
                }
                names.insert(decoration->Name());
            }
        }
        EXPECT_GE(decorations.size(), 7u) << "six decorations and a column";
        EXPECT_GE(animated, 2);
    }
    // Decorations and their pool copies are told apart by the start of their names.
    for (const std::string& a : names)
        for (const std::string& b : names) EXPECT_FALSE(a != b && b.rfind(a, 0) == 0) << a << " begins " << b;
}

}  // namespace LevelTests
