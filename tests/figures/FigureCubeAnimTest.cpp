/*
 * Tests the animations that build a figure out of flying cubes and burst one figure into another.
 * Each animation is a StepSequence that advances only when stepped, either by the test directly or
 * by the engine's frames once a figure has started it, while progress callbacks tell it how far
 * along it is. Cubes come from the pool of Host, belong to the parameter asset while it runs and
 * return to the pool at rest. Two figures sharing one asset therefore compete for its cubes, and
 * figures with separate assets do not.
 */
#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "figures/AnimCubeHost.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/FigureRenderer.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

std::filesystem::path Assets() {
    return Tests::Root() / "assets";
}

/// A stage's progress on the test's clock `now`: the time since the stage first asked, times its speed.
FigureCubeAnimParams::SpeedProgress ProgressSince(const float& now) {
    // The start time lives in shared storage so that copies of the callable agree on it; -1 means
    // not asked yet, which works because the clock is not negative. The clock is held by reference
    // and must outlive the callable. If the first call comes at 0.4, a call at 0.9 with speed 2
    // gives 1.
    auto start = std::make_shared<float>(-1);
    return [&now, start](float speed) {
        if (*start < 0) *start = now;
        return (now - *start) * speed;
    };
}

// Plays the game's part for the animations: it lends the cube pool and the parent for resting
// cubes, and records which parameter assets are running so that a test can see that they signed
// off.
class Host : public IAnimCubeHost {
public:
    Host() { Attach(this); }
    Pool<Ref<SceneObject>>& AnimCubes() override { return pool; }
    SceneObject* PersistentRoot() override { return root.Get(); }
    void AddOnChangeScene(FigureCubeAnimParams& params) override {
        // Signing on twice keeps a single entry, so the list holds each running asset once.
        if (std::find(running.begin(), running.end(), &params) == running.end()) running.push_back(&params);
    }
    void RemoveOnChangeScene(FigureCubeAnimParams& params) override { std::erase(running, &params); }

    Pool<Ref<SceneObject>> pool;
    Ref<SceneObject> root;
    std::vector<FigureCubeAnimParams*> running;
};

class FigureCubeAnimTest : public ::testing::Test {
protected:
    // The types are registered before the configs are loaded, so that the loader can create them.
    // The fixed seed makes random directions repeat from run to run. The host's root is made here,
    // after the engine, because it lives in the engine's world.
    FigureCubeAnimTest() : engine(Options()) {
        Game::RegisterTypes();
        Random::Seed(7);
        host.root = SceneObject::Create("Persistent");
        flyIn = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimFlyIn");
        change = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimChange");
    }
    // Static because it runs while the engine member is being built, before the rest of the
    // fixture exists.
    static EngineOptions Options() {
        EngineOptions options;
        options.display.visible = false;
        options.display.width = 320;
        options.display.height = 320;
        options.audio = false;
        options.assets = Assets();
        return options;
    }

