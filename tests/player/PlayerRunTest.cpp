// Whole runs on the shipped track with small test figures: flying, the first gate, judging, scoring, speed and health
// steps, the bonus window, damage, death and resurrection, and the figure switches of both modes.

#include "PlayerFixture.h"
#include "effects/GameEffectHooks.h"
#include "effects/player/GamePlayers.h"
#include "engine/assets/Yaml.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "level/Location.h"
#include "level/Section.h"
#include "platform/screens/FullScreenActivity.h"
#include "player/PlayerAnalyticsLink.h"
#include "progression/balance/WorldData.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace PlayerTests {

namespace {

constexpr float kStartSpeed = 6;
/// The base ramp: 4 units per second over 50 gates.
constexpr float kRampPerGate = 4.0f / 50.0f;

/// Keeps the names of the analytics events that the run sends.
class EventNames : public PlayerAnalyticsLink {
public:
    EventNames() { Attach(); }
    void CustomEvent(std::string_view name, const Values&) override { names.emplace_back(name); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

/// Real time that moves only when the test says so.
class HandClock final : public ClockSource {
public:
    explicit HandClock(double* seconds) : m_seconds(seconds) {}
    double RealSeconds() override { return *m_seconds; }
    int64_t UtcMilliseconds() override { return 1798761600000 + static_cast<int64_t>(*m_seconds * 1000); }

private:
    double* m_seconds;
};

/// A screen of the platform's own that stays up for a number of real seconds, as a video does.
class Covering final : public Platform::FullScreenActivity {
public:
    explicit Covering(double seconds) : m_left(seconds) {}
    std::string Name() const override { return "covering"; }
    bool Update(double realDelta) override { return (m_left -= realDelta) > 0; }
    void Paint(Platform::Painter&) override {}
    void OnTap(const Vec2&) override {}
    void OnBack() override {}

private:
    double m_left;
};

}  // namespace

TEST_F(PlayerFixture, CreatedPlayerStartsStillAtTheOriginWithTheStartSpeed) {
    StartRun(GameMode::Single, "Dot");
    EXPECT_EQ(player->Position(), Vec3(0));
    EXPECT_FLOAT_EQ(player->TargetMoveSpeedX(), kStartSpeed);
    EXPECT_FLOAT_EQ(player->CurMoveSpeedXKoefficient(), 1);
    EXPECT_EQ(player->CurSpeedIncreaseCount(), 0);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), Player::DefaultFixedTime);
    ASSERT_NE(player->Forma(), nullptr);
    EXPECT_EQ(player->Forma()->Name(), "Dot");
    EXPECT_EQ(player->NextFigureForOpen()->Name(), "Bead");
    ASSERT_FALSE(messages.multipliers.empty());
    EXPECT_EQ(messages.multipliers.front().CurrentCount, 0);
    EXPECT_EQ(messages.multipliers.front().Multipliers, (std::vector<int>{1, 1, 2, 3, 4, 5, 5}));
}

TEST_F(PlayerFixture, MovementFliesAtMostAStepAtOnceAndKeepsTheRestOnTheClock) {
    StartRun(GameMode::Single, "Dot");
    int moves = 0;
    player->PlayerLink::EventMove.Add(this, [&](float) { ++moves; });
    const double start = player->MovementClock();
    // 0.1 s at 6 units per second would be 0.6: only 0.45 is flown and 0.025 s stay on the clock.
    player->Move(start + 0.1);
    EXPECT_NEAR(player->Position().x, 0.45f, 1e-5f);
    EXPECT_NEAR(player->MovementClock(), start + 0.075, 1e-6);
    player->Move(start + 0.1);
    EXPECT_NEAR(player->Position().x, 0.6f, 1e-5f);
    player->Move(start + 0.1);
    player->Move(start + 0.05);
    EXPECT_NEAR(player->Position().x, 0.6f, 1e-5f);
    EXPECT_EQ(moves, 2);
}

