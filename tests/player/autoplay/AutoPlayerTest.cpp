#include "player/autoplay/AutoPlayer.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "level/LevelServices.h"
#include "level/gates/Gate.h"
#include "player/rotation/InnertiaRotator.h"

#include <gtest/gtest.h>

namespace {

/// A figure flown by hand: where it is, its figure and its rotator.
class HandPlayer final : public Level::LevelPlayer {
public:
    Vec3 Position() const override { return position; }
    float CurMoveSpeedXKoefficient() const override { return 1; }
    float TargetMoveSpeedX() const override { return 10; }
    int GatePassCountForCheckGate() const override { return 0; }
    int LastSwitchFormColumnLocationIndex() const override { return 0; }
    bool IsStopTimeInProcess() const override { return false; }
    Figure* Forma() const override { return figure; }
    TriggerDetecter* CreateDetecter() const override { return nullptr; }
    TriggerDetecter* DestroyDetecter() const override { return nullptr; }
    ::InnertiaRotator& InnertiaRotator() override { return rotator; }

    Vec3 position{0};
    Figure* figure = nullptr;
    ::InnertiaRotator rotator;
};

BoxCollider* AddBox(SceneObject& parent, const std::string& name, const Vec3& position, const Vec3& size) {
    SceneObject* box = SceneObject::Create(name, &parent);
    box->SetLocalPosition(position);
    auto* collider = box->AddComponent<BoxCollider>();
    collider->size = size;
    return collider;
}

class AutoPlayerTest : public ::testing::Test {
protected:
    AutoPlayerTest() {
        SceneObject* holder = SceneObject::Create("Player");
        SceneObject* figureObject = SceneObject::Create("Figure", holder);
        player.figure = figureObject->AddComponent<Figure>();
        player.rotator.SetPlatformTransform(figureObject);
        // A domino standing upright: two unit cubes, trigger boxes like the figure's own.
        for (float y : {0.0f, 1.0f}) AddBox(*figureObject, "Cube", {0, y, 0}, Vec3(1))->isTrigger = true;
        autoPlayer = holder->AddComponent<AutoPlayer>();
        autoPlayer->SetPlayer(&player);
    }

    /// A gate at x 5 whose hole is `hole` (z by y) from `low` (z, y), framed by four walls.
    Level::Gate* MakeGate(Vec2 hole, bool wallsOn = true, Vec2 low = {-0.5f, -0.5f}) {
        SceneObject* object = SceneObject::Create("Gate");
        object->SetPosition({5, 0, 0});
        auto* gate = object->AddComponent<Level::Gate>();
        float depth = 0.4f;
        float zMin = low.x, zMax = low.x + hole.x, yMin = low.y, yMax = low.y + hole.y;
        struct Wall {
            Vec3 center, size;
        };
        const Wall walls[] = {
            {{0, yMax + 2, 0}, {depth, 4, 10}},                           // above
            {{0, yMin - 2, 0}, {depth, 4, 10}},                           // below
            {{0, (yMin + yMax) / 2, zMin - 2}, {depth, yMax - yMin, 4}},  // one side
            {{0, (yMin + yMax) / 2, zMax + 2}, {depth, yMax - yMin, 4}},  // the other
        };
        for (const Wall& wall : walls) {
            BoxCollider* collider = AddBox(*object, "Piece", wall.center, wall.size);
            collider->Owner().SetTag(AutoPlayer::WallTag);
            collider->SetEnabled(wallsOn);
        }
        // The gate's own trigger and a piece that is no wall take no part.
        AddBox(*object, "Root", Vec3(0), {1, 10, 10})->isTrigger = true;
        return gate;
    }

    std::vector<Collider*> Walls(Level::Gate& gate) {
        std::vector<Collider*> colliders, walls;
        gate.Owner().GetComponentsInChildren(colliders);
        for (Collider* c : colliders)
            if (c->Owner().CompareTag(AutoPlayer::WallTag)) walls.push_back(c);
        return walls;
    }

