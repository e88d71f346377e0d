// Fog boxes feed the fog shader from their box; distance-enabled scenery shows itself as the figure comes near.

#include "LevelFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "level/fog/EnableRenderByPlayerDist.h"
#include "level/fog/VolumetricFog.h"

namespace LevelTests {

using FogAndDistanceTest = LevelFixture;

// The fade is a share of the box depth, measured from its near face at -25. With a depth of 50, a
// fade of 0.25 ends at -25 + 12.5 = -12.5 and a fade of 1 at the far face, 25. A fade of 1.5 would
// reach 50 and is held at 25.
TEST_F(FogAndDistanceTest, FogBoxClampsItsFadesToTheBoxAndScalesItsMesh) {
    struct Case {
        float endFade;
        float end;
    };
    for (Case c : {Case{1, 25}, Case{1.5f, 25}, Case{0.25f, -12.5f}}) {
        SCOPED_TRACE(c.endFade);
        SceneObject* object = SceneObject::Create("Fog");
        // The object stays inactive until its components and EndFade are in place, so activation
        // sets the fog up with the fade of this case.
        object->SetActive(false);
        object->AddComponent<MeshFilter>();
        object->AddComponent<MeshRenderer>();
        auto* fog = object->AddComponent<Level::VolumetricFogMorvane>();
        fog->EndFade = c.endFade;
        object->SetActive(true);
        Material* material = fog->Mat();
        EXPECT_FLOAT_EQ(material->GetFloat("_Start"), -25);
        EXPECT_FLOAT_EQ(material->GetFloat("_End"), c.end);
        EXPECT_EQ(material->GetVector("_Size"), Vec4(25, 25, 25, 0));
        EXPECT_EQ(object->GetComponent<MeshRenderer>()->SharedMaterial(), material);
        fog->FogColor = Color(0.2f, 0.4f, 0.6f, 1);
        fog->UpdateFogColor();
        EXPECT_FLOAT_EQ(material->GetColor("_Color").g, 0.4f);
    }
    // Corners lie at half the size, here (1, 2, 3). The eight corners are shared between faces: 6
    // faces of 2 triangles make 36 indices.
    auto mesh = Level::CubeFog::GetMesh({2, 4, 6});
    ASSERT_EQ(mesh->positions.size(), 8u);
    EXPECT_EQ(mesh->positions[4], Vec3(1, 2, 3));
    EXPECT_EQ(mesh->Triangles().size(), 36u);
    EXPECT_EQ(mesh->Name(), "Cube Fog");
}

// Scenery at x 200 shows at player x 147, a distance of 53; at 146.9 the gap is 53.1 and it stays
// hidden.
TEST_F(FogAndDistanceTest, SceneryShowsFromItsDistanceAndRereadsItsPlaceAfterATeleport) {
    SceneObject* object = SceneObject::Create("Scenery");
    object->SetActive(false);
    object->SetPosition({200, 0, 0});
    object->AddComponent<MeshFilter>();
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto* scenery = object->AddComponent<Level::EnableRenderByPlayerDist>();
    object->SetActive(true);
    struct Step {
        float playerX;
        bool shown;
    };
    // The last step goes back to 10, because the renderers must also switch off again when the
    // figure is far away.
    for (Step step : {Step{0, false}, Step{146.9f, false}, Step{147, true}, Step{10, false}}) {
        player.position.x = step.playerX;
        Level::Standalone().TickAll();
        EXPECT_EQ(scenery->RenderersEnabled(), step.shown) << step.playerX;
        EXPECT_EQ(renderer->Enabled(), step.shown) << step.playerX;
    }
    // Moved back by 100 with the track, it compares with its new place.
    object->SetPosition({100, 0, 0});
    // The event makes the scenery read its position again, so the object has to be moved first.
    // From the new place the gap is 100 - 47 = 53; measured from the old 200 it would be 153 and
    // nothing would show.
    Level::LevelPlayer::EventNeedTeleport.Invoke(100);
    player.position.x = 47;
    Level::Standalone().TickAll();
    EXPECT_TRUE(scenery->RenderersEnabled());

    object->SetActive(false);
    EXPECT_EQ(Level::Standalone().TickCount(), 0u);
    // The flag is static and is read on activation, so it is cleared straight afterwards; left on,
    // it would keep scenery in later tests from ticking.
    Level::EnableRenderByPlayerDist::DisableRegistration = true;
    object->SetActive(true);
    Level::EnableRenderByPlayerDist::DisableRegistration = false;
    EXPECT_EQ(Level::Standalone().TickCount(), 0u) << "enabled while registration is off, it never ticks";
}

}  // namespace LevelTests