    /// A figure of the given points drawn as separate cubes with the shared figure material.
    Figure& MakeFigure(const std::string& name, std::vector<Vec3> points, const Vec3& position = Vec3(0)) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition(position);
        auto mesh = std::make_unique<Mesh>();
        std::vector<CombineInstance> parts;
        // Each cube is scaled first and then moved, so the point itself is not scaled. With an
        // edge of 0.2, points 0.2 apart give touching cubes.
        for (const Vec3& p : points)
            parts.push_back({Mesh::Primitive(PrimitiveType::Cube), 0,
                             glm::translate(Mat4(1), p) * glm::scale(Mat4(1), Vec3(0.2f))});
        mesh->Combine(parts);
        object->AddComponent<MeshFilter>()->SetOwnedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<FigureRenderer>();
        // The material is one shared asset, so a colour set on it shows on every figure made here.
        renderer->SetSharedMaterial(Resources::Load<Material>("Configs/Figures/FigureMaterial"));
        Figure* figure = object->AddComponent<Figure>();
        // The points are moved away only now, after the loop above has built the mesh from them.
        figure->SetPoints(std::move(points));
        return *figure;
    }

    /// Gives the figure its fly-in, end-of-death and figure-change parameters by asset path (empty = none).
    static void GiveParams(Figure& figure, const std::string& resurect, const std::string& endDead,
                           const std::string& explode) {
        // The fields are filled by name through the object reader, as a data file would fill them,
        // so renaming one of these fields in Figure breaks the tests that use this helper.
        Data fields = Data::Map();
        if (!resurect.empty()) fields["m_resurectParams"] = Data::String(resurect);
        if (!endDead.empty()) fields["m_endDeadParams"] = Data::String(endDead);
        if (!explode.empty()) fields["m_explodeParams"] = Data::String(explode);
        ObjectReader reader(ObjectReader::Layout::Template);
        reader.ReadFields(figure, TypeOf<Figure>(), fields);
        reader.Finish();
    }

    // A cube at rest is inactive, parented to the persistent root, kinematic, motionless, without
    // collision and without colour overrides, so the next animation finds nothing left from the
    // last. An empty pool passes too, which is why callers check its size first.
    static void ExpectAllAtRestInPool(const Host& host) {
        for (const Ref<SceneObject>& cube : host.pool.ObjectPool) {
            ASSERT_TRUE(cube);
            EXPECT_FALSE(cube->ActiveSelf());
            EXPECT_EQ(cube->Parent(), host.root.Get());
            auto* body = cube->GetComponent<Rigidbody>();
            EXPECT_TRUE(body->IsKinematic());
            EXPECT_EQ(body->Velocity(), Vec3(0));
            EXPECT_FALSE(cube->GetComponent<BoxCollider>()->Enabled());
            EXPECT_FALSE(cube->GetComponent<Renderer>()->HasPropertyBlock());
        }
    }

    // Declared before the host so that it is built first and destroyed last: the host's references
    // point at objects in this engine's world.
    Engine engine;
    Host host;
    FigureCubeAnimParams* flyIn = nullptr;
    FigureCubeAnimParams* change = nullptr;
};

TEST_F(FigureCubeAnimTest, TheFlyInGrowsCubesOntoThePointsThenShowsTheFigure) {
    ASSERT_NE(flyIn, nullptr);
    Figure& figure = MakeFigure("F", {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}});
    // The callback reads this variable by reference, so the test moves the animation along simply
    // by changing it between steps.
    float p = 0.5f;
    StepSequence steps = flyIn->AnimateCubes(
        figure, [&] { return p; }, false, true);
    ASSERT_TRUE(steps.Step());
    ASSERT_EQ(flyIn->Cubes().size(), 3u);  // an empty pool: made from the template
    EXPECT_TRUE(figure.IsDeadProcess());
    // The cubes start at scale 0 and at a distance of 8, and should reach their points at scale
    // 0.2, the size used for the figure's mesh.
    EXPECT_EQ(flyIn->Cubes()[0]->LocalScale(), Vec3(0));
    EXPECT_NEAR(glm::length(flyIn->Cubes()[0]->LocalPosition()), 8, 1e-3f);
    ASSERT_TRUE(steps.Step());
    EXPECT_FALSE(figure.Renderer()->Visible());
    p = 1;
    ASSERT_TRUE(steps.Step());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_LT(glm::length(flyIn->Cubes()[i]->LocalPosition() - figure.Points()[i]), 1e-5f);
    EXPECT_EQ(flyIn->Cubes()[0]->LocalScale(), Vec3(0.2f));
    // The step after landing finishes the sequence: it shows the figure, returns the cubes and
    // reports that nothing is left to run.
    EXPECT_FALSE(steps.Step());
    EXPECT_TRUE(figure.Renderer()->Visible());
    EXPECT_FALSE(figure.IsDeadProcess());
    EXPECT_EQ(host.pool.ObjectPool.size(), 3u);
    EXPECT_TRUE(host.running.empty());
    ExpectAllAtRestInPool(host);

    // A progress of 0 at the first move ends the next fly-in at once; the pool's cubes are used again.
    StepSequence again = flyIn->AnimateCubes(
        figure, [] { return 0.0f; }, true, false);
    // The first step takes the three resting cubes out of the pool instead of making new ones,
    // which would leave the pool at six in the end.
    again.Step();
    EXPECT_TRUE(host.pool.ObjectPool.empty());
    again.Step();
    EXPECT_FALSE(again.Step());
    EXPECT_EQ(host.pool.ObjectPool.size(), 3u);

    // A stop leaves the figure hidden and clears its dying state.
    figure.Renderer()->SetVisible(false);
    StepSequence stopped = flyIn->AnimateCubes(
        figure, [] { return 0.5f; }, false, true);
    stopped.Step();
    stopped.Step();
    // The stop comes from outside the sequence, so the sequence itself must also end on its next
    // step rather than carry on with cubes it no longer has.
    flyIn->StopAnim();
    EXPECT_FALSE(stopped.Step());
    EXPECT_FALSE(figure.Renderer()->Visible());
    EXPECT_FALSE(figure.IsDeadProcess());
    EXPECT_EQ(host.pool.ObjectPool.size(), 3u);
}

