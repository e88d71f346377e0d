/*
 * Runs an engine without graphics or sound over the test fixtures and checks how one scene
 * replaces another. The tests make roots in code, load a scene at once or over several frames,
 * then see which roots survived through Ref handles that turn false once their object is gone.
 * Finished loads are announced through sceneLoaded, whose handlers record what they saw. A load
 * that fails must leave the running scene as it was.
 */
#include "engine/Engine.h"
#include "engine/assets/SceneManager.h"

#include "AssetTestTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace assets_test;

/// Looks for another root of its scene when it is created.
class Seeker : public Component {
public:
    static void Describe(Type<Seeker>& type) { type.Base<Component>().Field("m_seek", &Seeker::m_seek); }
    // Looks just once, at creation, so found stays false unless the wanted root was built before
    // this hook ran.
    void OnCreate() override { found = World::Get().FindObject(m_seek) != nullptr; }
    std::string m_seek;
    bool found = false;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // The component types have to be known before a scene file that names them, such as one
        // using Test.Seeker, is read.
        RegisterTypes();
        TypeRegistry::Register<Seeker>("Test.Seeker");
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Fixtures();
        engine = std::make_unique<Engine>(options);
    }
    void Frame() { engine->RunFrame(1.0 / 60); }
    SceneManager& scenes() { return engine->scenes(); }
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneManagerTest, LoadReplacesEveryRootButThePersistentOnes) {
    Ref<SceneObject> old = SceneObject::Create("Old");
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->MarkPersistent();
    std::vector<std::string> loaded;
    scenes().sceneLoaded.Add(this, [&loaded](Scene& scene) { loaded.push_back(scene.Name()); });

    // Asked for in lower case, yet the scene calls itself Menu: Name() does not echo the argument.
    Scene* menu = scenes().LoadScene("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&scenes().ActiveScene(), menu);
    EXPECT_EQ(menu->Name(), "Menu");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // Signal, Camera and Title make up the three, so the persistent Kept is not counted among the
    // new scene's roots.
    ASSERT_EQ(menu->RootCount(), 3u);
    SceneObject* signal = menu->FindRoot("Signal");
    ASSERT_NE(signal, nullptr);
    EXPECT_FALSE(signal->IsTemplate());
    EXPECT_EQ(signal->GetComponent<Beacon>()->m_target.Get(), menu->FindRoot("Camera"));  // /Camera
    EXPECT_EQ(signal->GetComponent<Beacon>()->m_lamp.Get(), signal->Find("Lamp")->GetComponent<Lamp>());
    EXPECT_EQ(menu->FindRoot("Title")->GetComponent<Lamp>()->created, 1);

    // Held through a Ref because the next load destroys the object, which a plain pointer could
    // not show.
    Ref<SceneObject> title = menu->FindRoot("Title");
    ASSERT_NE(scenes().LoadScene("Empty"), nullptr);
    EXPECT_FALSE(title);
    EXPECT_EQ(scenes().ActiveScene().RootCount(), 0u);
    EXPECT_EQ(engine->world().LoadedScenes().size(), 1u);
    EXPECT_TRUE(kept);
}

TEST_F(SceneManagerTest, AsyncLoadProgressesOverFramesAndWaitsAtNineTenthsUntilAllowed) {
    Ref<SceneObject> old = SceneObject::Create("Old");
    // -1 stands for not notified yet; 0 would mean notified before the creation hook had run.
    int createdWhenNotified = -1;
    scenes().sceneLoaded.Add(this, [&createdWhenNotified](Scene& scene) {
        createdWhenNotified = scene.FindRoot("Gate")->GetComponent<Lamp>()->created;
    });
    std::shared_ptr<SceneLoad> load = scenes().LoadSceneAsync("Game", false);
    ASSERT_NE(load, nullptr);
    std::vector<float> progress;
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        progress.push_back(load->progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // At least two frames must end strictly between 0 and 0.9, so a load done in one go fails
    // here.
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 0.9f; }), 1);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->done());
    EXPECT_TRUE(old);  // the old scene runs on while the new one waits
    EXPECT_EQ(createdWhenNotified, -1);

    load->allowActivation = true;
    Frame();
    EXPECT_TRUE(load->done());
    EXPECT_FALSE(load->failed());
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_EQ(createdWhenNotified, 1);  // creation hooks ran before the notification
    EXPECT_FALSE(old);
    Scene& game = scenes().ActiveScene();
    EXPECT_EQ(game.Name(), "Game");
    EXPECT_EQ(game.FindRoot("Figure")->GetComponent<Beacon>()->m_lamp.Get(),
              game.FindRoot("Gate")->GetComponent<Lamp>());
    EXPECT_TRUE(game.FindRoot("Track")->GetComponent<Seeker>()->found);  // a later root was already there
}

TEST_F(SceneManagerTest, MissingOrBrokenScenesLeaveTheLoadedOneRunning) {
    TempContent content;
    content.Write("Scenes/Broken.yaml", "- name: A\n  components: {Test.Nothing: {}}\n");
    Resources::SetRoot(content.root());
    Ref<SceneObject> old = SceneObject::Create("Old");
    LogCapture log(LogType::Error);
    EXPECT_EQ(scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    // The file exists, so a load object is handed out and carries the failure; a name without a
    // file gives null straight away.
    std::shared_ptr<SceneLoad> broken = scenes().LoadSceneAsync("Broken");
    ASSERT_NE(broken, nullptr);
    for (int frame = 0; frame < 4 && !broken->done(); ++frame) Frame();
    // done() is true for a failed load as well, so success can only be told by asking failed()
    // too.
    EXPECT_TRUE(broken->done());
    EXPECT_TRUE(broken->failed());
    EXPECT_TRUE(old);
    EXPECT_TRUE(log.Contains("Scenes/Broken.yaml:2"));
    EXPECT_EQ(engine->world().TemplateScene().RootCount(), 0u);
}

}  // namespace
