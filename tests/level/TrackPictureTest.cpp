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
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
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

    /// Builds the gate of a column section as the player does, from the first figure's gates or from `configs`.
    Level::Gate* BuildGate(Level::LevelGenerator& generator, Level::Section& section,
                           Level::GateConfigs* configs = nullptr) {
        auto* templ = BalanceManager::Instance().MainGateTemplate()->GetComponent<Level::Gate>();
        if (!configs)
            configs = dynamic_cast<Level::GateConfigs*>(BalanceManager::Instance().GetGateConfigs("Figure1").at(0));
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

    /// A generator laid on the shipped track, with sections enough for a few gates.
    Level::LevelGenerator& MakeGenerator() {
        SceneObject* object = SceneObject::Create("LevelGenerator");
        auto* generator = object->AddComponent<Level::LevelGenerator>();
        BalanceManager::Instance().PrepareTemplates();
        generator->Init();
        return *generator;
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

    Level::LevelGenerator* generator = &MakeGenerator();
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

namespace {
/// Whether a part of the gate is drawn, and with what alpha.
struct Look {
    bool drawn = false;
    float alpha = 0;
};
Look LookOf(const Renderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return {renderer.Enabled(), block.IsEmpty() ? 1.0f : block.GetColor("_Color").a};
}
}  // namespace

// The figure's gate as it comes: its wall, the lining of its hole and its border fade away before the figure reaches
// it and then draw nothing (so that they hide nothing behind them), while the hole's outline stays whole until the
// figure is through and then goes within 1/8 s; a retired gate draws every part again at its full colour.
TEST_F(TrackPictureTest, TheHoleOutlineOutlastsTheWallsFadeAndGoesOnceTheFigureIsThrough) {
    // The figures' own gates are baked by the build.
    Resources::AddRoot(std::filesystem::canonical("/proc/self/exe").parent_path() / "baked");
    Level::LevelGenerator& generator = MakeGenerator();
    Level::Section* section = nullptr;
    while (!section) {
        generator.GenerateNextSection();
        Level::Section* last = generator.LastGeneratedSection.Get();
        if (last->WithColumns && !last->IsFirstColumnInLevel) section = last;
    }
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Figures/Stick");
    ASSERT_NE(configs, nullptr);
    Level::Gate* gate = BuildGate(generator, *section, configs);
    gate->OnNeedShowToPlayer();
    player.passes = 10;
    const float gateX = gate->transform().Position().x;
    player.position = {gateX - 20, 0, 0};
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60) engine->RunFrame(1.0 / 60);
    };
    frames(1.5);  // the entry clip has run out
    std::vector<Renderer*> parts;
    gate->Owner().GetComponentsInChildren(parts);
    auto expectParts = [&](const char* when, bool wallDrawn, bool rimDrawn, float rimAlpha) {
        SCOPED_TRACE(when);
        int rims = 0, walls = 0;
        for (Renderer* part : parts) {
            const std::string& name = part->Owner().Name();
            const Look look = LookOf(*part);
            if (name.rfind("Rim", 0) == 0) {
                ++rims;
                EXPECT_EQ(look.drawn, rimDrawn) << name;
                if (rimDrawn) {
                    EXPECT_NEAR(look.alpha, rimAlpha, 0.1f) << name;
                }
            } else if (name.rfind("Block", 0) == 0 || name.rfind("Lining", 0) == 0 || name.rfind("Edge", 0) == 0) {
                ++walls;
                EXPECT_EQ(look.drawn, wallDrawn) << name;
                if (wallDrawn) {
                    EXPECT_NEAR(look.alpha, 1, 0.05f) << name;
                }
            }
        }
        EXPECT_GT(rims, 4);
        EXPECT_GT(walls, 8);
    };
    expectParts("entered", true, true, 1);
    player.position.x = gateX - 2;  // inside the distance where the wall starts to fade
    frames(0.5);
    expectParts("at the gate's face", false, true, 1);
    gate->OnPassedByPlayer(true);
    frames(0.06);
    expectParts("just through", false, true, 0.5f);
    frames(0.08);
    expectParts("an eighth of a second after the pass", false, false, 0);
    gate->DeInit();
    for (Renderer* part : parts) {
        const Look look = LookOf(*part);
        EXPECT_TRUE(look.drawn && look.alpha == 1) << part->Owner().Name() << " after its retirement";
    }
}

}  // namespace LevelTests
