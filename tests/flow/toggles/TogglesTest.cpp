/*
 * Checks the components that switch objects, components or pictures according to the run's state,
 * the platform or the language. The first test sends run messages over the bus and looks at the
 * objects right after each call, without running a frame. The other two make a headless engine on
 * the game's assets. There the platform toggles act when the first frame runs, while the language
 * toggle acts as soon as its object is switched on.
 */
#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiImage.h"
#include "flow/toggles/Toggles.h"
#include "game/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Bus = BroadcastEvent::BroadcastEventManager;

TEST(TogglesTest, GameStateAndDeathTogglesFollowTheRunAlsoWhileHidden) {
    World world;
    RegisterToggleTypes();
    SceneObject* inRun = SceneObject::Create("InRun");
    // With this flag off the object is shown during a run and hidden in the menu.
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
    // This second death hides the object again, and the run then ends with no resurrection in
    // between, so nothing may bring it back.
    Bus::Instance().Call(StartDeadProcessEventArg());
    Bus::Instance().Call(EndGameEventArgs());
    EXPECT_FALSE(inRun->ActiveSelf());
    EXPECT_FALSE(aliveOnly->ActiveSelf()) << "stays hidden when the run ends without one";
    // The object is inactive when this message is sent. If it stopped listening on being hidden,
    // no later run could show it again.
    Bus::Instance().Call(StartGameEventArgs());
    EXPECT_TRUE(inRun->ActiveSelf()) << "a hidden object still hears the next start";
    world.Quit();
}

TEST(TogglesTest, PlatformTogglesSwitchTheirTargetsOnceAndOnlyOnTheirOwnPlatform) {
    std::unique_ptr<Engine> engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(Tests::Root() / "assets", {}, 0));
    struct Case {
        Social::SocialPlatform platform;
        bool switches;
    };
    // The headless engine runs as GameServices, so toggles set for that platform act and those set
    // for Editor leave their targets alone.
    for (const Case& c :
         {Case{Social::SocialPlatform::GameServices, true}, Case{Social::SocialPlatform::Editor, false}}) {
        SCOPED_TRACE(Social::ToString(c.platform));
        SceneObject* target = SceneObject::Create("Target");
        // Any component would do here; it only serves as something whose enabled state can be
        // switched.
        Component* component = target->AddComponent<OnStartDeadDisabler>();
        SceneObject* holder = SceneObject::Create("Toggles");
        auto* objects = holder->AddComponent<EnableObjectBySocialPlatform>();
        // A false value means that the toggle switches its targets off on the matching platform.
        // Hence both targets are expected to be on exactly when the case does not switch.
        objects->m_enable = false;
        objects->m_forPlatform = c.platform;
        objects->m_objects = {target};
        auto* components = holder->AddComponent<EnableComponentBySocialPlatform>();
        components->m_enable = false;
        components->m_forPlatform = c.platform;
        components->m_components = {component};
        engine->RunFrame(1.0 / 50, false);
        EXPECT_EQ(target->ActiveSelf(), !c.switches);
        EXPECT_EQ(component->Enabled(), !c.switches);
        // Both targets are put back on by hand, so a toggle that acted again in the second frame
        // would be caught switching them off.
        target->SetActive(true);
        component->SetEnabled(true);
        engine->RunFrame(1.0 / 50, false);
        EXPECT_TRUE(target->ActiveSelf()) << "only before the first frame";
        EXPECT_TRUE(component->Enabled());
    }
}

TEST(TogglesTest, TheLanguageToggleShowsItsOwnPictureOnlyForItsLanguages) {
    std::unique_ptr<Engine> engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(Tests::Root() / "assets"));
    auto* own = Resources::Load<Texture>("Textures/UI/Tasks/Gates");
    auto* first = Resources::Load<Texture>("Textures/UI/Tasks/Health");
    ASSERT_TRUE(own && first);
    struct Case {
        std::vector<Language> languages;
        Texture* shown;
    };
    // Without a text manager the language is English.
    for (const Case& c : {Case{{Language::English}, own}, Case{{Language::ChineseSimplified}, first}}) {
        SceneObject* object = SceneObject::Create("Logo");
        // Kept off while the fields are filled in, because the toggle decides on its picture when
        // the object is switched on.
        object->SetActive(false);
        auto* image = object->AddComponent<UiImage>();
        // The image starts with the other picture, so finding it still there means that the toggle
        // left it alone, as it must for a language that is not on its list.
        image->texture = first;
        auto* toggle = object->AddComponent<EnableComponentByLanguage>();
        toggle->m_targetImage = image;
        toggle->m_spritePath = "Textures/UI/Tasks/Gates";
        toggle->m_forLanguages = c.languages;
        object->SetActive(true);
        EXPECT_EQ(image->texture.Get(), c.shown);
    }
}

}  // namespace