    SceneObject& FigureObject() { return player.figure->Owner(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(0.02, false);
    }

    Engine engine{EngineOptions{.graphics = false, .audio = false}};
    HandPlayer player;
    AutoPlayer* autoPlayer = nullptr;
};

TEST_F(AutoPlayerTest, TheSweepMeetsOnlyWallsAndReachesBeyondTheGate) {
    Level::Gate* gate = MakeGate({1, 2});
    EXPECT_FALSE(AutoPlayer::CheckColliders(player, 7, false));  // upright through an upright hole
    FigureObject().SetRotation(Math::Euler(90, 0, 0));           // lying across: the side walls
    EXPECT_TRUE(AutoPlayer::CheckColliders(player, 7, false));
    EXPECT_FALSE(AutoPlayer::CheckColliders(player, 4, false));  // stops short of the gate
    // Boxes that are not triggers, or lie on another layer, are not swept.
    std::vector<BoxCollider*> boxes;
    FigureObject().GetComponentsInChildren(boxes);
    for (BoxCollider* box : boxes) box->Owner().SetLayer(3);
    EXPECT_FALSE(AutoPlayer::CheckColliders(player, 7, false));
    for (BoxCollider* box : boxes) {
        box->Owner().SetLayer(0);
        box->isTrigger = false;
    }
    EXPECT_FALSE(AutoPlayer::CheckColliders(player, 7, false));
    (void)gate;
}

TEST_F(AutoPlayerTest, TheSearchKeepsAPassingOrientationElseTakesTheFirstCandidateThatPasses) {
    MakeGate({2, 1});  // a hole lying across the track
    struct Case {
        Vec3 start, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {90, 0, 0}},     // upright: the first candidate that passes is a quarter turn about x
        {{0, 0, 90}, {0, 0, 90}},    // along the track it already passes, even though it is no base turn
        {{90, 90, 0}, {90, 90, 0}},  // across it already passes
    };
    for (const Case& c : cases) {
        FigureObject().SetRotation(Math::Euler(c.start));
        Quat found = AutoPlayer::FindTargetRotation(player.rotator, player, 7, {90, 0, 0}, true);
        EXPECT_LT(Math::Angle(found, Math::Euler(c.expected)), 0.01f)
            << c.start.x << "," << c.start.y << "," << c.start.z;
        EXPECT_LT(Math::Angle(FigureObject().Rotation(), Math::Euler(c.start)), 0.01f);  // left as it was
    }
    // Asked for a hit, an orientation that already hits is kept.
    FigureObject().SetRotation(Math::Identity());
    Quat hit = AutoPlayer::FindTargetRotation(player.rotator, player, 7, {90, 0, 0}, false);
    EXPECT_LT(Math::Angle(hit, Math::Identity()), 0.01f);
}

TEST_F(AutoPlayerTest, AFigureCaughtInMidTurnKeepsTheQuarterTurnNearestToIt) {
    // A roomy hole lying across: the domino passes tilted as well as lying.
    MakeGate({4, 1.8f}, true, {-2, -0.9f});
    for (float tilt : {86.0f, 80.0f}) {
        FigureObject().SetRotation(Math::Euler(tilt, 0, 0));
        ASSERT_FALSE(AutoPlayer::CheckColliders(player, 7, false)) << tilt;  // as it stands it would pass
        Quat found = AutoPlayer::FindTargetRotation(player.rotator, player, 7, {90, 0, 0}, true);
        EXPECT_LT(Math::Angle(found, Math::Euler(90, 0, 0)), 0.01f) << tilt;
    }
}

TEST_F(AutoPlayerTest, ACheckSwitchesTheWallsOnOnlyWhileItRunsAndSetsTheRotatorsTarget) {
    Level::Gate* gate = MakeGate({2, 1}, false);  // pieces still flying in: walls off
    player.position = {0, 0, 0};
    player.rotator.Tick(0.02f);  // the owner ticks it every frame: it rests on its own target
    autoPlayer->CheckThisGate(gate);
    EXPECT_FLOAT_EQ(autoPlayer->CheckDistance(), 7);
    Frames(5);
    for (Collider* wall : Walls(*gate)) EXPECT_FALSE(wall->Enabled());
    EXPECT_LT(Math::Angle(player.rotator.TargetAutoRotation(), Math::Euler(90, 0, 0)), 0.01f);
    EXPECT_TRUE(player.rotator.IsInputBlocked());
    // The rotator then turns the figure there and lets touches in again.
    for (int i = 0; i < 1000; ++i) player.rotator.Tick(0.02f);
    EXPECT_LT(Math::Angle(FigureObject().Rotation(), Math::Euler(90, 0, 0)), 0.01f);
    EXPECT_FALSE(player.rotator.IsInputBlocked());
}

TEST_F(AutoPlayerTest, AReleaseCheckStoppedHalfWayPutsTheWallsBack) {
    Level::Gate* gate = MakeGate({2, 1}, false);
    Walls(*gate)[1]->SetEnabled(true);  // one was on already and stays on
    std::vector<bool> results;
    RoutineHandle check = autoPlayer->StartRoutine(
        autoPlayer->CheckGatesForTargetRotOnly(gate, &player, [&](bool pass) { results.push_back(pass); }));
    Frames(3);  // no release yet: waits
    EXPECT_TRUE(check.Running());
    for (Collider* wall : Walls(*gate)) EXPECT_EQ(wall->Enabled(), wall == Walls(*gate)[1]);
    player.rotator.Tick(0.02f);  // a release works out its target: upright, which hits
    Frames(1);
    ASSERT_TRUE(check.Running());
    for (Collider* wall : Walls(*gate)) EXPECT_TRUE(wall->Enabled());  // on for the sweep
    autoPlayer->StopRoutine(check);
    for (Collider* wall : Walls(*gate)) EXPECT_EQ(wall->Enabled(), wall == Walls(*gate)[1]);
    EXPECT_TRUE(results.empty());

    // Run to the end, the answer comes and the walls are back too.
    autoPlayer->StartRoutine(
        autoPlayer->CheckGatesForTargetRotOnly(gate, &player, [&](bool pass) { results.push_back(pass); }));
    Frames(5);
    EXPECT_EQ(results, std::vector<bool>{false});
    for (Collider* wall : Walls(*gate)) EXPECT_EQ(wall->Enabled(), wall == Walls(*gate)[1]);
}

TEST_F(AutoPlayerTest, InADevelopmentRunItMissesThePlannedGatesOfEachFigureThenPassesAgain) {
    auto set = [this](const char* field, float value) {
        const FieldInfo* info = TypeOf<AutoPlayer>().FindField(field);
        ASSERT_NE(info, nullptr) << field;
        info->access->SetChannel(autoPlayer, 0, value);
    };
    set("m_editorCheckMinMissesCount", 1);
    set("m_editorCheckMaxMissesCount", 1);
    set("m_editorAddNeededHealth", 0);
    Level::Gate* gate = MakeGate({2, 1});
    player.rotator.Tick(0.02f);
    const Quat passing = Math::Euler(90, 0, 0);
    auto checkedTurn = [&] {
        autoPlayer->CheckThisGate(gate);
        Frames(5);
        return player.rotator.TargetAutoRotation();
    };
    // Outside a development run the plan is ignored.
    AutoPlayer::DevelopmentRun = false;
    EXPECT_LT(Math::Angle(checkedTurn(), passing), 0.01f);
    AutoPlayer::DevelopmentRun = true;
    FigureObject().SetRotation(Math::Identity());
    EXPECT_LT(Math::Angle(checkedTurn(), Math::Identity()), 0.01f) << "the planned miss keeps the upright domino";
    EXPECT_LT(Math::Angle(checkedTurn(), passing), 0.01f) << "one miss a figure";
    AutoPlayer::DevelopmentRun = false;
}

}  // namespace
