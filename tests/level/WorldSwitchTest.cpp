// A figure change into another world swaps the track behind the closed fog, under the two pending gates.

#include "LevelFixture.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "figures/Figure.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/fog/VolumetricFog.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"

namespace LevelTests {

/// The figure with its two detectors and its fog box, flying a single-figure run.
class SwitchPlayer final : public Level::LevelPlayer {
public:
    Vec3 Position() const override { return position; }
    float CurMoveSpeedXKoefficient() const override { return 1; }
    float TargetMoveSpeedX() const override { return 12; }
    int GatePassCountForCheckGate() const override { return 0; }
    int LastSwitchFormColumnLocationIndex() const override { return 0; }
    bool IsStopTimeInProcess() const override { return false; }
    Figure* Forma() const override { return figure; }
    TriggerDetecter* CreateDetecter() const override { return create; }
    TriggerDetecter* DestroyDetecter() const override { return destroy; }
    Level::VolumetricFogBase* VolumetricFog() const override { return fog; }
    std::vector<Level::VolumetricFogBase*> VolumetricFogs() const override { return {fog}; }
    void AddFakeGatePassCount(int n) override { fakePasses += n; }

    Vec3 position{0};
    Figure* figure = nullptr;
    TriggerDetecter* create = nullptr;
    TriggerDetecter* destroy = nullptr;
    Level::VolumetricFogMorvane* fog = nullptr;
    int fakePasses = 0;
};

class WorldSwitchTest : public LevelFixture {
protected:
    static TriggerDetecter* Detector(const char* name, float x) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition({x, 0, 0});
        object->AddComponent<BoxCollider>()->isTrigger = true;
        return object->AddComponent<TriggerDetecter>();
    }
    Level::Gate* BuildGate(Level::Section& section) {
        auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
        Level::Gate* gate = Level::Gate::Instantiate(*Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate"));
        gate->Init(section, *configs);
        LevelGenExts::SetInTag(gate->Owner(), section.Owner(), nullptr);
        gate->Owner().SetLocalPosition({0.5f, 0, 0});
        gate->Owner().SetActive(true);
        generator->RegisterGate(*gate);
        return gate;
    }

    SwitchPlayer runner;
    Level::LevelGenerator* generator = nullptr;
};

TEST_F(WorldSwitchTest, TheGatesStayWhereTheyWereOnTheNewWorldsTrackAndTheFogOpensAgain) {
    Level::Standalone().Mode = Level::LevelServices::GameMode::Single;
    Level::Standalone().PlayerLink = &runner;
    StartTables();
    BalanceManager& balance = BalanceManager::Instance();
    balance.PrepareTemplates();
    runner.figure = balance.Figures().at(0);

    SceneObject* fogObject = SceneObject::Create("Fog");
    fogObject->SetActive(false);
    fogObject->AddComponent<MeshFilter>();
    fogObject->AddComponent<MeshRenderer>();
    runner.fog = fogObject->AddComponent<Level::VolumetricFogMorvane>();
    fogObject->SetActive(true);
    Material* fog = runner.fog->Mat();
    fog->SetFloat("_Start", 5);
    fog->SetFloat("_End", 20);
    fog->SetFloat("_Visibility", 10);
    fog->SetVector("_Start3d", Vec4(1, 2, 3, 4));
    fog->SetVector("_End3d", Vec4(10));

    // Detectors far away while the track is laid; they are moved next to the gates before the switch.
    runner.create = Detector("Create", -1000);
    runner.destroy = Detector("Destroy", -1000);
    generator = SceneObject::Create("LevelGenerator")->AddComponent<Level::LevelGenerator>();
    generator->Init();
    // The first world's second and third column sections carry the gate just passed and the next one.
    std::vector<Level::Section*> columns;
    for (int i = 0; i < 400 && columns.size() < 3; ++i) {
        generator->GenerateNextSection();
        Level::Section* section = generator->LastGeneratedSection.Get();
        if (section->WithColumns && section->CurrentColumnSectionIndex >= 0) columns.push_back(section);
    }
    ASSERT_EQ(columns.size(), 3u);
    Level::Section* passedSection = columns[0];
    Level::Gate* passed = BuildGate(*passedSection);
    Level::Gate* next = BuildGate(*columns[1]);
    float passedX = passed->transform().Position().x;
    float sectionX = passedSection->transform().Position().x;
    int passedIndex = passedSection->CurrentColumnSectionIndex;
    runner.position = {passedX + 1, 0, 0};
    runner.create->Owner().SetPosition({passedX + 60, 0, 0});
    runner.destroy->Owner().SetPosition({passedX - 22, 0, 0});

    runner.figure = balance.Figures().at(3);
    WorldData* oldWorld = balance.GetWorld(balance.Figures().at(0));
    WorldData* newWorld = balance.GetWorld(runner.figure);
    ASSERT_NE(oldWorld->Number, newWorld->Number);
    BroadcastEvent::BroadcastEventManager::Instance().Call(
        AfterChangeFormOnOpenFormEvent(balance.Figures().at(0)->Name(), passed, oldWorld, newWorld, true));

    // The fog closes over two seconds; the swap happens in the frame after it.
    Frames(60);
    EXPECT_EQ(passed->MySection(), passedSection);
    EXPECT_GT(fog->GetFloat("_End"), 5.01f);
    int frames = 0;
    while (passed->MySection() == passedSection && frames++ < 120) Frame();
    Level::Section* landed = passed->MySection();
    ASSERT_NE(landed, passedSection);
    EXPECT_NEAR(fog->GetFloat("_End"), 5.01f, 1e-5f);
    EXPECT_NEAR(fog->GetFloat("_Visibility"), 0.01f, 1e-5f);
    EXPECT_NEAR(fog->GetVector("_End3d").w, 4.01f, 1e-5f);

    // The passed gate stands on the new world's first section where its old section was, the next gate on the
    // new world's next column section, and the skipped column sections count as passed gates.
    EXPECT_EQ(landed->GetLocation()->Name(), "World2");
    EXPECT_TRUE(landed->IsFistInLocation);
    EXPECT_EQ(passed->Owner().Parent(), &landed->Owner());
    EXPECT_NEAR(landed->transform().Position().x, sectionX, 1e-3f);
    EXPECT_NEAR(passed->transform().Position().x, passedX, 1e-3f);
    ASSERT_NE(landed->NextSection.Get(), nullptr);
    EXPECT_EQ(next->MySection(), landed->NextSection.Get());
    EXPECT_EQ(next->Owner().Parent(), &landed->NextSection->Owner());
    EXPECT_EQ(runner.fakePasses, landed->CurrentColumnSectionIndex - passedIndex);
    EXPECT_GT(runner.fakePasses, 1);
    // Only the new world's sections stand on the track, none behind the destroy detector.
    for (auto& section : generator->ActiveSections()) {
        EXPECT_EQ(section->GetLocation()->Name(), "World2");
        EXPECT_GT(section->transform().Position().x, passedX - 23);
    }

    // Held for half a second, then opened over two: every fog property is back where it was.
    Frames(30 + 125);
    EXPECT_NEAR(fog->GetFloat("_End"), 20, 1e-5f);
    EXPECT_NEAR(fog->GetFloat("_Visibility"), 10, 1e-5f);
    EXPECT_NEAR(fog->GetVector("_End3d").x, 10, 1e-5f);
    generator->DeInit();
}

}  // namespace LevelTests
