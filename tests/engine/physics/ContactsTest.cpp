#include "PhysicsFixture.h"

namespace {

using ContactsTest = PhysicsFixture;

TEST_F(ContactsTest, EnterAndExitFollowTheStepsInWhichBoxesStartAndStopTouching) {
    BoxCollider* detector = Box("Detector", Vec3(-2, 0, 0), Vec3(1, 1, 4), Math::Identity(), true);
    BoxCollider* wall = Box("Wall", Vec3(0, 0, 0), Vec3(0.2f, 2, 2), Math::Euler(0, 30, 0));
    Listen(detector->Owner());
    Listen(wall->Owner());
    std::vector<std::string> seen;
    for (int step = 0; step < 8; ++step) {
        detector->Owner().SetPosition(Vec3(-2.0f + 0.5f * step, 0, 0));
        Step();
        for (const std::string& entry : TakeLog()) seen.push_back(std::to_string(step) + ":" + entry);
    }
    // The turned wall reaches 0.1 cos 30 + sin 30 = 0.587 each way along x: the detector first touches it at
    // x = -1 (step 2), still touches it at x = 1 and has left it at x = 1.5 (step 7).
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2:Detector+Wall", "2:Wall+Detector", "7:Detector-Wall", "7:Wall-Detector"}));
}

TEST_F(ContactsTest, TurnedAndScaledBoxesFifteenThousandthsApartDoNotTouch) {
    // Figure cubes: 0.85 units under a 0.2 scale make 0.17; two turned so that only their edges can meet.
    SceneObject* figure = SceneObject::Create("Figure");
    figure->SetLocalScale(Vec3(0.2f));
    figure->SetLocalRotation(Math::Euler(0, 45, 0));
    figure->AddComponent<Rigidbody>()->SetIsKinematic(true);
    BoxCollider* cube = Box("Cube", Vec3(0), Vec3(0.85f), Math::Identity(), true, figure);
    Listen(*figure);
    SceneObject* gate = SceneObject::Create("Gate");
    gate->SetLocalRotation(Math::Euler(0, 0, 45));
    BoxCollider* wall = Box("Wall", Vec3(0), Vec3(0.17f), Math::Identity(), false, gate);
    float touching = 0.17f * std::sqrt(2.0f);
    gate->SetPosition(Vec3(touching + 0.015f, 0, 0));
    Step();
    EXPECT_TRUE(TakeLog().empty());
    gate->SetPosition(Vec3(touching - 0.005f, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Figure+Wall"}));
    EXPECT_TRUE(cube->InPhysicsWorld() && wall->InPhysicsWorld());
}

TEST_F(ContactsTest, PairsNeedATriggerAndInteractingLayers) {
    Physics::SetLayerName(8, "GateCornerClicker");
    int clicker = Physics::NameToLayer("GateCornerClicker");
    ASSERT_EQ(clicker, 8);
    EXPECT_EQ(Physics::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics::NameToLayer("Nothing"), -1);
    Physics::IgnoreLayerCollision(0, clicker);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(clicker, 0));
    struct Row {
        bool triggerA, triggerB;
        int layerA, layerB;
        bool touches;
    };
    const Row rows[] = {
        {false, false, 0, 0, false},
        {true, false, 0, 0, true},
        {true, true, 0, 0, true},
        {true, true, 0, clicker, false},
        {true, true, clicker, clicker, true},
        {false, true, 3, 0, true},
    };
    for (const Row& row : rows) {
        BoxCollider* a = Box("A", Vec3(0), Vec3(1), Math::Identity(), row.triggerA);
        BoxCollider* b = Box("B", Vec3(0.9f, 0, 0), Vec3(1), Math::Identity(), row.triggerB);
        a->Owner().SetLayer(row.layerA);
        b->Owner().SetLayer(row.layerB);
        Listen(a->Owner());
        Step();
        EXPECT_EQ(TakeLog().size(), row.touches ? 1u : 0u)
            << row.triggerA << row.triggerB << " layers " << row.layerA << "," << row.layerB;
        SceneObject::DestroyNow(&a->Owner());
        SceneObject::DestroyNow(&b->Owner());
    }
}

TEST_F(ContactsTest, ChangesToStillBoxesEndAndRestartTheirContacts) {
    SceneObject* holder = SceneObject::Create("Holder");
    BoxCollider* a = Box("A", Vec3(0), Vec3(1), Math::Identity(), true, holder);
    BoxCollider* b = Box("B", Vec3(0.9f, 0, 0), Vec3(1), Math::Identity(), false, holder);
    Listen(a->Owner());
    Listen(*holder);
    struct Change {
        const char* name;
        std::function<void()> make, undo;
        std::vector<std::string> exits;
    };
    const Change changes[] = {
        {"layers ignored",
         [] { Physics::IgnoreLayerCollision(0, 4); },
         [] { Physics::IgnoreLayerCollision(0, 4, false); },
         {"A-B"}},
        {"no trigger left", [a] { a->isTrigger = false; }, [a] { a->isTrigger = true; }, {"A-B"}},
        {"one compound",
         [holder] { holder->AddComponent<Rigidbody>(); },
         [holder] { SceneObject::DestroyNow(holder->GetComponent<Rigidbody>()); },
         {"Holder-B", "Holder-A"}},  // reports go to the owner each collider has when they go out
    };
    b->Owner().SetLayer(4);
    Step();
    ASSERT_EQ(TakeLog(), (std::vector<std::string>{"A+B"}));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        Step();
        EXPECT_EQ(TakeLog(), change.exits);
        change.undo();
        Step();
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A+B"}));
    }
}

TEST_F(ContactsTest, LeavingThePhysicsWorldDropsPairsWithoutExit) {
    struct Way {
        const char* name;
        std::function<void(BoxCollider&)> leave, back;
    };
    const Way ways[] = {
        {"collider disabled", [](BoxCollider& c) { c.SetEnabled(false); }, [](BoxCollider& c) { c.SetEnabled(true); }},
        {"object deactivated", [](BoxCollider& c) { c.Owner().SetActive(false); },
         [](BoxCollider& c) { c.Owner().SetActive(true); }},
        {"object destroyed", [](BoxCollider& c) { SceneObject::DestroyNow(&c.Owner()); }, nullptr},
        {"collider destroyed", [](BoxCollider& c) { SceneObject::DestroyNow(&c); }, nullptr},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        BoxCollider* detector = Box("Detector", Vec3(0), Vec3(1), Math::Identity(), true);
        BoxCollider* section = Box("Section", Vec3(0.5f, 0, 0), Vec3(1), Math::Identity(), true);
        Listen(detector->Owner());
        Step();
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Detector+Section"}));
        way.leave(*section);
        EXPECT_EQ(engine.physics().ContactCount(), 0u);
        Step();
        Step();
        EXPECT_TRUE(TakeLog().empty());
        if (way.back) {
            way.back(*section);
            Step();
            EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Detector+Section"}));
            SceneObject::DestroyNow(&section->Owner());
        }
        SceneObject::DestroyNow(&detector->Owner());
    }
}

TEST_F(ContactsTest, ACompoundReportsToTheObjectThatOwnsTheBody) {
    SceneObject* figure = SceneObject::Create("Figure");
    figure->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Listen(*figure);
    BoxCollider* left = Box("Left", Vec3(0, 0, -0.3f), Vec3(0.5f), Math::Identity(), true, figure);
    Box("Right", Vec3(0, 0, 0.3f), Vec3(0.5f), Math::Identity(), true, figure);  // touches Left: same compound
    Listen(left->Owner());
    Box("Wall", Vec3(0.4f, 0, 0), Vec3(0.4f, 1, 2));
    Step();
    // One report per collider pair, all heard by the figure; the two boxes of the figure never pair.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Figure+Wall", "Figure+Wall"}));
    EXPECT_EQ(left->AttachedRigidbody(), figure->GetComponent<Rigidbody>());
    figure->SetPosition(Vec3(-2, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Figure-Wall", "Figure-Wall"}));
}

TEST_F(ContactsTest, HooksMayDestroyAndMoveObjectsWhileReportsGoOut) {
    BoxCollider* detector = Box("Detector", Vec3(0), Vec3(1), Math::Identity(), true);
    BoxCollider* near = Box("Near", Vec3(0.8f, 0, 0), Vec3(1));
    BoxCollider* far = Box("Far", Vec3(-0.8f, 0, 0), Vec3(1));
    Listen(near->Owner());
    Listen(far->Owner());
    ContactLog* listener = Listen(detector->Owner());
    SceneObject* farObject = &far->Owner();
    listener->onEnter = [&](Collider& other) {
        if (&other != near) return;
        SceneObject::DestroyNow(farObject);
        other.Owner().SetPosition(Vec3(10, 0, 0));
    };
    Step();
    // Reports go out in the order the colliders entered the physics world; the far box died before its turn.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Detector+Near", "Near+Detector"}));
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Detector-Near", "Near-Detector"}));
}

}  // namespace