TEST_F(PlayerFixture, PausedTimeIsNeverFlown) {
    StartRun(GameMode::Single, "Dot");
    int pauses = 0;
    player->PlayerLink::EventPause.Add(this, [&] { ++pauses; });
    for (int i = 0; i < 60; ++i) Frame();
    SetPauseEventArgs pause;
    pause.IsPause = true;
    Bus::Instance().Call(pause);
    const float x = player->Position().x;
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_TRUE(player->IsPause());
    EXPECT_FLOAT_EQ(player->Position().x, x);
    pause.IsPause = false;
    Bus::Instance().Call(pause);
    Frame();
    EXPECT_GT(player->Position().x, x);
    EXPECT_LT(player->Position().x, x + 0.2f) << "one frame's distance, not five seconds'";
    EXPECT_EQ(pauses, 2);
}

TEST_F(PlayerFixture, RealTimeUnderAVideoIsNotFlownWithTheFigure) {
    double seconds = 0;
    Time::SetClock(std::make_unique<HandClock>(&seconds));
    struct Restore {
        ~Restore() { Time::SetClock(nullptr); }
    } restore;
    StartRun(GameMode::Single, "Dot");
    auto frame = [&] {
        seconds += 1.0 / 60;
        if (!Platform::FullScreenActivity::RunFrame(1.0 / 60, false)) Frame();
    };
    for (int i = 0; i < 60; ++i) frame();
    const float x = player->Position().x;
    Platform::FullScreenActivity::Start(std::make_unique<Covering>(20));
    while (Platform::FullScreenActivity::Current()) frame();
    EXPECT_FLOAT_EQ(player->Position().x, x) << "the game had no frames under the screen";
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(player->RealTimeOfPassForm(), 2.0f, 0.1f);
}

TEST_F(PlayerFixture, FirstGateStandsOnTheFirstColumnAfterTheStartAndIsPlacedWhenReached) {
    StartRun(GameMode::Single, "Dot");
    Level::Section* first = nullptr;
    float xWhenPlaced = -1;
    player->EventFirstSectionOfNotGatePassed.Add(this, [&](Level::Section* section) {
        first = section;
        xWhenPlaced = player->Position().x;
    });
    ASSERT_TRUE(FlyUntil([&] { return first != nullptr; }));
    // Not the run's first column: the level had laid at least one column before it.
    EXPECT_FALSE(first->IsFirstColumnInLevel);
    EXPECT_GE(first->CurrentColumnSectionIndex, 0);
    EXPECT_FALSE(first->IsStartLocation);
    EXPECT_GT(xWhenPlaced, 0);
    ASSERT_NE(player->NextGates(), nullptr);
    EXPECT_EQ(player->NextGates()->MySection(), first);
    EXPECT_EQ(player->FirstSectionWithColumns(), first);
}

TEST_F(PlayerFixture, ATrackThatEndsBeforeItsSecondColumnLeavesTheRunWithoutAFirstGate) {
    StartRun(GameMode::Single, "Dot", [](Player&) {
        // The world's stretch has a single column, and the figure below belongs to no world, so nothing follows it.
        auto* world = dynamic_cast<Level::Location*>(BalanceManager::Instance().Worlds()[0].Location());
        ReadContext context;
        TypeOf<Level::Location>().Read(world, Yaml::Parse("{m_totalSections: 40, m_columnEverySection: 1000}", "x"),
                                       context);
    });
    player->Forma()->Owner().SetName("Nowhere");
    bool placed = false;
    player->EventFirstSectionOfNotGatePassed.Add(this, [&](Level::Section*) { placed = true; });
    ASSERT_TRUE(FlyUntil([&] { return !player->NeedsFirstGate(); }, 30));
    const int laid = level->CurrentSectionIndex;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(placed);
    EXPECT_EQ(player->NextGates(), nullptr);
    EXPECT_EQ(level->CurrentSectionIndex, laid);
    EXPECT_GT(player->Position().x, 0);
}

