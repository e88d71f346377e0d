// A colour scheme waits, then blends the scene's colours towards its own, faster as the figure flies faster.

#include "LevelFixture.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/system/Time.h"
#include "level/interactives/Chromaticity.h"

namespace LevelTests {

using ColorSchemeTest = LevelFixture;

TEST_F(ColorSchemeTest, BlendStartsAfterItsDelayInFlightTimeAndEndsExactlyOnItsTargets) {
    auto* scheme = Resources::Load<Interactives::Chromaticity>("Prefabs/Colors/Dusk");
    auto* material = Resources::Load<Material>("Configs/Materials/Plain");
    Light* light = SceneObject::Create("Sun")->AddComponent<Light>();
    player.speedFactor = 2;
    scheme->StartInteract(&player);
    Color start = material->GetColor("_Color");
    int frames = 0;
    auto step = [&] {
        Frame();
        scheme->UpdateCoefficientWithColor();
        ++frames;
    };
    // Two seconds of delay at speed factor 2 pass in one second of game time.
    while (frames < 58) step();
    EXPECT_EQ(scheme->CurrentCoefficient(), 0);
    EXPECT_EQ(material->GetColor("_Color").b, start.b);
    while (!scheme->IsFinished() && frames < 200) step();
    // Then 1 / 1.5 s to blend in.
    EXPECT_NEAR(frames / 60.0, 1 + 2.0 / 3, 3.0 / 60);
    EXPECT_EQ(material->GetColor("_Color").b, 1);
    EXPECT_EQ(material->GetColor("_Color").r, 0);
    EXPECT_EQ(light->color.g, 0);
    EXPECT_EQ(RenderSettings::Current().fogColor.r, 0);
    // The copy rule runs after the scheme's own colours.
    EXPECT_EQ(Resources::Load<Material>("Configs/Materials/Mirror")->GetColor("_Color").b, 1);
    scheme->EndInteract(true);
    EXPECT_EQ(scheme->Player(), nullptr);
}

TEST_F(ColorSchemeTest, ApplyingWithNoWeightChangesNoColourButStillCopies) {
    auto* scheme = Resources::Load<Interactives::Chromaticity>("Prefabs/Colors/Dusk");
    auto* material = Resources::Load<Material>("Configs/Materials/Plain");
    auto* mirror = Resources::Load<Material>("Configs/Materials/Mirror");
    Color before = material->GetColor("_Color");
    mirror->SetColor("_Color", Color(0, 1, 0, 1));
    scheme->ApplyColor(0);
    EXPECT_EQ(material->GetColor("_Color").r, before.r);
    EXPECT_EQ(mirror->GetColor("_Color").r, before.r) << "the mirror takes the source colour";
    EXPECT_EQ(mirror->GetColor("_Color").g, before.g);
}

}  // namespace LevelTests
