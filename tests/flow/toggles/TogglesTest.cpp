#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/toggles/Toggles.h"

#include <gtest/gtest.h>

namespace {

using Bus = BroadcastEvent::BroadcastEventManager;

TEST(TogglesTest, GameStateAndDeathTogglesFollowTheRunAlsoWhileHidden) {
    World world;
    RegisterToggleTypes();
    SceneObject* inRun = SceneObject::Create("InRun");
    inRun->AddComponent<EnableDisableByGameState>()->m_activeInMainMenu = false;
    SceneObject* inMenu = SceneObject::Create("InMenu");
    auto* menuToggle = inMenu->AddComponent<EnableDisableByGameState>();
    SceneObject* aliveOnly = SceneObject::Create("AliveOnly");
    aliveOnly->AddComponent<OnStartDeadDisabler>();
    (void)menuToggle;

    Bus::Instance().Call(StartGameEventArgs());
    EXPECT_TRUE(inRun->ActiveSelf());
    Bus::Instance().Call(StartDeadProcessEventArg());
    EXPECT_FALSE(aliveOnly->ActiveSelf());
    Bus::Instance().Call(ResurectEventArg());
    EXPECT_TRUE(aliveOnly->ActiveSelf()) << "back after a resurrection";
    Bus::Instance().Call(StartDeadProcessEventArg());
    Bus::Instance().Call(EndGameEventArgs());
    EXPECT_FALSE(inRun->ActiveSelf());
    EXPECT_FALSE(aliveOnly->ActiveSelf()) << "stays hidden when the run ends without one";
    Bus::Instance().Call(StartGameEventArgs());
    EXPECT_TRUE(inRun->ActiveSelf()) << "a hidden object still hears the next start";
    world.Quit();
}

}  // namespace
