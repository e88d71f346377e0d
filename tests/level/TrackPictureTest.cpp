// The shipped track content: laid by the generator with its gates built, entered and drawn headless to a picture.

#include "LevelFixture.h"
#include "TestPaths.h"
#include "core/CoreTypes.h"
#include "effects/EffectTypes.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/OrientedBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "figures/FigureTypes.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/LevelTypes.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"
#include "progression/ProgressionTypes.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace LevelTests {

class TrackPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions options;
        options.display.width = 270;
        options.display.height = 480;
        options.display.visible = false;
        options.audio = false;
        // The test's own small tables come first; the shipped level content is found behind them.
        options.assets = Tests::Root() / "tests/level/track";
        engine = std::make_unique<Engine>(options);
        Resources::AddRoot(Tests::Root() / "assets");
        RegisterCoreTypes();
        RegisterEffectTypes();  // the gates play their effects
        RegisterFigureTypes();
        RegisterProgressionTypes();
        RegisterLevelTypes();
        m_folder = Tests::ScratchFolder("level-track");
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        Level::Standalone().Reset();
        Level::Standalone().PlayerLink = &player;
        BalanceManager::InitInstance();
        Profile::InitInstance();
    }
    void TearDown() override {
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
        Level::Standalone().Reset();
        engine->world().Quit();
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }

    /// Builds the gate of a column section as the player does, and shows it.
    Level::Gate* BuildGate(Level::LevelGenerator& generator, Level::Section& section) {
        auto* templ = BalanceManager::Instance().MainGateTemplate()->GetComponent<Level::Gate>();
        auto* configs = dynamic_cast<Level::GateConfigs*>(BalanceManager::Instance().GetGateConfigs("Figure1").at(0));
        Level::Gate* gate =
            Level::Standalone()
                .Pools()
                .GatePool
                .GetFromPool(templ, [](Level::Gate* key) { return Ref<Level::Gate>(Level::Gate::Instantiate(*key)); })
                .Get();
        gate->Owner().SetActive(true);
        gate->Init(section, *configs);
        LevelGenExts::SetInTag(gate->Owner(), section.Owner(), nullptr);
        generator.RegisterGate(*gate);
        return gate;
    }

    std::unique_ptr<Engine> engine;
    StubPlayer player;
    std::filesystem::path m_folder;
};

TEST_F(TrackPictureTest, GatesOfTheFirstWorldAssembleAndTheTrackIsDrawn) {
    SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Level/Environment/World1"));
    SceneObject* sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({50, 60, 0});
    sun->AddComponent<Light>();

    SceneObject* object = SceneObject::Create("LevelGenerator");
    auto* generator = object->AddComponent<Level::LevelGenerator>();
    BalanceManager::Instance().PrepareTemplates();
    generator->Init();
    std::vector<Level::Gate*> gates;
    while (gates.size() < 3) {
        generator->GenerateNextSection();
        Level::Section* section = generator->LastGeneratedSection.Get();
        // The first column of a run carries no gate.
        if (section->WithColumns && !section->IsFirstColumnInLevel) gates.push_back(BuildGate(*generator, *section));
    }
    for (int i = 0; i < 30; ++i) generator->GenerateNextSection();
    for (Level::Gate* gate : gates) {
        EXPECT_FLOAT_EQ(gate->ScoresX(), 1);
        EXPECT_EQ(gate->RendererAlpha(), 0) << "a gate with an entry clip starts unseen";
        gate->OnNeedShowToPlayer();
    }
    player.passes = 10;  // every gate counts as reached, so each runs its frame step
    // The entry clip lasts 0.9 s; at the start speed the figure needs over 3 s from one gate to the next.
    for (int i = 0; i < 90; ++i) engine->RunFrame(1.0 / 60);
    for (Level::Gate* gate : gates) {
        EXPECT_FALSE(gate->AnimationPlaying());
        ASSERT_EQ(gate->GeneratedCorners().size(), 4u);
        Bounds root = gate->GetComponent<BoxCollider>()->WorldBox().Aabb();
        for (auto& piece : gate->GeneratedCorners()) {
            for (Collider* wall : piece->Colliders()) {
                EXPECT_TRUE(wall->Enabled());
                EXPECT_TRUE(piece->Owner().CompareTag("Wall"));
                auto* box = dynamic_cast<BoxCollider*>(wall);
                EXPECT_GE(box->size.x, 0.37f);
                Bounds world = box->WorldBox().Aabb();
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(world.Min()[axis], root.Min()[axis] - 1e-3f) << piece->Owner().Name() << " " << axis;
                    EXPECT_LE(world.Max()[axis], root.Max()[axis] + 1e-3f) << piece->Owner().Name() << " " << axis;
                }
            }
        }
    }

    Vec3 firstGate = gates[0]->transform().Position();
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetPosition({firstGate.x - 18, 6.5f, 0});
    camera->SetEulerAngles({12, 90, 0});
    camera->AddComponent<Camera>();
    engine->RunFrame(1.0 / 60);
    Image image = engine->renderer()->ReadDisplay();
    std::filesystem::create_directories("build");
    ASSERT_TRUE(image.SavePng("build/level_track.png"));
}

}  // namespace LevelTests