TEST_F(PlayerFixture, GatesAreJudgedAndWallTouchesMarkedAtTheEndOfTheirOwnPhysicsStep) {
    StartRun(GameMode::Single, "Dot");
    ASSERT_TRUE(FlyUntil([&] { return player->NextGates() != nullptr; }));
    Level::Gate* gate = player->NextGates();
    Collider* trigger = gate->Owner().GetComponent<Collider>();
    ASSERT_NE(trigger, nullptr);
    SceneObject* wallObject = SceneObject::Create("Wall");
    wallObject->SetTag("Wall");
    Collider* wall = wallObject->AddComponent<BoxCollider>();
    // The figure's detectors report in the physics step, as contacts do; what each step saw is kept.
    struct Contacts : Component {
        std::function<void(int)> step;
        int count = 0;
        void OnPhysicsStep() override { step(++count); }
    };
    std::vector<int> passCountAt;
    auto* contacts = SceneObject::Create("Contacts")->AddComponent<Contacts>();
    contacts->step = [&](int n) {
        passCountAt.push_back(player->GatePassCount());
        switch (n) {
            case 1:
                player->OnDamageTriggerEnter(*wall);
                break;  // a wall grazed a step before the gate
            case 2:
                player->OnGatePassed(*trigger, true);
                break;  // its entry clears that touch
            case 3:
                player->OnGatePassed(*trigger, false);
                break;  // judged at the end of this step
            case 5:     // touched in the step of the entry, before it: counts
                player->OnDamageTriggerEnter(*wall);
                player->OnGatePassed(*trigger, true);
                break;
            case 6:
                player->OnGatePassed(*trigger, false);
                break;
        }
    };
    const int before = player->GatePassCount();
    for (int i = 0; i < 200 && contacts->count < 7; ++i) Frame();
    ASSERT_GE(passCountAt.size(), 7u);
    EXPECT_EQ(passCountAt[3], before + 1) << "judged in the step of the exit, not the one after";
    EXPECT_EQ(passCountAt[6], before + 2);
    ASSERT_GE(judged.size(), 2u);
    EXPECT_FALSE(judged[0].damaged);
    EXPECT_TRUE(judged[1].damaged);
}

TEST_F(PlayerFixture, CleanPassesScoreAndRaiseSpeedStepsAndHealth) {
    StartRun(GameMode::Single, "Dot");
    // No saved bonus: the run starts with the template's start health of 0.
    Profile::Instance().ProfileData().SetStartHealth(GameMode::Single, 0);
    player->SetStartHealth();
    ASSERT_FLOAT_EQ(player->CurHealth(), 0);
    ASSERT_TRUE(FlyGates(3));
    for (const Judged& gate : judged) EXPECT_FALSE(gate.damaged);
    // First pass: the ramp of one gate plus the first speed step.
    EXPECT_NEAR(judged[0].targetSpeedX, kStartSpeed + kRampPerGate + 0.5f, 1e-4f);
    EXPECT_NEAR(judged[0].fixedDelta, 0.03f - 0.02f / 6, 1e-6f);
    EXPECT_NEAR(judged[2].targetSpeedX, kStartSpeed + 3 * kRampPerGate + 1.5f, 1e-4f);
    EXPECT_NEAR(judged[2].fixedDelta, 0.03f - 0.02f * 3 / 6, 1e-6f);
    EXPECT_NEAR(judged[0].health, 0.05f, 1e-5f);
    EXPECT_NEAR(judged[2].health, 0.15f, 1e-5f);
    EXPECT_EQ(player->GatePassCount(), 3);
    EXPECT_EQ(player->GatePassInRow(), 3);
    EXPECT_EQ(messages.gatePassed, 3);

    ASSERT_EQ(messages.scores.size(), 3u);
    const std::vector<int> multipliers{1, 1, 2};
    float total = 0;
    for (size_t i = 0; i < 3; ++i) {
        const ScoreChangedEventArgs& score = messages.scores[i];
        EXPECT_EQ(score.Multiplier, multipliers[i]);
        EXPECT_FLOAT_EQ(score.FormScore, 3);
        // The bonus has run out by the time the figure reaches the gate.
        EXPECT_FLOAT_EQ(score.CurTotalBonus, 0);
        EXPECT_FLOAT_EQ(score.TotalAddedScore, score.Multiplier * 3 + score.GateScores);
        total += score.TotalAddedScore;
        EXPECT_FLOAT_EQ(judged[i].score, total);
    }
    EXPECT_FLOAT_EQ(player->FigureSessionStats().m_scores, total);
    EXPECT_EQ(messages.multipliers.back().CurrentCount, 3);
    EXPECT_EQ(messages.multipliers.back().PrevCount, 2);
}