TEST_F(FigureCubeAnimTest, AFlyInStartedOnAnotherFigureTakesTheCubesAndTheFirstFigureShowsAtOnce) {
    // Both figures fly in with the shipped shared parameters, as in the game.
    Figure& a = MakeFigure("A", {{0, 0, 0}, {0.2f, 0, 0}});
    Figure& b = MakeFigure("B", {{0, 0, 0}, {0, 0.2f, 0}, {0, 0.4f, 0}});
    // Both figures get the same asset, and with it the same set of cubes; that sharing is what the
    // test is about.
    for (Figure* figure : {&a, &b}) GiveParams(*figure, "Configs/Figures/CubeAnimFlyIn", "", "");
    float p = 0.3f;
    a.StartResurect([&] { return p; }, true);
    engine.RunFrame(1.0 / 50, false);
    engine.RunFrame(1.0 / 50, false);
    EXPECT_TRUE(a.IsDeadProcess());

    // Starting B ends A's fly-in early: A is shown at once instead of waiting for cubes that now
    // build B.
    b.StartResurect([&] { return p; }, true);
    engine.RunFrame(1.0 / 50, false);
    engine.RunFrame(1.0 / 50, false);
    EXPECT_FALSE(a.IsDeadProcess());
    EXPECT_TRUE(a.Renderer()->Visible());
    EXPECT_TRUE(b.IsDeadProcess());
    EXPECT_FALSE(b.Renderer()->Visible());
    // Three is the number of B's points. A's two cubes must not be left over in the list.
    ASSERT_EQ(flyIn->Cubes().size(), 3u);
    for (const Ref<SceneObject>& cube : flyIn->Cubes()) EXPECT_EQ(cube->Parent(), &b.Owner());

    p = 1;
    for (int i = 0; i < 4; ++i) engine.RunFrame(1.0 / 50, false);
    EXPECT_FALSE(b.IsDeadProcess());
    EXPECT_TRUE(b.Renderer()->Visible());
    // Three and not five: the cubes A used were reused for B, and one more was made.
    EXPECT_EQ(host.pool.ObjectPool.size(), 3u);
    ExpectAllAtRestInPool(host);
}

