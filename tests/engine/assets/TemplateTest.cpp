/*
 * Loads object templates from YAML files and checks the objects they become: their values, the
 * references between them, templates built on other templates, error reports and live copies.
 * Loading a path again must give the same object, so references across files are compared by
 * address. The fixture's World holds the loaded templates, and Resources finds them below a root
 * folder. Tests with faulty input point that root at a temporary folder and read the errors from a
 * captured log.
 */
#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"

#include "AssetTestTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace assets_test;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        Resources::SetRoot(Fixtures());
    }
    // Runs while world still exists, since fixture members are destroyed after TearDown. One test
    // alters a loaded template by invoking its event, so nothing loaded may carry over into the
    // next test.
    void TearDown() override { Resources::Clear(); }
    // Callers get a reference, so a failed load cannot be passed on as null; it throws, and
    // GoogleTest reports the exception as a failure of the running test.
    SceneObject& Load(const char* path) {
        SceneObject* object = Resources::Load<SceneObject>(path);
        if (!object) throw std::runtime_error(std::string("could not load ") + path);
        return *object;
    }
    World world;
};

TEST_F(TemplateTest, TemplateHoldsItsAuthoredValuesAndCodeDefaults) {
    SceneObject& beacon = Load("Prefabs/Beacon");
    EXPECT_EQ(beacon.Name(), "Beacon");
    EXPECT_EQ(beacon.tag(), "Signal");
    EXPECT_EQ(beacon.layer(), 3);
    EXPECT_TRUE(Math::Approximately(beacon.LocalPosition(), Vec3(1, 2, 3)));
    EXPECT_TRUE(Math::Approximately(beacon.LocalEulerAngles(), Vec3(0, 90, 0)));
    auto* settings = beacon.GetComponent<Beacon>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_blinks, 5);
    EXPECT_FLOAT_EQ(settings->m_period, 0.4f);  // left out: the code's default
    SceneObject* lamp = beacon.Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(Math::Approximately(lamp->LocalPosition(), Vec3(0, 1, 0)));
    EXPECT_NE(lamp->Find("Bulb"), nullptr);  // the rest of the Lamp template came along
    EXPECT_FLOAT_EQ(lamp->GetComponent<Lamp>()->m_brightness, 0.5f);
    EXPECT_FALSE(beacon.Find("Chime")->ActiveSelf());
    // Templates are never live: no hook ran on any of them.
    EXPECT_EQ(lamp->GetComponent<Lamp>()->created + beacon.Find("Chime")->GetComponent<Lamp>()->enabled, 0);
    EXPECT_TRUE(lamp->IsTemplate());
}

TEST_F(TemplateTest, ReferencesResolveFromTheObjectTheFileRootAndResourcePaths) {
    SceneObject& beacon = Load("Prefabs/Beacon");
    auto* settings = beacon.GetComponent<Beacon>();
    SceneObject* lamp = beacon.Find("Lamp");
    SceneObject* chime = beacon.Find("Chime");
    EXPECT_EQ(settings->m_lamp.Get(), lamp->GetComponent<Lamp>());
    EXPECT_EQ(settings->m_home.Get(), &beacon);
    // Compares addresses: the second load must yield the very object that the reference holds, not
    // another one with equal values.
    EXPECT_EQ(settings->m_spawn.Get(), &Load("Prefabs/Props/Lamp"));
    EXPECT_EQ(settings->m_palette.Get(), Resources::Load<Palette>("Configs/Palette"));
    ASSERT_EQ(settings->m_spares.size(), 2u);
    EXPECT_EQ(settings->m_spares[1].Get(), chime->GetComponent<Lamp>());
    auto* clapper = chime->Find("Clapper")->GetComponent<Beacon>();
    // From Clapper one step up is Chime and two are Beacon, so ../../Lamp is Beacon's own Lamp.
    // The leading slash in the next path starts at the root of the file instead.
    EXPECT_EQ(clapper->m_lamp.Get(), lamp->GetComponent<Lamp>());  // ../../Lamp
    EXPECT_EQ(clapper->m_target.Get(), chime);                     // /Chime

    settings->m_onDone.Invoke();  // ./Chime.Toggle, ./Lamp.Dim(2)
    EXPECT_TRUE(chime->GetComponent<Lamp>()->on);
    // Dim(2) takes 2 from the authored 0.5 and leaves -1.5, which shows that the argument written
    // in the file reached the method and that nothing stops at zero.
    EXPECT_FLOAT_EQ(lamp->GetComponent<Lamp>()->m_brightness, -1.5f);
}

