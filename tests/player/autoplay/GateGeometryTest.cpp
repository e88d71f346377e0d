// The shipped figures against the shipped gates: in every orientation the auto-player's sweep, the figure's real
// trigger boxes flown through the frame and the hole that is drawn give the same answer, and every gate can be
// passed and struck.

#include "TestPaths.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "game/HeadlessEngine.h"
#include "level/LevelGenExts.h"
#include "level/LevelServices.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"
#include "player/autoplay/AutoPlayer.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The figure's gate height: the hole's centre above the gate's root.
constexpr float kHoleHeight = 2.6f;
constexpr float kGateX = 6;

/// A figure standing in front of a gate, flown by hand.
class StandingPlayer final : public Level::LevelPlayer {
public:
    Vec3 Position() const override { return figure ? figure->Owner().Position() : Vec3(0); }
    float CurMoveSpeedXKoefficient() const override { return 1; }
    float TargetMoveSpeedX() const override { return 6; }
    int GatePassCountForCheckGate() const override { return 0; }
    int LastSwitchFormColumnLocationIndex() const override { return 0; }
    bool IsStopTimeInProcess() const override { return false; }
    Figure* Forma() const override { return figure; }
    TriggerDetecter* CreateDetecter() const override { return nullptr; }
    TriggerDetecter* DestroyDetecter() const override { return nullptr; }
    ::InnertiaRotator& InnertiaRotator() override { return rotator; }

    Figure* figure = nullptr;
    ::InnertiaRotator rotator;
};

/// The orientation of `all` that `q` stands in, or -1.
int IndexOf(const std::vector<Quat>& all, const Quat& q) {
    for (size_t i = 0; i < all.size(); ++i)
        if (Math::Angle(all[i], q) < 1) return static_cast<int>(i);
    return -1;
}

/// For each orientation, the fewest swipes that bring it into one of `targets`: a swipe turns the figure about the
/// vertical axis (a sideways drag) or about the axis across the track (an upward or downward drag), a quarter turn
/// either way or, drawn twice as long, a half turn.
std::vector<int> SwipesTo(const std::vector<Quat>& all, const std::vector<int>& targets) {
    const Quat swipes[] = {Math::Euler(0, 90, 0), Math::Euler(0, -90, 0), Math::Euler(0, 180, 0),
                           Math::Euler(0, 0, 90), Math::Euler(0, 0, -90), Math::Euler(0, 0, 180)};
    std::vector<int> distance(all.size(), -1);
    std::vector<int> frontier;
    for (int t : targets) {
        distance[static_cast<size_t>(t)] = 0;
        frontier.push_back(t);
    }
    // Every swipe's inverse is a swipe too, so the distance to the targets is the distance from them.
    for (size_t head = 0; head < frontier.size(); ++head) {
        const int from = frontier[head];
        for (const Quat& swipe : swipes) {
            const int to = IndexOf(all, swipe * all[static_cast<size_t>(from)]);
            if (to >= 0 && distance[static_cast<size_t>(to)] < 0) {
                distance[static_cast<size_t>(to)] = distance[static_cast<size_t>(from)] + 1;
                frontier.push_back(to);
            }
        }
    }
    return distance;
}

/// The 24 orientations in the auto-player's own order: six base turns, each with four quarter turns about x.
std::vector<Quat> AllOrientations() {
    std::vector<Quat> all;
    for (const Vec3& base : AutoPlayer::s_targetRotationsForCheck)
        for (int turn = 0; turn < 4; ++turn) all.push_back(Math::Euler(90.0f * turn, 0, 0) * Math::Euler(base));
    return all;
}

class GateGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(
            Tests::Root() / "assets", fs::canonical("/proc/self/exe").parent_path() / "baked", 0));
        tables = Resources::Load<BalanceManager>("Prefabs/Scripts/BalanceManager");
        ASSERT_NE(tables, nullptr);
        gateTemplate = tables->MainGateTemplate() ? tables->MainGateTemplate()->GetComponent<Level::Gate>() : nullptr;
        ASSERT_NE(gateTemplate, nullptr);
    }
    void TearDown() override {
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
    }

    void Frame() { engine->RunFrame(Time::FixedDelta(), false); }

    /// A figure of the tables, standing at the height of the holes, whose trigger boxes report walls they touch.
    void MakeFigure(Figure& templ) {
        SceneObject* object = SceneObject::Instantiate(templ.Owner());
        object->SetPosition({0, kHoleHeight, 0});
        player.figure = object->GetComponent<Figure>();
        player.rotator.SetPlatformTransform(object);
        object->GetComponent<TriggerDetecter>()->EventTriggerEnter.Add(this, [this](Collider& other) {
            if (other.Owner().CompareTag(AutoPlayer::WallTag)) ++wallContacts;
        });
    }

    /// The gate of a sequence with the piece `start` in its first slot, walls on, as it stands once it has entered.
    Level::Gate* BuildGate(const Level::SequenceCorners& sequence, size_t start) {
        Level::Gate* gate = Level::Gate::Instantiate(*gateTemplate);
        gate->Owner().SetPosition({kGateX, 0, 0});
        gate->Owner().SetActive(true);
        const auto& corners = sequence.Corners();
        const auto& slots = gate->CornerTags();
        for (size_t i = 0; i < slots.size() && i < corners.size(); ++i) {
            Level::GateCorner* templ = corners[(start + i) % corners.size()].Get();
            Level::GateCorner* piece = Level::GateCorner::Instantiate(*templ);
            LevelGenExts::SetInTag(piece->Owner(), *slots[i], &templ->Owner());
            piece->Owner().SetActive(true);
        }
        return gate;
    }

    /// Whether the figure's real trigger boxes touch a wall when it flies through the gate in its orientation.
    bool TriggersTouchAWall() {
        SceneObject& object = player.figure->Owner();
        object.SetPosition({0, kHoleHeight, 0});
        Frame();
        wallContacts = 0;
        for (float x = kGateX - 0.8f; x <= kGateX + 0.81f; x += 0.1f) {
            object.SetPosition({x, kHoleHeight, 0});
            Frame();
        }
        object.SetPosition({0, kHoleHeight, 0});
        Frame();
        return wallContacts > 0;
    }

    /// Whether a cube of the figure, seen along the track, overlaps a drawn block of the gate.
    bool DrawnBlocksCoverACube(Level::Gate& gate) {
        std::vector<Renderer*> blocks;
        gate.Owner().GetComponentsInChildren(blocks);
        const float half = 0.085f;  // the cube's trigger box: 0.03 under the 0.2 cell
        for (const Vec3& point : player.figure->Points()) {
            Vec3 p = player.figure->Owner().TransformPoint(point);
            for (Renderer* block : blocks) {
                Bounds b = block->WorldBounds();
                if (p.y + half > b.Min().y && p.y - half < b.Max().y && p.z + half > b.Min().z &&
                    p.z - half < b.Max().z)
                    return true;
            }
        }
        return false;
    }

    /// The entry clips that the figures' gates play.
    std::vector<AnimationClip*> EntryClips() {
        std::vector<AnimationClip*> clips;
        auto* config = dynamic_cast<Level::GateConfigs*>(tables->GetGateConfigs("Stick").front());
        for (auto& entryClass : config->m_animationClasses)
            if (entryClass.m_entryAnimationClassData)
                for (auto& chance : entryClass.m_entryAnimationClassData->m_animClipChances)
                    clips.push_back(chance.Clip());
        return clips;
    }
    /// Starts a clip on a built gate as its show does: the pieces are off where the clip begins.
    void StartClip(Level::Gate& gate, AnimationClip& clip) {
        auto* animation = gate.Owner().GetComponent<Animation>();
        animation->SetEnabled(true);
        animation->AddClip(&clip, clip.Name());
        animation->Play(clip.Name());
    }

    std::unique_ptr<Engine> engine;
    BalanceManager* tables = nullptr;
    Level::Gate* gateTemplate = nullptr;
    StandingPlayer player;
    int wallContacts = 0;
};