TEST_F(FigureCubeAnimTest, EachFigureAnimatesWithItsOwnParameters) {
    // Adds the test fixtures as a further place to load from, next to the game's own assets.
    Resources::AddRoot(Tests::Root() / "tests/figures/fixtures");
    auto* own = Resources::Load<FigureCubeAnimParams>("Configs/OwnFlyIn");
    auto* endDead = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimEndDead");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(endDead, nullptr);
    Figure& a = MakeFigure("A", {{0, 0, 0}, {0.2f, 0, 0}});
    Figure& b = MakeFigure("B", {{0, 0, 0}, {0, 0.2f, 0}, {0, 0.4f, 0}});
    GiveParams(a, "Configs/Figures/CubeAnimFlyIn", "", "");
    GiveParams(b, "Configs/OwnFlyIn", "Configs/Figures/CubeAnimEndDead", "Configs/Figures/CubeAnimChange");

    // Two fly-ins on their own assets run side by side; the first figure is not cut short.
    a.StartResurect([] { return 0.3f; }, true);
    b.StartResurect([] { return 0.3f; }, true);
    engine.RunFrame(1.0 / 50, false);
    engine.RunFrame(1.0 / 50, false);
    EXPECT_TRUE(a.IsDeadProcess());
    EXPECT_TRUE(b.IsDeadProcess());
    // Each asset holds only the cubes of its own figure, two for A and three for B, which the
    // parents confirm.
    ASSERT_EQ(flyIn->Cubes().size(), 2u);
    ASSERT_EQ(own->Cubes().size(), 3u);
    for (const Ref<SceneObject>& cube : flyIn->Cubes()) EXPECT_EQ(cube->Parent(), &a.Owner());
    for (const Ref<SceneObject>& cube : own->Cubes()) EXPECT_EQ(cube->Parent(), &b.Owner());
    a.Owner().SetActive(false);
    b.Owner().SetActive(false);
    flyIn->StopAll();
    own->StopAll();

    // The end-of-death preview gathers the cubes of its own asset and leaves the figure hidden at the end.
    b.Owner().SetActive(true);
    b.Renderer()->SetVisible(false);
    b.EditorEndDeadEffect();
    engine.RunFrame(1.0 / 50, false);
    engine.RunFrame(1.0 / 50, false);
    EXPECT_EQ(endDead->Cubes().size(), 3u);
    EXPECT_TRUE(own->Cubes().empty());
    // The limit of 200 frames is four seconds of game time, so an animation that hangs fails the
    // next check instead of blocking the run.
    for (int i = 0; i < 200 && b.IsDeadProcess(); ++i) engine.RunFrame(1.0 / 50, false);
    EXPECT_FALSE(b.IsDeadProcess());
    EXPECT_TRUE(endDead->Cubes().empty());
    EXPECT_FALSE(b.Renderer()->Visible());

    a.Owner().SetActive(true);
    // The change into B runs with B's figure-change asset; the caller's callbacks both fire once, together, at
    // the start of the reassembly, the assembly one first.
    float clock = 0;
    std::vector<std::string> log;
    StepSequence steps = b.ExplodeEffect(
        a, [&] { return clock; }, [&] { log.push_back("after explode"); }, [&] { log.push_back("after assembly"); });
    EXPECT_TRUE(change->Cubes().empty());  // nothing runs until the caller steps it
    ASSERT_TRUE(steps.Step());
    // A's two cubes plus one extra for each of the two points of B where A has no cube. The shared
    // point at the origin needs none.
    EXPECT_EQ(change->Cubes().size(), 4u);
    EXPECT_TRUE(own->Cubes().empty());
    int frames = 0;
    bool together = false;
    while (steps.Step() && frames < 600) {
        // Looks only at the first step after which the log is no longer empty. Both entries must
        // already be there then, so a callback arriving a step later leaves this false.
        if (!together && !log.empty()) together = log == std::vector<std::string>{"after assembly", "after explode"};
        engine.RunFrame(1.0 / 50, false);
        // The clock moves by the same 1/50 as the frame, keeping the staged progress in time with
        // the physics.
        clock += 1.0f / 50;
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the reassembly never ended";
    EXPECT_TRUE(together);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(b.Renderer()->Visible());
}

TEST_F(FigureCubeAnimTest, EachOldCubeGoesToTheNearestNewPointAndUncoveredPointsGetExtraCubes) {
    struct Case {
        std::vector<Vec3> from, to, starts, targets;
    };
    const Vec3 o(0), x(0.2f, 0, 0), far(0.8f, 0, 0);
    // The lists are old points, new points, and the expected start and target of each cube. A new
    // point is covered when an old one lies on it, not when a cube is sent to it: in the third
    // case both old cubes already go to far, yet it gets an extra cube, which starts from x, the
    // nearest old point.
    for (const Case& c : std::vector<Case>{
             {{o, x}, {o, x}, {o, x}, {o, x}},
             {{o}, {o, x}, {o, o}, {o, x}},
             {{o, x}, {far}, {o, x, x}, {far, far, far}},
         }) {
        Figure& a = MakeFigure("A", c.from);
        Figure& b = MakeFigure("B", c.to);
        // The stray first entry shows that the call replaces what the lists held instead of adding
        // to it.
        std::vector<Vec3> starts{Vec3(9)}, targets;
        change->CreateStartCubesToTarget(a, b, starts, targets);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(targets, c.targets);
        EXPECT_EQ(change->Cubes().size(), c.starts.size());
        // Gives the cubes back before the next case, so that its cube count starts from zero.
        change->StopAll();
    }
}

TEST_F(FigureCubeAnimTest, AMovementCurveThatEndsBelowTheLatestCubeIsRefusedWithItsFile) {
    Resources::AddRoot(Tests::Root() / "tests/figures/fixtures");
    std::vector<std::string> lines;
    // The listener writes to the local list by reference, so it is removed right after the load
    // and before the list goes away.
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    // A curve that falls short makes the whole load fail with null; the first logged line must
    // name the file with its line and the value the curve has to reach.
    EXPECT_EQ(Resources::Load<FigureCubeAnimParams>("Configs/ShortCurve"), nullptr);
    Log::RemoveListener(listener);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("ShortCurve.yaml:1"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find("must reach 1.08"), std::string::npos) << lines.front();
}

TEST_F(FigureCubeAnimTest, AFigureChangeBurstsTheCubesAndReassemblesThemIntoTheNextFigure) {
    Figure& a = MakeFigure("A", {{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}});
    Figure& b = MakeFigure("B", {{0, 0, 0}, {0, 0.2f, 0}, {0, 0.4f, 0}, {0, 0.4f, 0.2f}});
    float now = 0;
    // Each call makes a separate progress with its own start, so the three stages are timed
    // independently although they share one clock.
    auto progress = [&now] { return ProgressSince(now); };
    int exploded = 0, assembled = 0;
    StepSequence steps = change->ExplodeCubes(
        a, b, progress(), progress(), progress(), [&] { ++exploded; }, [&] { ++assembled; });
    ASSERT_TRUE(steps.Step());
    EXPECT_FALSE(a.Renderer()->Visible());
    EXPECT_FALSE(b.Renderer()->Visible());
    EXPECT_EQ(change->Cubes().size(), 6u);  // three of the new points are not covered
    // The third cube is followed from here. Its position is saved before a physics frame has run,
    // so that later distances measure the burst.
    Vec3 start = change->Cubes()[2]->Position();
    int frames = 0;
    float farthest = 0;
    while (steps.Step() && frames < 600) {
        engine.RunFrame(1.0 / 50, false);
        now += 1.0f / 50;
        ++frames;
        // Measured only until the explode callback fires, because the reassembly also moves the
        // cubes and would hide a burst that did nothing.
        if (exploded == 0) farthest = std::max(farthest, glm::length(change->Cubes()[2]->Position() - start));
    }
    ASSERT_LT(frames, 600) << "the reassembly never ended";
    EXPECT_GT(farthest, 0.05f);  // the burst moved the cubes under physics
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(assembled, 1);
    EXPECT_TRUE(b.Renderer()->Visible());
    EXPECT_FALSE(a.Renderer()->Visible());
    EXPECT_EQ(host.pool.ObjectPool.size(), 6u);
    ExpectAllAtRestInPool(host);

    // A stop during the explosion: the cubes go back and both figures stay hidden.
    b.Renderer()->SetVisible(false);
    now = 0;
    // Both callbacks may be null. The clock was set back to 0 first, and new progress objects are
    // passed because the earlier ones already remember their start.
    StepSequence stopped = change->ExplodeCubes(a, b, progress(), progress(), progress(), nullptr, nullptr);
    // Twelve frames advance the clock by 0.24 seconds, which leaves the sequence unfinished when
    // it is stopped.
    for (int i = 0; i < 12; ++i) {
        stopped.Step();
        engine.RunFrame(1.0 / 50, false);
        now += 1.0f / 50;
    }
    change->StopAnim();
    EXPECT_FALSE(stopped.Step());
    EXPECT_FALSE(b.Renderer()->Visible());
    EXPECT_EQ(host.pool.ObjectPool.size(), 6u);
    ExpectAllAtRestInPool(host);
}

}  // namespace