TEST_F(PlayerFixture, BonusRunsDownBetweenGatesFromTheFigureFactor) {
    StartRun(GameMode::Single, "Dot");
    ASSERT_TRUE(FlyGates(1));
    ASSERT_FALSE(messages.bonuses.empty());
    // The window opens at the figure's factor, runs down through 1 and closes with 0.
    EXPECT_FLOAT_EQ(messages.bonuses.front().BonusProgress, 1);
    EXPECT_FLOAT_EQ(messages.bonuses.front().BonusScore, 3);
    float previous = 3;
    bool closed = false;
    for (const BonusScoreProgressEvent& bonus : messages.bonuses) {
        if (closed) break;
        EXPECT_LE(bonus.BonusScore, previous + 1e-5f);
        previous = bonus.BonusScore;
        if (bonus.BonusProgress == 0) closed = true;
    }
    EXPECT_TRUE(closed);
}

TEST_F(PlayerFixture, LongPressHoldsTheBonusUntilTheGateAndEndsThere) {
    StartRun(GameMode::Single, "Dot");
    const Vec2 middle(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    Input::InjectPointerDown(middle);
    int boosts = 0;
    player->EventBoost.Add(this, [&] { ++boosts; });
    ASSERT_TRUE(FlyUntil([&] { return Time::Scale() > 1.5f; }, 5));
    EXPECT_TRUE(player->NeedAddSpeedUp);
    ASSERT_TRUE(FlyGates(1));
    Input::InjectPointerUp(middle);
    ASSERT_EQ(messages.scores.size(), 1u);
    const ScoreChangedEventArgs& score = messages.scores[0];
    EXPECT_FLOAT_EQ(score.CurTotalBonus, 3);
    EXPECT_FLOAT_EQ(score.TotalAddedScore, 1 * 3 + score.GateScores + 3);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "entering the gate ends the speed-up";
    EXPECT_FALSE(player->NeedAddSpeedUp);
    EXPECT_EQ(boosts, 1);
}

TEST_F(PlayerFixture, ADragTurnsTheFigureWithinTwoFramesAndWithThePointer) {
    // The camera looks along +x with the screen's right at world -z: the side facing it follows the pointer when a
    // drag to the right turns the figure about -y and a drag upwards about -z.
    struct Case {
        Vec2 direction;
        Vec3 axis;
    };
    const Case cases[] = {{{1, 0}, {0, -1, 0}}, {{-1, 0}, {0, 1, 0}}, {{0, 1}, {0, 0, -1}}, {{0, -1}, {0, 0, 1}}};
    StartRun(GameMode::Single, "Dot");
    // Health for the gates it meets on the way: nobody steers.
    Profile::Instance().ProfileData().SetStartHealth(GameMode::Single, 100);
    player->SetStartHealth();
    for (double fps : {20.0, 60.0, 144.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(fps) + " fps, drag " + std::to_string(c.direction.x) + "," +
                         std::to_string(c.direction.y));
            SceneObject* figure = player->InnertiaRotator().PlatformTransform();
            ASSERT_NE(figure, nullptr);
            for (int i = 0; i < 30; ++i) Frame(1.0 / fps);  // at rest
            const Quat start = figure->Rotation();
            const Vec2 from(Screen::Width() * 0.5f, Screen::Height() * 0.4f);
            Input::InjectPointerDown(from);
            Frame(1.0 / fps);
            // A human drag: a tenth of the screen's width in a tenth of a second.
            const float perFrame = Screen::Width() * 0.1f / static_cast<float>(fps * 0.1);
            int moved = 0;
            for (int frame = 1; frame <= 2 && !moved; ++frame) {
                Input::InjectPointerMove(from + c.direction * perFrame * static_cast<float>(frame));
                Frame(1.0 / fps);
                if (Math::Angle(figure->Rotation(), start) > 0.5f) moved = frame;
            }
            EXPECT_GT(moved, 0) << "still after two frames of the drag";
            // The turn so far is about the axis that follows the pointer.
            const Quat turn = figure->Rotation() * glm::inverse(start);
            const Vec3 axis = glm::axis(turn) * (glm::angle(turn) > Math::Pi ? -1.0f : 1.0f);
            EXPECT_GT(glm::dot(axis, c.axis), 0.99f);
            Input::InjectPointerUp(from + c.direction * perFrame * 2.0f);
        }
    }
}

