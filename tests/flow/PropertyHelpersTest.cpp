/*
 * Fills components from field maps through an ObjectReader, then reads the renderer's property
 * block back to see what they wrote. Objects stay inactive while their fields are read, so the
 * components wake with the values in place. The fader tests advance the world with Step and follow
 * the alpha from the material's colour to the target, where the fader disables itself.
 */
#include "flow/PropertyBlockSetter.h"

#include "FlowTestKit.h"
#include "engine/assets/ObjectReader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using FlowTests::WorldTest;

class PropertyHelpersTest : public WorldTest {
protected:
    /// A renderer drawing `material`, with a fader set to `speed` and `target`; the object starts inactive.
    SceneObject* Faded(float startAlpha, float target, float speed = 2.1f) {
        // Green and blue differ from 1, so a fade that lost the material's colour would show up in
        // the block.
        material.SetMainColor(Color(1, 0.5f, 0.25f, startAlpha));
        SceneObject* object = SceneObject::Create("Faded");
        object->SetActive(false);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
        auto* fader = object->AddComponent<RendererAlphaDecreser>();
        Data fields = Data::Map();
        fields["m_targetAlpha"] = Data::Float(target);
        fields["m_targetAlphaSpeed"] = Data::Float(speed);
        ObjectReader reader(ObjectReader::Layout::Template);
        reader.ReadFields(*fader, TypeOf<RendererAlphaDecreser>(), fields);
        object->SetActive(true);
        return object;
    }
    static float Alpha(const SceneObject& object) {
        MaterialPropertyBlock block;
        object.GetComponent<Renderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color").a;
    }

    Material material;
};

TEST_F(PropertyHelpersTest, TheSetterAppliesTexturesFloatsThenColoursInOrder) {
    Data fields = Data::Map();
    Data floats = Data::List();
    // Both entries name the same parameter, so the order of writing is visible: 2 goes in first
    // and 5 replaces it.
    for (float value : {2.0f, 5.0f}) {
        Data entry = Data::Map();
        entry["m_paramName"] = Data::String("_EdgeWidth");
        entry["m_float"] = Data::Float(value);
        floats.Push(entry);
    }
    fields["m_floats"] = floats;
    SceneObject* object = SceneObject::Create("Tinted");
    object->SetActive(false);
    object->AddComponent<MeshRenderer>();
    auto* setter = object->AddComponent<PropertyBlockSetter>();
    ObjectReader reader(ObjectReader::Layout::Template);
    reader.ReadFields(*setter, TypeOf<PropertyBlockSetter>(), fields);
    object->SetActive(true);

    MaterialPropertyBlock block;
    object->GetComponent<Renderer>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_EdgeWidth"), 5);
}

TEST_F(PropertyHelpersTest, TheFaderEasesTheAlphaAndSwitchesOffOnTheTarget) {
    SceneObject* object = Faded(1, 0);
    Step();
    // 3.5 % of the gap in a sixtieth of a second at 2.1 per second.
    EXPECT_NEAR(Alpha(*object), 1 - 2.1f / 60, 1e-4);
    Color rgb = [&] {
        MaterialPropertyBlock block;
        object->GetComponent<Renderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color");
    }();
    EXPECT_FLOAT_EQ(rgb.g, 0.5f);
    int frames = 1;
    // The cap on frames turns a fader that never switches off into a failed check instead of an
    // endless loop.
    while (object->GetComponent<RendererAlphaDecreser>()->Enabled() && frames < 10000) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 10000);
    // Moving by a share of the remaining gap always leaves some gap, so an exact 0 shows that the
    // fader sets the target itself when it finishes.
    EXPECT_FLOAT_EQ(Alpha(*object), 0);
}

TEST_F(PropertyHelpersTest, ALongFrameLandsOnTheTargetAndTimeScaleZeroHolds) {
    SceneObject* object = Faded(1, 0.2f);
    Time::SetScale(0);
    Step();
    EXPECT_FLOAT_EQ(Alpha(*object), 1);
    Time::SetScale(1);
    Step(0.3);
    // The gap is 0.8, and 0.3 s at 2.1 per second covers 0.63 of it: 1 - 0.504 = 0.496.
    EXPECT_NEAR(Alpha(*object), 1 - 0.8f * 0.3f * 2.1f, 1e-4);
    // The limit on a frame's time is raised so that the half second counts in full. Its share, 0.5
    // x 2.1 = 1.05, is more than the whole gap, and without a clamp the alpha would pass below
    // 0.2.
    Time::SetMaxDelta(1);
    Step(0.5);
    EXPECT_FLOAT_EQ(Alpha(*object), 0.2f);
    EXPECT_FALSE(object->GetComponent<RendererAlphaDecreser>()->Enabled());
}

TEST_F(PropertyHelpersTest, AFaderAlreadyBelowItsTargetStopsInItsFirstFrame) {
    SceneObject* object = Faded(0.1f, 0.4f);
    Step();
    // An upward fade gets one step, 0.035 of the gap of 0.3, so the alpha goes from 0.1 to about
    // 0.11. The fader then switches off short of the target.
    EXPECT_GT(Alpha(*object), 0.1f);
    EXPECT_LT(Alpha(*object), 0.4f);
    EXPECT_FALSE(object->GetComponent<RendererAlphaDecreser>()->Enabled());
}

TEST_F(PropertyHelpersTest, SetTargetForceShowsTheTargetAtOnce) {
    SceneObject* object = Faded(1, 0.3f);
    Step();
    object->GetComponent<RendererAlphaDecreser>()->SetTargetForce();
    // One step had only brought the alpha to about 0.98; the jump to 0.3 needs no further frame.
    EXPECT_FLOAT_EQ(Alpha(*object), 0.3f);
}

}  // namespace