namespace {

/// Draws a figure flying in from cubes, bursting and reassembling into another; the frames are written side by
/// side into the build folder to be looked at, and each must show the figure's colours on the sky.
TEST_F(FigureCubeAnimTest, APictureOfAFigureFlyingInBurstingAndReassembling) {
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetPosition(Vec3(0, 0.3f, -3.2f));
    cameraObject->AddComponent<Camera>()->backgroundColor = Color(0.55f, 0.7f, 0.9f, 1);
    SceneObject::Create("Sun")->SetLocalRotation(Math::Euler(Vec3(50, -30, 0)));
    engine.world().FindObject("Sun")->AddComponent<Light>();
    Material* material = Resources::Load<Material>("Configs/Figures/FigureMaterial");
    // Changes the shared material, so both figures turn orange. The pixel check at the end relies
    // on this colour having much more red than blue and the sky having less.
    material->SetColor("_Color", Color::FromHex("#F08A5D"));
    std::vector<Vec3> ell, tee;
    // A column at heights 0.4, 0.2, 0 and -0.2 with two cubes beside its foot, six in total. The
    // second shape has a bar of five, a stem of three and one cube out of the plane, nine in
    // total.
    for (int i = 0; i < 4; ++i) ell.emplace_back(-0.2f, 0.4f - 0.2f * i, 0);
    ell.emplace_back(0, -0.2f, 0);
    ell.emplace_back(0.2f, -0.2f, 0);
    for (int i = -2; i <= 2; ++i) tee.emplace_back(0.2f * i, 0.4f, 0);
    for (int i = 0; i < 3; ++i) tee.emplace_back(0, 0.2f - 0.2f * i, 0);
    tee.emplace_back(0, 0.4f, 0.2f);
    Figure& a = MakeFigure("Ell", ell);
    Figure& b = MakeFigure("Tee", tee);
    // Both figures stand at the origin, so the second would cover the first if it were visible
    // from the start. The figure change shows it when the reassembly ends.
    b.Renderer()->SetVisible(false);

    std::vector<Image> frames;
    // The only frames run with drawing on are the ones photographed here. Each also advances the
    // engine by 1/50 while the animation's own clock stands still.
    auto shoot = [&] {
        engine.RunFrame(1.0 / 50, true);
        frames.push_back(Screenshot::OfDisplay());
    };
    float p = 0.45f;
    StepSequence flying = flyIn->AnimateCubes(
        a, [&] { return p; }, false, true);
    flying.Step();
    flying.Step();
    shoot();
    p = 1;
    // With progress at 1 the remaining steps need no engine frames, so the sequence is simply run
    // to its end before the finished figure is photographed.
    while (flying.Step()) {
    }
    shoot();
    float now = 0;
    auto progress = [&now] { return ProgressSince(now); };
    // The sequence takes the name of the fixture's asset and hides it from here on, hence the
    // explicit this.
    StepSequence change = this->change->ExplodeCubes(a, b, progress(), progress(), progress(), nullptr, nullptr);
    int frame = 0;
    bool burstShot = false, assemblyShot = false;
    while (change.Step() && frame < 600) {
        engine.RunFrame(1.0 / 50, false);
        now += 1.0f / 50;
        ++frame;
        // The flag makes each picture happen once, at the first frame past its time. The comma
        // expression takes the shot and then yields true for the flag.
        if (!burstShot && now > 0.55f) burstShot = (shoot(), true);
        if (!assemblyShot && now > 0.72f) assemblyShot = (shoot(), true);
    }
    shoot();

    Image strip;
    // With all five shots taken at 320 pixels each, the strip is 1600 wide.
    strip.width = frames[0].width * static_cast<int>(frames.size());
    strip.height = frames[0].height;
    strip.pixels.resize(static_cast<size_t>(strip.width) * strip.height * 4);
    for (size_t f = 0; f < frames.size(); ++f) {
        const Image& image = frames[f];
        int figurePixels = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* px = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
                // Frame f begins f image widths to the right, so column 10 of frame 2 lands in
                // column 650 of the strip.
                std::copy(px, px + 4, &strip.pixels[(static_cast<size_t>(y) * strip.width + f * image.width + x) * 4]);
                // The comparison adds 1 or 0. The bytes are widened to int first, so adding 40
                // cannot wrap around. The plain sky, with red about 140 and blue about 230, does
                // not count.
                figurePixels += px[0] > px[2] + 40;  // orange, not sky
            }
        EXPECT_GT(figurePixels, 200) << "frame " << f << " shows no figure";
    }
    std::filesystem::create_directories("build/pictures");
    EXPECT_TRUE(strip.SavePng("build/pictures/figure-cube-animation.png"));
}

}  // namespace