TEST_F(GateGeometryTest, EveryGateOfEveryFigureIsPassedAndStruckAndSweepTriggersAndDrawingAgree) {
    const std::vector<Quat> orientations = AllOrientations();
    int gates = 0;
    for (const auto& entry : tables->StartRandomFigures()) {
        Figure* templ = entry.Get();
        ASSERT_NE(templ, nullptr);
        MakeFigure(*templ);
        auto configs = tables->GetGateConfigs(templ->Name());
        ASSERT_FALSE(configs.empty()) << templ->Name();
        for (Level::IGateConfigs* item : configs) {
            auto* config = dynamic_cast<Level::GateConfigs*>(item);
            ASSERT_NE(config, nullptr);
            for (size_t s = 0; s < config->m_sequences.size(); ++s) {
                const Level::SequenceCorners& sequence = config->m_sequences[s];
                for (const auto& startCorner : sequence.PossibleStartCorners()) {
                    const auto& corners = sequence.Corners();
                    size_t start = std::find(corners.begin(), corners.end(), startCorner) - corners.begin();
                    Level::Gate* gate = BuildGate(sequence, start);
                    Frame();
                    ++gates;
                    int passes = 0, hits = 0;
                    for (size_t o = 0; o < orientations.size(); ++o) {
                        SCOPED_TRACE(templ->Name() + " sequence " + std::to_string(s) + " start " +
                                     std::to_string(start) + " orientation " + std::to_string(o));
                        player.figure->Owner().SetRotation(orientations[o]);
                        const float distance = kGateX + 2;
                        const bool swept = AutoPlayer::CheckColliders(player, distance, false);
                        const bool touched = TriggersTouchAWall();
                        const bool drawn = DrawnBlocksCoverACube(*gate);
                        EXPECT_EQ(swept, touched);
                        EXPECT_EQ(swept, drawn);
                        (swept ? hits : passes)++;
                    }
                    EXPECT_GT(passes, 0) << templ->Name() << " sequence " << s;
                    EXPECT_GT(hits, 0) << templ->Name() << " sequence " << s;
                    SceneObject::DestroyNow(&gate->Owner());
                }
            }
        }
        player.figure->Owner().GetComponent<TriggerDetecter>()->EventTriggerEnter.RemoveAll(this);
        SceneObject::DestroyNow(&player.figure->Owner());
        player.figure = nullptr;
    }
    EXPECT_GE(gates, 21 * 4);
}

TEST_F(GateGeometryTest, EveryEntryClipIsShortFadesEverySlotInAndLeavesTheSlotsAsBuilt) {
    const std::vector<AnimationClip*> clips = EntryClips();
    ASSERT_GE(clips.size(), 6u);
    // The next gate is shown as the figure leaves the one before: ten sections of 4 at the start speed of 6. The
    // clip's speed follows the figure's, so the share of the gap holds at every speed.
    const float gapSeconds = 10 * 4 / 6.0f;
    Figure* stick = tables->StartRandomFigures()[0].Get();
    auto* config = dynamic_cast<Level::GateConfigs*>(tables->GetGateConfigs(stick->Name()).front());
    for (AnimationClip* clip : clips) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->Name());
        EXPECT_LT(clip->Length(), 0.2f * gapSeconds);
        std::vector<int> faded;
        bool connected = false;
        for (const AnimationEvent& event : clip->Events()) {
            if (event.function == "StartEnterAlpha") faded.push_back(event.intArg);
            if (event.function == "OnPartsConnected") connected = true;
        }
        std::sort(faded.begin(), faded.end());
        EXPECT_EQ(faded, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_TRUE(connected);

        Level::Gate* gate = BuildGate(config->m_sequences.front(), 0);
        std::vector<Level::Gate::SlotPose> built = gate->StandSlotsAtRest();
        StartClip(*gate, *clip);
        Frame();
        bool moved = false;
        for (size_t i = 0; i < built.size(); ++i)
            moved = moved || gate->CornerTags()[i]->LocalPosition() != built[i].position ||
                    Math::Angle(gate->CornerTags()[i]->LocalRotation(), built[i].rotation) > 1 ||
                    gate->CornerTags()[i]->LocalScale() != built[i].scale;
        EXPECT_TRUE(moved) << "the pieces fly in";
        for (int i = 0; i < 200 && gate->Owner().GetComponent<Animation>()->IsPlaying(); ++i) Frame();
        for (size_t i = 0; i < built.size(); ++i) {
            SceneObject& slot = *gate->CornerTags()[i];
            EXPECT_LT(glm::length(slot.LocalPosition() - built[i].position), 1e-4f) << i;
            EXPECT_LT(Math::Angle(slot.LocalRotation(), built[i].rotation), 0.01f) << i;
            EXPECT_LT(glm::length(slot.LocalScale() - built[i].scale), 1e-4f) << i;
        }
        SceneObject::DestroyNow(&gate->Owner());
    }
}