TEST_F(TemplateTest, TemplateBuiltOnAnotherOverridesAndAddsButKeepsTheRest) {
    SceneObject& big = Load("Prefabs/BigBeacon");
    EXPECT_EQ(big.Name(), "BigBeacon");
    EXPECT_EQ(big.tag(), "Signal");
    EXPECT_TRUE(Math::Approximately(big.LocalScale(), Vec3(2)));
    // The position is the one checked on Beacon above; changing the scale must not reset the rest
    // of the transform.
    EXPECT_TRUE(Math::Approximately(big.LocalPosition(), Vec3(1, 2, 3)));
    auto* settings = big.GetComponent<Beacon>();
    EXPECT_EQ(settings->m_blinks, 9);
    ASSERT_NE(big.GetComponent<Lamp>(), nullptr);
    EXPECT_FLOAT_EQ(big.GetComponent<Lamp>()->m_brightness, 3);
    // A changed child keeps its place and an added one goes to the end: Lamp stays at 0 and Flag
    // comes in at 2.
    ASSERT_EQ(big.ChildCount(), 3u);
    EXPECT_EQ(big.Child(0)->Name(), "Lamp");
    EXPECT_EQ(big.Child(2)->Name(), "Flag");
    EXPECT_TRUE(Math::Approximately(big.Child(0)->LocalPosition(), Vec3(0, 4, 0)));
    std::vector<Lamp*> flagLamps;
    big.Child(2)->GetComponents(flagLamps);
    // Flag carries two components of the same type, so they are fetched as a list; the second one
    // must keep its own brightness.
    ASSERT_EQ(flagLamps.size(), 2u);
    EXPECT_FLOAT_EQ(flagLamps[1]->m_brightness, 7);
    // The base's references now point into this template, not into the base.
    EXPECT_EQ(settings->m_lamp.Get(), big.Child(0)->GetComponent<Lamp>());
    EXPECT_EQ(settings->m_home.Get(), &big);
    // Call 0 is the Toggle on Chime. Targets of event calls need redirecting just like reference
    // fields, or this template would switch the base's Chime.
    EXPECT_EQ(settings->m_onDone.m_calls[0].target.Get(), big.Find("Chime")->GetComponent<Lamp>());
    // The base itself is untouched.
    EXPECT_EQ(Load("Prefabs/Beacon").GetComponent<Beacon>()->m_blinks, 5);
}

TEST_F(TemplateTest, EveryProblemOfAFileIsReportedWithItsLine) {
    TempContent content;
    content.Write("Broken.yaml",
                  "name: Broken\n"
                  "colour: red\n"  // 2: no such key
                  "components:\n"
                  "  Test.Lantern: {}\n"  // 4: no such type
                  "  Test.Beacon:\n"
                  "    m_blink: 5\n"                   // 6: no such field
                  "    m_period: slow\n"               // 7: not a number
                  "    m_lamp: ./Missing\n"            // 8: no such object
                  "    m_onDone: [./Child.Explode]\n"  // 9: no such method
                  "    m_target: Lamp\n"               // 10: a child written without ./
                  "children:\n"
                  "  - name: Child\n"
                  "    components: {Test.Lamp: {}}\n"
                  "  - components: {}\n"                         // 14: no name
                  "  - {name: Copy, from: Prefabs/Nothing}\n");  // 15: no such template
    content.Write("Whole.yaml", "components: {Test.Lamp: {m_brightness: 2}}\n");
    Resources::SetRoot(content.root());
    LogCapture log(LogType::Error);
    EXPECT_EQ(Resources::Load<SceneObject>("Broken"), nullptr);
    // All nine problems share a single log entry, so the loop below searches just that one.
    ASSERT_EQ(log.lines.size(), 1u);
    // The closing colon keeps a number from matching the start of a longer one, as 1 would match
    // 10, 14 and 15.
    for (int line : {2, 4, 6, 7, 8, 9, 10, 14, 15})
        EXPECT_NE(log.lines[0].find("Broken.yaml:" + std::to_string(line) + ":"), std::string::npos) << line;
    EXPECT_NE(log.lines[0].find("Test.Lantern"), std::string::npos);
    EXPECT_NE(log.lines[0].find("(a child is written ./Lamp)"), std::string::npos);
    // Nothing of the broken file is left behind; a good file still loads.
    EXPECT_EQ(world.TemplateScene().RootCount(), 0u);
    EXPECT_NE(Resources::Load<SceneObject>("Whole"), nullptr);
}

