/*
 * Follows a task from its bare rules up to whole runs, in which lower measured values earn more
 * stars. The tests act as the game does: they choose a mode, give the flow a player, raise
 * EventGameInited, then send player events or score messages and read the tasks, the profile
 * record and the star messages. EventBeginDeInitGame ends a run and releases its tasks, so it has
 * to come before the next EventGameInited. Random targets work the other way round and are reached
 * by rising scores.
 */
#include "ProgressionFixture.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/system/Log.h"
#include "progression/tasks/TaskKinds.h"

namespace {

using namespace Tests;
using BroadcastEvent::BroadcastEventManager;

// With thresholds 10, 20 and 30, a value of 11 is still covered by 20 and 30 and earns two stars,
// while 31 is covered by none. The largest int stands for "no result" and so earns nothing.
TEST(TaskRulesTest, StarsCountTheThresholdsAtLeastTheValue) {
    const std::vector<int> thresholds = {10, 20, 30};
    const std::pair<int, int> stars[] = {{0, 3}, {10, 3}, {11, 2}, {30, 1}, {31, 0}, {2147483647, 0}};
    for (auto [value, expected] : stars)
        EXPECT_EQ(Tasks::Task::CalcTaskStarsValue(thresholds, value), expected) << value;

    Tasks::TaskData saved;
    saved.SetFactValue(25);
    // Lower is better, so 40 does not replace 25. The 12 further down does, and PrevValue then
    // tells the value held before that attempt.
    saved.SetBestValue(40);
    EXPECT_EQ(saved.FactValue(), 25);
    EXPECT_EQ(saved.PrevValue(), 25);
    saved.SetBestValue(12);
    EXPECT_EQ(saved.FactValue(), 12);
    EXPECT_EQ(saved.PrevValue(), 25);
}

class TasksTest : public ProgressionTest {
protected:
    // The base starts the tables and the profile first; only then does the flow get its player, so
    // both start without one.
    void SetUp() override {
        ProgressionTest::SetUp();
        player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
        flow.player = player;
        flow.state = GameState::Game;
    }
    // Creates the figure on the player's object from its one-based number. It does not make it the
    // current figure; a test assigns player->forma itself.
    Figure* Instance(int number) {
        TriggerDetecter* damage = nullptr;
        return FigureAt(number).InstantiateForPlayer(player->Owner(), damage, nullptr);
    }
    Tasks::Task& FlowTask(size_t index) { return *Tables().TasksFlow().Tasks()[index]; }
    // Posts a score rise on the bus without touching player->total, so a test that needs the run's
    // total to match must set it separately.
    void Score(float added) { BroadcastEventManager::Instance().Call(ScoreChangedEventArgs(0, 1, added, added, 0)); }
    TestPlayer* player = nullptr;
};

TEST_F(TasksTest, AMeasuredValueChangesItsStarsAndSaturates) {
    Tasks::Task& gates = FlowTask(0);
    Tasks::TaskData saved;
    std::vector<int> values, stars;
    // The handlers capture local vectors by reference while the task lives on in the tables, so
    // they are removed at the end of the test, before the vectors go.
    gates.EventValueChanged.Add(this, [&](Tasks::Task*, int value) { values.push_back(value); });
    gates.EventStarsChanged.Add(this, [&](Tasks::Task*, int count) { stars.push_back(count); });
    // Measuring starts from 9. A change of 0 raises no event; the next two give 10, which still
    // earns three stars, and 11, which earns two.
    gates.Init(Tables().TasksFlow().Configs()[0][0], &saved, 9);
    gates.ChangeValue(0);
    gates.ChangeValue(1);
    gates.ChangeValue(1);
    EXPECT_EQ(values, (std::vector<int>{10, 11}));
    EXPECT_EQ(stars, (std::vector<int>{3, 2}));
    // The target for a star count is the highest value that still earns it: 10 for three stars, 30
    // for one. Counts outside 1 to 3 give -1.
    EXPECT_EQ(gates.GetTargetValue(3), 10);
    EXPECT_EQ(gates.GetTargetValue(1), 30);
    EXPECT_EQ(gates.GetTargetValue(4), -1);
    EXPECT_EQ(gates.GetTargetValue(0), -1);

    // A "none" value restored into a run stays "none" instead of wrapping round to full stars.
    Tasks::TaskData none;
    gates.SetCurTaskData(&none);
    gates.ChangeValue(5);
    EXPECT_EQ(gates.CurValue(), 2147483647);
    EXPECT_EQ(gates.CurTaskStarsCount(), 0);
    // The result goes to the data given to Init, not to the one set as current, and "none" does
    // not turn into a real best there.
    gates.SaveBestToData();
    EXPECT_EQ(saved.FactValue(), 2147483647);
    gates.DeInit();
    gates.EventValueChanged.RemoveAll(this);
    gates.EventStarsChanged.RemoveAll(this);
}

TEST_F(TasksTest, TimeCountsWholeSecondsOfPlayAndCarriesTheFraction) {
    flow.mode = GameMode::Single;
    player->forma = Instance(1);
    flow.EventGameInited.Invoke();
    Tasks::Task& time = FlowTask(2);
    player->EventInitStartGame.Invoke();
    // 2.7 seconds count as 2 whole ones, and the 0.7 is kept for the next measurement.
    m_clock->real += 2.7;
    player->EventMove.Invoke(0);
    EXPECT_EQ(time.CurValue(), 2);
    player->pause = true;
    // The 20 seconds pass while pause is set, so they are dropped without disturbing the carried
    // fraction.
    m_clock->real += 20;
    player->EventNotMove.Invoke(0);
    player->EventPause.Invoke();
    player->pause = false;
    m_clock->real += 0.4;
    player->EventMove.Invoke(0);
    EXPECT_EQ(time.CurValue(), 3);  // 0.7 carried plus 0.4
    // Once the death has begun, time no longer counts: the 5 seconds leave the value at 3.
    player->deadProgress = 0.5f;
    m_clock->real += 5;
    player->EventNotMove.Invoke(0);
    EXPECT_EQ(time.CurValue(), 3);
    flow.EventBeginDeInitGame.Invoke();
}

TEST_F(TasksTest, ReachingTheNextFigureSavesTheResultsAddsTheStarsAndRestartsOnTheNewFigure) {
    flow.mode = GameMode::Single;
    Figure* a = Instance(1);
    player->forma = a;
    flow.EventGameInited.Invoke();
    // 25 gates exceed the limits of 10 and 20 and fit only within 30.
    for (int i = 0; i < 25; ++i) player->EventGatePassed.Invoke(nullptr, false);  // 1 star
    // A fall from 3 to 0.5 loses 2.5, of which the whole 2 are counted.
    player->EventHealthChanged.Invoke(player, 3, 0.5f);                           // 2 lost: 1 star
    player->EventHealthChanged.Invoke(player, 0.5f, 3);                           // gains do not count
    // Created only now, so it holds nothing but the message caused by the figure change below.
    Capture<StarsChangedEventArgs> stars;
    Figure* b = Instance(2);
    // The player still flies A while it reports the change; the tasks follow B.
    player->EventFormChange.Invoke(a, b);
    // Figures and tasks are indexed from 0 here, so (1, 0) is the gate task of figure 2. The task
    // must already point at the new figure's data while the old results are stored under index 0.
    EXPECT_EQ(FlowTask(0).SavedTaskData(), &Record().GetTaskData(1, 0));
    EXPECT_EQ(FlowTask(0).CurValue(), 0);
    EXPECT_EQ(Record().GetTaskData(0, 0).FactValue(), 25);
    EXPECT_EQ(Record().GetTaskData(0, 1).FactValue(), 2);
    EXPECT_EQ(Record().GetTaskData(0, 2).FactValue(), 0);
    EXPECT_EQ(Tables().GetStarsCount(0), 1);  // (1 + 1 + 3) / 3
    EXPECT_EQ(Record().SingleStarsCount(), 1);
    ASSERT_EQ(stars.got.size(), 1u);
    EXPECT_EQ(stars.got[0].StarsCount, 1);

    // B flown worse than nothing saved before: its stars rise from 0; then a poorer run on B adds nothing.
    player->forma = b;
    for (int i = 0; i < 5; ++i) player->EventGatePassed.Invoke(nullptr, false);
    Figure* c = Instance(3);
    player->EventFormChange.Invoke(b, c);
    EXPECT_EQ(Record().StarsCount(), 4);  // B: (3 + 3 + 3) / 3
    flow.EventBeginDeInitGame.Invoke();
    flow.EventGameInited.Invoke();  // B again
    player->forma = b;
    // 40 gates pass the last limit of 30 and earn nothing, so neither the saved best of 5 nor the
    // star total may change.
    for (int i = 0; i < 40; ++i) player->EventGatePassed.Invoke(nullptr, false);
    player->EventFormChange.Invoke(b, c);
    EXPECT_EQ(Record().StarsCount(), 4);
    EXPECT_EQ(Record().GetTaskData(1, 0).FactValue(), 5);
    EXPECT_EQ(Record().GetTaskData(1, 0).PrevValue(), 5);
    flow.EventBeginDeInitGame.Invoke();
}

TEST_F(TasksTest, ARunEndedBeforeTheNextFigureSavesNoResultButStoresItsLastValues) {
    flow.mode = GameMode::Single;
    player->forma = Instance(1);
    flow.EventGameInited.Invoke();
    for (int i = 0; i < 4; ++i) player->EventGatePassed.Invoke(nullptr, false);
    flow.EventBeginDeInitGame.Invoke();
    // Raised after the run ended, to show that the tasks have let go of the player: the stored
    // value further down is 4, not 5.
    player->EventGatePassed.Invoke(nullptr, false);  // released: no longer counted
    EXPECT_EQ(FlowTask(0).CurTaskData(), nullptr);
    // A best is saved only when the next figure is reached, so the record still holds "none".
    EXPECT_EQ(Record().GetTaskData(0, 0).FactValue(), 2147483647);
    EXPECT_EQ(Record().StarsCount(), 0);

    // The run is stored after its tasks were released: their last running values are kept.
    Holder().CurStats().m_scores = 30;
    Holder().CurStats().SetFigureName("A");
    Holder().StoreCurStats(GameMode::Single, false);
    ASSERT_EQ(Record().LastSingleTaskDatas().size(), 3u);
    EXPECT_EQ(Record().LastSingleTaskDatas()[0].FactValue(), 4);
    EXPECT_EQ(Record().LastSingleTaskDatas()[1].FactValue(), 0);

    // A next run with no figure to measure stores none of the values of the run before it.
    player->forma = nullptr;
    flow.EventGameInited.Invoke();
    flow.EventBeginDeInitGame.Invoke();
    Holder().CurStats().m_scores = 10;
    Holder().StoreCurStats(GameMode::Single, false);
    ASSERT_EQ(Record().LastSingleTaskDatas().size(), 3u);
    EXPECT_EQ(Record().LastSingleTaskDatas()[0].FactValue(), Tasks::TaskData::kNone);
}

TEST_F(TasksTest, FigureAndWorldStarsComeFromTheSavedBests) {
    // Writes the three bests of a figure straight into the record, without playing a run. The
    // figure index starts at 0.
    auto save = [&](int figure, int gates, int health, int seconds) {
        Record().GetTaskData(figure, 0).SetFactValue(gates);
        Record().GetTaskData(figure, 1).SetFactValue(health);
        Record().GetTaskData(figure, 2).SetFactValue(seconds);
    };
    save(0, 10, 0, 30);  // 3 + 3 + 3
    save(1, 20, 1, 60);  // 2 + 2 + 2
    save(2, 10, 1, 90);  // 3 + 2 + 1
    EXPECT_EQ(Tables().GetStarsCount(0), 3);
    EXPECT_EQ(Tables().GetStarsCount(1), 2);
    EXPECT_EQ(Tables().GetStarsCount(2), 2);
    // A world averages the whole stars of its figures, 3 + 2 + 2, and the division drops the
    // remainder.
    EXPECT_EQ(Tables().GetStarsCount(*Tables().GetWorld(1)), 2);  // 7 / 3
    EXPECT_EQ(Tables().GetStarsCount(3), 0);                      // never saved
    EXPECT_EQ(Tables().GetStarsCount(*Tables().GetWorld(2)), 0);
    save(3, 30, 2, 91);  // 1 + 1 + 0 = 2 / 3
    EXPECT_EQ(Tables().GetStarsCount(3), 0);
    // An index beyond the table gives 0 stars.
    EXPECT_EQ(Tables().GetStarsCount(99), 0);
}

TEST_F(TasksTest, RandomTargetsAreReachedOneAfterAnother) {
    flow.mode = GameMode::Random;
    // The run's total seeds the target as a whole number, so 50.7 starts it at 50.
    player->total.m_scores = 50.7f;
    Record().SetRandomTaskCompleted(-7);  // a stored count below "none" reads as none
    EXPECT_TRUE(Tables().HasNextRandomTask());
    EXPECT_EQ(Tables().GetNextRandomTaskValue(), 100);
    EXPECT_EQ(Tables().GetNextRandomTaskStarsReward(), 1);
    flow.EventGameInited.Invoke();
    Tasks::Task& task = *Tables().RandomMainTask();
    EXPECT_EQ(task.CurValue(), 50);
    // 50 + 49 = 99 stays one short of the first target, so the stored count is not touched, not
    // even to tidy the -7.
    Score(49);
    EXPECT_EQ(Record().RandomTaskCompleted(), -7);
    // The total is raised before the message goes out, because the next target reads it the moment
    // the first one is reached.
    player->total.m_scores = 350;
    Score(250);  // 349 reaches 100 only: the next target starts from the run's total
    EXPECT_EQ(Record().RandomTaskCompleted(), 0);
    EXPECT_EQ(task.CurValue(), 350);
    player->total.m_scores = 550;
    // 350 + 250 = 600 reaches the second target, which adds 2 stars to the 1 before. The third
    // then starts from the total of 550.
    Score(250);
    EXPECT_EQ(Record().RandomTaskCompleted(), 1);
    EXPECT_EQ(Record().RandomStarsCount(), 3);
    EXPECT_EQ(Record().StarsCount(), 3);
    // 550 + 49 = 599 is still short; one more point makes 600 and adds the last 3 stars.
    Score(49);
    EXPECT_EQ(Record().RandomTaskCompleted(), 1);
    Score(1);  // exactly the target
    EXPECT_EQ(Record().RandomTaskCompleted(), 2);
    EXPECT_EQ(Record().StarsCount(), 6);
    EXPECT_FALSE(Tables().HasNextRandomTask());
    // With the chain used up the task has no config, so further scores neither complete anything
    // nor add stars.
    EXPECT_EQ(task.TaskConfig(), nullptr);
    Score(1000);
    EXPECT_EQ(Record().StarsCount(), 6);
    flow.EventBeginDeInitGame.Invoke();
    flow.EventGameInited.Invoke();  // nothing left to start
    EXPECT_EQ(task.TaskConfig(), nullptr);

    // The count is compared with its earlier value because the log is shared. A config that is not
    // one of the targets earns 0 and logs exactly one error.
    int errors = Log::ErrorCount();
    Tasks::TaskConfig stranger;
    EXPECT_EQ(Tables().GetRandomStarsCount(&task, &stranger), 0);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(TasksTest, ASingleRunStartsNoRandomTargetAndARandomRunStartsNoSingleTask) {
    flow.mode = GameMode::Single;
    player->forma = Instance(1);
    flow.EventGameInited.Invoke();
    // A null config marks a task that is not running. The test reads it for both kinds of task to
    // see which one the mode started, and once more after the end to see the random one released.
    EXPECT_EQ(Tables().RandomMainTask()->TaskConfig(), nullptr);
    flow.EventBeginDeInitGame.Invoke();
    flow.mode = GameMode::Random;
    flow.EventGameInited.Invoke();
    EXPECT_EQ(FlowTask(0).TaskConfig(), nullptr);
    EXPECT_NE(Tables().RandomMainTask()->TaskConfig(), nullptr);
    flow.EventBeginDeInitGame.Invoke();
    EXPECT_EQ(Tables().RandomMainTask()->TaskConfig(), nullptr);
}

}  // namespace