TEST_F(GateGeometryTest, ACheckWhileThePiecesFlyInFindsTheTurnThatPassesTheBuiltGate) {
    // The figure whose first gates were struck: its hole is met only in a few turns.
    Figure* tripod = nullptr;
    for (const auto& entry : tables->StartRandomFigures())
        if (entry->Name() == "Tripod") tripod = entry.Get();
    ASSERT_NE(tripod, nullptr);
    MakeFigure(*tripod);
    SceneObject* holder = SceneObject::Create("Player");
    auto* autoPlayer = holder->AddComponent<AutoPlayer>();
    autoPlayer->SetPlayer(&player);
    auto* config = dynamic_cast<Level::GateConfigs*>(tables->GetGateConfigs("Tripod").front());
    for (AnimationClip* clip : EntryClips()) {
        SCOPED_TRACE(clip->Name());
        Level::Gate* gate = BuildGate(config->m_sequences.front(), 1);
        player.figure->Owner().SetRotation(Math::Identity());
        player.rotator.SetTargetAutoRotation(Math::Identity());
        ASSERT_TRUE(AutoPlayer::CheckColliders(player, kGateX + 2, false)) << "as it stands, the figure hits";
        StartClip(*gate, *clip);
        Frame();
        autoPlayer->CheckThisGate(gate);
        for (int i = 0; i < 4; ++i) Frame();
        EXPECT_TRUE(player.rotator.IsInputBlocked()) << "the check has set its target";
        for (int i = 0; i < 200 && gate->Owner().GetComponent<Animation>()->IsPlaying(); ++i) Frame();
        player.figure->Owner().SetRotation(player.rotator.TargetAutoRotation());
        EXPECT_FALSE(AutoPlayer::CheckColliders(player, kGateX + 2, false));
        EXPECT_FALSE(TriggersTouchAWall());
        SceneObject::DestroyNow(&gate->Owner());
    }
}

TEST_F(GateGeometryTest, AfterAPassTheNextGateTakesAtMostTwoSwipesInTheFirstWorldAndThreeLater) {
    const std::vector<Quat> orientations = AllOrientations();
    int worstAfterAPass = 0, index = 0;
    for (const auto& entry : tables->StartRandomFigures()) {
        Figure* templ = entry.Get();
        // The table lists the figures in their unlock order; the worlds hold three each.
        const bool firstWorld = index++ < BalanceManager::FormsCountInWorld;
        MakeFigure(*templ);
        // The passing turns of every gate the figure can meet.
        std::vector<std::vector<int>> passing;
        for (Level::IGateConfigs* item : tables->GetGateConfigs(templ->Name())) {
            auto* config = dynamic_cast<Level::GateConfigs*>(item);
            for (const Level::SequenceCorners& sequence : config->m_sequences)
                for (const auto& startCorner : sequence.PossibleStartCorners()) {
                    const auto& corners = sequence.Corners();
                    size_t start = std::find(corners.begin(), corners.end(), startCorner) - corners.begin();
                    Level::Gate* gate = BuildGate(sequence, start);
                    Frame();
                    std::vector<int>& pass = passing.emplace_back();
                    for (size_t o = 0; o < orientations.size(); ++o) {
                        player.figure->Owner().SetRotation(orientations[o]);
                        if (!AutoPlayer::CheckColliders(player, kGateX + 2, false)) pass.push_back(static_cast<int>(o));
                    }
                    SceneObject::DestroyNow(&gate->Owner());
                }
        }
        // From every passing turn of one gate, the swipes to the next gate, whichever it is.
        int cases = 0, threes = 0;
        for (size_t b = 0; b < passing.size(); ++b) {
            const std::vector<int> distance = SwipesTo(orientations, passing[b]);
            for (size_t a = 0; a < passing.size(); ++a)
                for (int from : passing[a]) {
                    const int swipes = distance[static_cast<size_t>(from)];
                    worstAfterAPass = std::max(worstAfterAPass, swipes);
                    ++cases;
                    threes += swipes >= 3 ? 1 : 0;
                }
        }
        // A hole turned a quarter about the track takes three swipes unless the figure's symmetry offers a shorter
        // way, so the first world holds only figures whose every next hole is two swipes away.
        if (firstWorld) {
            EXPECT_EQ(threes, 0) << templ->Name() << ": " << threes << " of " << cases;
        }
        player.figure->Owner().GetComponent<TriggerDetecter>()->EventTriggerEnter.RemoveAll(this);
        SceneObject::DestroyNow(&player.figure->Owner());
        player.figure = nullptr;
    }
    EXPECT_EQ(index, 21);
    // 0.5 s to react and three swipes of 0.4 s fit the gap between gates at top speed.
    EXPECT_LE(worstAfterAPass, 3);
}

}  // namespace