TEST_F(TemplateTest, TemplatesThatBuildOnEachOtherAreAnError) {
    TempContent content;
    // Loading A needs B, which needs A again; without a check for this the loading would never
    // end.
    content.Write("A.yaml", "from: B\n");
    content.Write("B.yaml", "from: A\n");
    // A reference only needs an object to point at, while from needs the contents of the other
    // template first, so only from can run in a circle.
    content.Write("Self.yaml", "components: {Test.Beacon: {m_spawn: Self}}\n");  // referring to itself is fine
    Resources::SetRoot(content.root());
    LogCapture log(LogType::Error);
    EXPECT_EQ(Resources::Load<SceneObject>("A"), nullptr);
    EXPECT_TRUE(log.Contains("builds on itself"));
    SceneObject* self = Resources::Load<SceneObject>("Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetComponent<Beacon>()->m_spawn.Get(), self);
}

TEST_F(TemplateTest, InstanceReferencesPointIntoTheCopyAndOutsideOnesStay) {
    SceneObject& original = Load("Prefabs/Beacon");
    SceneObject* copy = SceneObject::Instantiate(original);
    ASSERT_NE(copy, &original);
    EXPECT_FALSE(copy->IsTemplate());
    auto* settings = copy->GetComponent<Beacon>();
    EXPECT_EQ(settings->m_lamp.Get(), copy->Find("Lamp")->GetComponent<Lamp>());
    EXPECT_EQ(settings->m_home.Get(), copy);
    EXPECT_EQ(copy->Find("Chime/Clapper")->GetComponent<Beacon>()->m_target.Get(), copy->Find("Chime"));
    EXPECT_EQ(settings->m_spawn.Get(), &Load("Prefabs/Props/Lamp"));  // outside the copy: unchanged
    EXPECT_EQ(settings->m_palette.Get(), Resources::Load<Palette>("Configs/Palette"));
    // The copy is live; the template still never ran a hook.
    EXPECT_EQ(copy->Find("Lamp")->GetComponent<Lamp>()->created, 1);
    EXPECT_EQ(original.Find("Lamp")->GetComponent<Lamp>()->created, 0);
    // Invoked on the copy, the event must switch the copy's Chime and leave the template's off, so
    // its targets were redirected as well.
    settings->m_onDone.Invoke();
    EXPECT_TRUE(copy->Find("Chime")->GetComponent<Lamp>()->on);
    EXPECT_FALSE(original.Find("Chime")->GetComponent<Lamp>()->on);

    // A copy of a template that builds on another must show the merged result, 9 blinks and Lamp
    // at height 4, with references that lead into the copy.
    SceneObject* big = SceneObject::Instantiate(Load("Prefabs/BigBeacon"));
    EXPECT_EQ(big->GetComponent<Beacon>()->m_blinks, 9);
    EXPECT_TRUE(Math::Approximately(big->Find("Lamp")->LocalPosition(), Vec3(0, 4, 0)));
    EXPECT_EQ(big->GetComponent<Beacon>()->m_lamp.Get(), big->Find("Lamp")->GetComponent<Lamp>());
}

}  // namespace
