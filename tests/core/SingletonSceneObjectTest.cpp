/*
 * Exercises the life of a singleton component: made on first request, freed, destroyed through its
 * owner and duplicated. CountingManager records its Init and DeInit calls in a static Counts,
 * which the fixture zeroes before each test, so the assertions can tell how often each hook ran.
 * Component types and the resource root are set before an instance is requested, and the World
 * quits before the resources are cleared.
 */
#include "core/SingletonSceneObject.h"

#include "TestPaths.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Tests {

struct Counts {
    int inits = 0;
    int deinits = 0;
    bool sawSelfInInit = false;
};

class CountingManager : public SingletonSceneObject<CountingManager> {
public:
    static void Describe(Type<CountingManager>& type) {
        type.Base<Component>().Field("m_label", &CountingManager::m_label);
    }
    // Static, so the numbers outlive the instance and can be read after it is destroyed.
    static inline Counts counts;
    std::string m_label;

protected:
    void Init() override {
        SingletonSceneObject::Init();
        ++counts.inits;
        // Shows that Instance() already resolves to this object while the derived Init is still
        // running.
        counts.sawSelfInInit = &Instance() == this;
    }
    void DeInit() override {
        ++counts.deinits;
        SingletonSceneObject::DeInit();
    }
};

class QuietMenu : public DebugMenu<QuietMenu> {
public:
    static void Describe(Type<QuietMenu>& type) { type.Base<DebugMenu<QuietMenu>>(); }
};

}  // namespace Tests

namespace {

using Tests::CountingManager;

class SingletonSceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Register<CountingManager>("Tests.CountingManager");
        TypeRegistry::Register<Tests::QuietMenu>("Tests.QuietMenu");
        Resources::SetRoot(Tests::Root() / "tests/core/fixtures");
        CountingManager::counts = {};
    }
    void TearDown() override {
        world.Quit();
        Resources::Clear();
    }
    World world;
};

TEST_F(SingletonSceneObjectTest, InstanceMakesOneNamedPersistentObjectFromItsTemplate) {
    EXPECT_EQ(CountingManager::TryInstance(), nullptr);
    CountingManager& first = CountingManager::Instance();
    EXPECT_EQ(&CountingManager::Instance(), &first);
    EXPECT_EQ(first.Name(), "CountingManager");
    // Nothing here assigns m_label, so this text has to come from the asset under the fixtures
    // root.
    EXPECT_EQ(first.m_label, "from the template");
    EXPECT_EQ(first.Owner().scene(), &world.PersistentScene());
    EXPECT_EQ(CountingManager::counts.inits, 1);
    EXPECT_TRUE(CountingManager::counts.sawSelfInInit);
    EXPECT_EQ(CountingManager::GetPathToAsset(), "Prefabs/Scripts/Tests/CountingManager");
}

TEST_F(SingletonSceneObjectTest, FreeInstanceRunsDeInitOnceAndANewInstanceInitsAgain) {
    CountingManager::Instance();
    CountingManager::FreeInstance();
    // The second call finds no instance and must do nothing: deinits stays at 1.
    CountingManager::FreeInstance();
    EXPECT_EQ(CountingManager::counts.deinits, 1);
    EXPECT_EQ(CountingManager::TryInstance(), nullptr);
    CountingManager::Instance();
    EXPECT_EQ(CountingManager::counts.inits, 2);
}

TEST_F(SingletonSceneObjectTest, DestroyingTheObjectDirectlyRunsDeInitOnce) {
    SceneObject::DestroyNow(&CountingManager::Instance().Owner());
    EXPECT_EQ(CountingManager::counts.deinits, 1);
    EXPECT_EQ(CountingManager::TryInstance(), nullptr);
}

TEST_F(SingletonSceneObjectTest, ADuplicateDestroysItselfWithoutTouchingTheInstance) {
    CountingManager& first = CountingManager::Instance();
    SceneObject* copy = SceneObject::Instantiate(first.Owner());
    // The copy is already dead when Instantiate returns. With inits still 1 and deinits still 0,
    // neither override of CountingManager ran for it.
    EXPECT_FALSE(copy->Alive());
    EXPECT_EQ(CountingManager::TryInstance(), &first);
    EXPECT_EQ(CountingManager::counts.inits, 1);
    EXPECT_EQ(CountingManager::counts.deinits, 0);
}

TEST_F(SingletonSceneObjectTest, ADisabledDebugMenuIsRegisteredButInactive) {
    Tests::QuietMenu& menu = Tests::QuietMenu::Instance();
    EXPECT_FALSE(menu.Owner().ActiveSelf());
    EXPECT_EQ(Tests::QuietMenu::TryInstance(), &menu);
}

}  // namespace
