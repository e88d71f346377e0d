#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/debug/GameDebugMenu.h"

#include <gtest/gtest.h>

namespace {

using namespace DebugItems;

TEST(DebugMenuTest, ItemsWithNothingToActOnDoNothing) {
    World world;
    SceneObject* holder = SceneObject::Create("Debug");
    // No run, no profile, no ad manager: the score, plastic, auto-player and ad items find nothing to act on.
    EXPECT_NO_THROW(holder->AddComponent<AddScore>()->Add(100));
    EXPECT_NO_THROW(holder->AddComponent<AddPlastic>()->Add(500));
    EXPECT_NO_THROW(holder->AddComponent<SwitchAutoPlayer>()->Switch());
    for (auto kind : {PlayAd::AdsImplementationType::Number, PlayAd::AdsImplementationType::Pexoma}) {
        auto* ad = holder->AddComponent<PlayAd>();
        ad->m_adImplementationType = kind;
        EXPECT_EQ(ad->GetAd(), nullptr);
        EXPECT_NO_THROW(ad->OnClick());
        EXPECT_NO_THROW(ad->OnClickLoad());
        EXPECT_NO_THROW(ad->OnClickCancel());
        EXPECT_NO_THROW(ad->OnClickOnShow());
    }
    // A sub-menu switch without entries changes nothing.
    auto* lonely = SceneObject::Create("Lonely")->AddComponent<SwitchSubPanel>();
    EXPECT_NO_THROW(lonely->Switch());
    EXPECT_TRUE(lonely->Owner().ActiveSelf());
    world.Quit();
}

}  // namespace