TEST_F(PlayerFixture, StruckGatesCostHealthAndTheFatalOneEndsInDeathThenAContinue) {
    StartRun(GameMode::Single, "Slab", [](Player&) {});
    // The saved start bonus was consumed when the player was made: set it again and restart the health from it.
    Profile::Instance().ProfileData().SetStartHealth(GameMode::Single, 2);
    player->SetStartHealth();
    EXPECT_FLOAT_EQ(player->CurHealth(), 2);
    EXPECT_EQ(Profile::Instance().ProfileData().GetStartHealth(GameMode::Single), 0);
    EventNames analytics;
    int deaths = 0;
    double deadAt = -1;
    player->EventDead().Add(this, [&] {
        ++deaths;
        deadAt = Time::Now();
    });
    ASSERT_TRUE(FlyGates(3));
    for (const Judged& gate : judged) EXPECT_TRUE(gate.damaged);
    EXPECT_FLOAT_EQ(judged[0].health, 1);
    EXPECT_FLOAT_EQ(judged[1].health, 0);
    EXPECT_FLOAT_EQ(judged[2].health, -1);
    EXPECT_EQ(player->GatePassInRow(), 0);
    EXPECT_TRUE(player->IsDead());
    EXPECT_FALSE(player->IsDeadForEndGame());
    EXPECT_EQ(messages.startDead, 1);
    EXPECT_TRUE(messages.scores.empty());
    // The profile's first death ever is reported once, before the death itself.
    EXPECT_EQ(analytics.names, (std::vector<std::string>{"FirstDead", "Dead"}));
    EXPECT_TRUE(Profile::Instance().ProfileData().m_firstDeadDetected);
    // Every strike resets the speed to the ramp alone.
    EXPECT_NEAR(judged[2].targetSpeedX, kStartSpeed + 3 * kRampPerGate, 1e-4f);

    // The dying figure flies on for 3 s at speed factor 1, a little less at the ramp's factor.
    const double fatalAt = Time::Now();
    const float xAtFatal = player->Position().x;
    ASSERT_TRUE(FlyUntil([&] { return deaths > 0; }, 5));
    const float factor = (kStartSpeed + 3 * kRampPerGate) / kStartSpeed;
    EXPECT_NEAR(deadAt - fatalAt, 3 / factor, 0.05);
    EXPECT_GT(player->Position().x, xAtFatal + 10);
    EXPECT_FLOAT_EQ(player->DeadProgress(), 1);
    const float xDead = player->Position().x;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(player->Position().x, xDead);
    EXPECT_EQ(deaths, 1);

    int healthEvents = 0;
    player->PlayerLink::EventHealthChanged.Add(this, [&](PlayerLink*, float, float) { ++healthEvents; });
    player->Resurect();
    EXPECT_FLOAT_EQ(player->CurHealth(), 1);
    EXPECT_FALSE(player->IsDead());
    EXPECT_EQ(player->ResurectCount(), 1);
    EXPECT_EQ(analytics.Count("PlayerDead"), 1);
    EXPECT_EQ(analytics.Count("Resurect"), 1);
    // The resurrection stands still, then the figure flies on.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(player->Position().x, xDead);
    EXPECT_GT(player->DeadProgress(), 0);
    ASSERT_TRUE(FlyUntil([&] { return player->DeadProgress() == 0; }, 5));
    Frame();
    EXPECT_GT(player->Position().x, xDead);
    EXPECT_EQ(healthEvents, 0);
    ASSERT_TRUE(FlyGates(4));
    EXPECT_FLOAT_EQ(judged[3].health, 0);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(PlayerFixture, KillForEndGameEndsTheRunWithoutADeathSequence) {
    StartRun(GameMode::Single, "Dot");
    int deaths = 0;
    player->EventDead().Add(this, [&] { ++deaths; });
    for (int i = 0; i < 30; ++i) Frame();
    player->KillForEndGame();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(player->IsDeadForEndGame());
    EXPECT_FLOAT_EQ(player->CurMoveSpeedXKoefficient(), 0);
    // Speed-following particle settings take the stopped factor; no effect is no failure.
    SceneObject* dust = SceneObject::Create("Dust");
    auto* changer = dust->AddComponent<GraphicEffects::Particle::ParamChangers::BurstsTimeOrbelith>();
    auto* effect =
        SceneObject::Create("Effect")->AddComponent<GraphicEffects::Particle::ParticlePlayerChildsOrbelith>();
    effect->m_particles.emplace_back(dust->AddComponent<ParticleSystem>());
    player->ApplyEffectPlayerKoefficient(nullptr);
    player->ApplyEffectPlayerKoefficient(effect);
    EXPECT_FLOAT_EQ(changer->Koefficient(), 0);
    const float x = player->Position().x;
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_FLOAT_EQ(player->Position().x, x);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerFixture, RandomModeSwitchesTheFigureAtTheThirdAndEveryFourthGate) {
    Random::Seed(7);
    StartRun(GameMode::Random, "");
    // Enough health to survive a striking figure.
    Profile::Instance().ProfileData().SetStartHealth(GameMode::Random, 20);
    player->SetStartHealth();
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<size_t> atGate;
    player->PlayerLink::EventFormChange.Add(this, [&](Figure* from, Figure* to) {
        changes.emplace_back(from->Name(), to->Name());
        atGate.push_back(judged.size());
    });
    ASSERT_TRUE(FlyGates(8, 240));
    ASSERT_EQ(changes.size(), 2u);
    // The change happens inside the judgement of the 3rd and the 7th gate, before its callback is raised.
    EXPECT_EQ(atGate, (std::vector<size_t>{2, 6}));
    for (const auto& [from, to] : changes) EXPECT_NE(from, to) << "the same figure never comes twice in a row";
    EXPECT_EQ(changes[1].first, changes[0].second);
    EXPECT_EQ(player->Forma()->Name(), changes[1].second);
    EXPECT_EQ(player->NextFigureForOpen(), nullptr);
}

TEST_F(PlayerFixture, ReachingTheOpeningScoreSwitchesToTheNextFigureInTheSameJudgement) {
    StartRun(GameMode::Single, "Dot");
    // Restored stats count towards the next figure's 1000 points.
    FigureStats restored;
    restored.m_scores = 998;
    player->SetFigureRestoredSessionStats(&restored);
    std::vector<std::string> forms;
    player->PlayerLink::EventFormChange.Add(this, [&](Figure* from, Figure* to) {
        forms.push_back(from->Name());
        forms.push_back(to->Name());
    });
    ASSERT_TRUE(FlyGates(1));
    EXPECT_EQ(forms, (std::vector<std::string>{"Dot", "Bead"}));
    EXPECT_EQ(player->Forma()->Name(), "Bead");
    EXPECT_EQ(messages.beforeReset, 1);
    ASSERT_EQ(messages.afterChange.size(), 1u);
    EXPECT_EQ(messages.afterChange[0].PrevFormName, "Dot");
    EXPECT_FALSE(messages.afterChange[0].IsNextFigureValidAndBeenBought);
    EXPECT_EQ(Profile::Instance().SelectedForm(), "Bead");
    EXPECT_TRUE(Level::IUnlockableExt::IsBought(*BalanceManager::Instance().Figures()[1]));
    // A figure not bought before comes with full health; its own score starts afresh; the next one to open wraps.
    EXPECT_FLOAT_EQ(judged[0].health, static_cast<float>(BalanceManager::Instance().MaxHealth()));
    EXPECT_FLOAT_EQ(player->FigureSessionStats().m_scores, 0);
    EXPECT_GT(player->TotalSessionStats().m_scores, 0);
    EXPECT_EQ(player->NextFigureForOpen()->Name(), "Slab");
    EXPECT_EQ(player->ResurectCount(), 0);

    // The slow motion dips the time scale and ends back at 1.
    ASSERT_FALSE(messages.switchForm.empty());
    EXPECT_TRUE(messages.switchForm.front());
    float lowest = 1;
    ASSERT_TRUE(FlyUntil(
        [&] {
            lowest = std::min(lowest, Time::Scale());
            return messages.switchForm.size() == 2;
        },
        20));
    EXPECT_LT(lowest, 0.75f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(messages.switchForm.back());
    ASSERT_TRUE(FlyUntil([&] { return player->InputEnabled; }, 10));
    // The next gate was built for the new figure, and the new figure passes it.
    ASSERT_TRUE(FlyGates(2));
    EXPECT_FALSE(judged[1].damaged);
}

}  // namespace PlayerTests
