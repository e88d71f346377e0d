/*
 * Follows runs through the profile: a run's score and plastic are written to the current run
 * record, and StoreCurStats adds them to the mode's totals and bests, pays the plastic, clears the
 * run and saves. The game flow's state, mode and player must be set before a run is stored,
 * because a store made in the menu is ignored. Other tests cover the daily bonus over a series of
 * launches, death counts by mode and figure, and the stars and unlocks earned by a run. Two tests
 * start the profile again to show that results survive, and that a run cut off by a kill is stored
 * once at the next launch.
 */
#include "ProgressionFixture.h"
#include "core/bus/ProgressionMessages.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/system/Json.h"
#include "progression/tasks/Task.h"

namespace {

using namespace Tests;

class ProfileTest : public ProgressionTest {
protected:
    // Writes straight into the profile's live run record, so the next store takes these values as
    // the run's result.
    void SetRun(float score, int plastic, const std::string& figure) {
        FigureStats& run = Holder().CurStats();
        run.m_scores = score;
        run.m_plastic = plastic;
        run.SetFigureName(figure);
    }
    /// A single-mode run set up on figure A by the game flow.
    Figure* StartSingleRun() {
        flow.state = GameState::Game;
        flow.mode = GameMode::Single;
        flow.player = player;
        TriggerDetecter* damage = nullptr;
        player->forma = FigureAt(1).InstantiateForPlayer(player->Owner(), damage, nullptr);
        // State, mode, player and figure are set before this event, so its listeners find a
        // complete run.
        flow.EventGameInited.Invoke();
        return player->forma;
    }
    void SetUp() override {
        ProgressionTest::SetUp();
        player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
    }
    TestPlayer* player = nullptr;
};

TEST_F(ProfileTest, AStoredRunRaisesTheModesTotalsAndBestsAndPaysItsPlastic) {
    flow.state = GameState::Game;
    flow.mode = GameMode::Free;
    // The bests start at 100 points and 2 plastic, so the run of 60 and 9 beats one of them and
    // not the other.
    Holder().GetModeStats(GameMode::Free).BestsStats() = Stats(100, 2);
    SetRun(60, 9, "B");
    Capture<PlasticChangedEventArg> plastic;
    Holder().StoreCurStats(GameMode::Free, false);

    const auto& mode = Holder().GetModeStats(GameMode::Free);
    // Bests are kept field by field: the score stays at 100 while plastic rises to 9. The last
    // added record holds the gain, 0 for the score and 9 - 2 = 7 for plastic.
    EXPECT_EQ(mode.BestsStats().m_scores, 100);
    EXPECT_EQ(mode.BestsStats().m_plastic, 9);
    EXPECT_EQ(mode.TotalStats().m_scores, 60);
    const auto& added = Record().LastAddedStats();
    EXPECT_EQ(added.BestsStats().m_scores, 0);
    EXPECT_EQ(added.BestsStats().m_plastic, 7);
    EXPECT_EQ(added.TotalStats().m_scores, 60);
    EXPECT_EQ(Record().LastAddedStatsMode(), GameMode::Free);
    EXPECT_EQ(Record().LastAddedStatsFormName(), "B");
    // The whole 9 is paid on top of the starting 10, in one balance event.
    EXPECT_EQ(Items().Plastic(), 19);
    ASSERT_EQ(plastic.got.size(), 1u);
    EXPECT_EQ(plastic.got[0].Delta, 9);
    EXPECT_TRUE(Holder().CurStats().IsClear());
    EXPECT_EQ(Holder().CurStats().FigureName(), "");
    EXPECT_EQ(Holder().LastFigureName, "B");
    EXPECT_EQ(Record().LastGameMode(), GameMode::Free);
    // No Save is called here, so the stored balance of 19 shows that storing a run also saves the
    // profile.
    EXPECT_EQ(
        Json::Parse(Preferences::Get().GetString(Profile::MainSaveKey)).Find("m_inventory")->Find("m_plastic")->AsInt(),
        19);

    flow.mode = GameMode::Random;
    SetRun(5, 0, "C");
    Holder().StoreCurStats(GameMode::Random, false);
    // The last figure name does not carry over: storing this random run leaves it empty, although
    // the run was made with "C".
    EXPECT_EQ(Holder().LastFigureName, "");
    EXPECT_EQ(Holder().GetModeStats(GameMode::Random).TotalStats().m_scores, 5);
}

TEST_F(ProfileTest, AnEmptyRunOrAMenuStoreChangesNothingButTheSingleFigureTracking) {
    // With the key removed, its absence at the end proves that neither store saved anything.
    Preferences::Get().DeleteKey(Profile::MainSaveKey);
    SetRun(40, 1, "C");
    Holder().StoreCurStats(GameMode::Single, false);  // in the menu
    // A store made in the menu must not clear the run either, so the 40 points are still there.
    EXPECT_EQ(Holder().CurStats().m_scores, 40);
    flow.state = GameState::Game;
    SetRun(0, 0, "C");
    // The last single statistics belong to "B" with 70 points. The empty run with "C" switches
    // them to "C" and restarts their score at 0, though totals and the saved document stay as they
    // are.
    Record().LastSingleStats().m_scores = 70;
    Record().LastSingleStats().SetFigureName("B");
    Holder().StoreCurStats(GameMode::Single, false);
    EXPECT_EQ(Record().LastSingleStats().FigureName(), "C");
    EXPECT_EQ(Record().LastSingleStats().m_scores, 0);
    EXPECT_EQ(Record().LastGameMode(), GameMode::Single);
    EXPECT_EQ(Holder().GetModeStats(GameMode::Single).TotalStats().m_scores, 0);
    EXPECT_FALSE(Preferences::Get().HasKey(Profile::MainSaveKey));
}

/// A run player whose current-figure statistics are the profile's run record, as in the game.
class StoringPlayer : public TestPlayer {
public:
    // The pointer must be set before the player is used, since it is dereferenced without a check.
    FigureStats& FigureSessionStats() override { return *run; }
    FigureStats* run = nullptr;
};

TEST_F(ProfileTest, TheBestOfASingleRunCountsTheWholeRunAcrossOpenedFigures) {
    auto* runner = SceneObject::Create("Runner")->AddComponent<StoringPlayer>();
    runner->run = &Holder().CurStats();
    flow.state = GameState::Game;
    flow.mode = GameMode::Single;
    flow.player = runner;
    // The first figure's 34 points open the next figure and are stored; the run goes on to 36 in all.
    SetRun(34, 3, "A");
    // The player's total is raised before each store, because the best is taken from it and not
    // from the part just stored.
    runner->total.m_scores = 34;
    runner->total.m_plastic = 3;
    Holder().StoreCurStats(GameMode::Single, false);
    SetRun(2, 1, "B");
    runner->total.m_scores = 36;
    runner->total.m_plastic = 4;
    Holder().StoreCurStats(GameMode::Single, false);

    const auto& mode = Holder().GetModeStats(GameMode::Single);
    // The best is the whole run of 36, while the totals add the stored parts: 34 + 2 = 36.
    // Counting the parts alone would have left the best at 34. The gain of the second store is 36
    // - 34 = 2.
    EXPECT_EQ(mode.BestsStats().m_scores, 36);
    EXPECT_EQ(mode.BestsStats().m_plastic, 4);
    EXPECT_EQ(mode.TotalStats().m_scores, 36);
    EXPECT_EQ(Record().LastAddedStats().BestsStats().m_scores, 2);
}

TEST_F(ProfileTest, TheDailyStreakFollowsTheDaysBetweenLaunches) {
    // The due flag is compared before the bonus is collected, the streak and the balance after it.
    struct Launch {
        int day;
        bool collect;
        bool due;
        int streak;  // after collecting
        int plastic;
    };
    // Day 10 is the first launch: a fresh record counts as launched at tick 0.
    const Launch launches[] = {
        {10, true, false, -1, 10},   {11, true, true, 1, 20},   {12, true, true, 2, 40},
        {12, true, false, 2, 40},    {13, true, true, 2, 70},   {14, true, true, 2, 100},
        {16, false, false, -1, 100}, {17, false, true, 0, 100}, {17, true, false, 0, 100},
    };
    // A launch on the day after the last one makes a bonus due; one on the same day does not, and
    // a gap sets the streak to -1. The streak before collecting picks the row: 0 pays 10, 1 pays
    // 20 and 2 pays 30, where it stays. On day 17 the streak is 0 and the bonus is left, and the
    // second launch that day does not offer it again.
    for (const Launch& launch : launches) {
        m_clock->utc = NoonOfDay(launch.day);
        Holder().GameLaunched();
        EXPECT_EQ(Record().NeedMarkDailyBonus, launch.due) << "day " << launch.day;
        // Also called on launches with nothing due, where it must change neither the streak nor
        // the balance.
        if (launch.collect) Record().MarkDailyBonus();
        EXPECT_EQ(Record().DailyBonusMarkedCount(), launch.streak) << "day " << launch.day;
        EXPECT_EQ(Items().Plastic(), launch.plastic) << "day " << launch.day;
    }
}

TEST_F(ProfileTest, DeathsAreCountedPerModeAndFigure) {
    Figure& c = FigureAt(3);
    Holder().SetLastGameEndPlayerDead(true, c, GameMode::Single);
    Holder().SetLastGameEndPlayerDead(true, c, GameMode::Single);
    Holder().SetLastGameEndPlayerDead(true, c, GameMode::Random);
    // An end without a death clears the flag but leaves the count for that mode and figure at 1.
    Holder().SetLastGameEndPlayerDead(false, c, GameMode::Random);
    EXPECT_FALSE(Holder().LastGameEndPlayerDead);
    EXPECT_EQ(Record().GetGameEndDeadCount(c, GameMode::Single), 2);
    EXPECT_EQ(Record().GetGameEndDeadCount(c, GameMode::Random), 1);
    EXPECT_EQ(Record().GetGameEndDeadCount(FigureAt(2), GameMode::Single), 0);

    Capture<StarsChangedEventArgs> stars;
    // Setting the value it already has raises no event, so the change to 4 is the single one
    // captured.
    Record().SetStarsCount(0);
    Record().SetStarsCount(4);
    ASSERT_EQ(stars.got.size(), 1u);
    EXPECT_EQ(stars.got[0].StarsCount, 4);
    // Once the counter stands at the largest int, a later call with 3 leaves it there.
    Record().SetGameMusicPlayed(2147483647);
    Record().SetGameMusicPlayed(3);
    EXPECT_EQ(Record().GameMusicPlayed(), 2147483647);
}

TEST_F(ProfileTest, AStoredRunIsSavedAndReadBackWithItsTotalsUnlocksAndStars) {
    Figure* a = StartSingleRun();
    // These events feed A's three tasks: five gates give 5, the drop in health from 3 to 2 gives
    // 1, and the ten seconds between the start and the first move give 10.
    for (int i = 0; i < 5; ++i) player->EventGatePassed.Invoke(nullptr, false);
    player->EventHealthChanged.Invoke(player, 3, 2);
    player->EventInitStartGame.Invoke();
    m_clock->real += 10;
    player->EventMove.Invoke(0);
    // The next figure is reached: A's results earn 2 stars (3 + 2 + 3 over three tasks).
    TriggerDetecter* damage = nullptr;
    Figure* b = FigureAt(2).InstantiateForPlayer(player->Owner(), damage, nullptr);
    player->EventFormChange.Invoke(a, b);
    player->forma = b;
    // B's own count starts from zero: these two gates make the 2 that is read back after the
    // relaunch, while A's stored result stays 5.
    player->EventGatePassed.Invoke(nullptr, true);
    player->EventGatePassed.Invoke(nullptr, false);
    SetRun(250, 12, "A");
    // The run is stored while the state is still Game; after the switch to the main menu the call
    // would be ignored.
    Holder().StoreCurStats(GameMode::Single, false);
    flow.EventBeginDeInitGame.Invoke();
    flow.state = GameState::MainMenu;

    Relaunch();
    const auto& single = Holder().GetModeStats(GameMode::Single);
    EXPECT_EQ(single.TotalStats().m_scores, 250);
    EXPECT_EQ(single.TotalStats().m_plastic, 12);
    EXPECT_EQ(single.BestsStats().m_scores, 250);
    EXPECT_EQ(Items().Plastic(), 22);
    // The 250 points on A are above the 100 that B needs. Opening a figure does not buy it, as the
    // check two lines down shows.
    EXPECT_TRUE(Level::IUnlockableExt::IsOpened(FigureAt(2)));   // B needs 100 on A
    EXPECT_FALSE(Level::IUnlockableExt::IsOpened(FigureAt(3)));  // C needs 200 on B
    EXPECT_FALSE(Level::IUnlockableExt::IsBought(FigureAt(2)));
    EXPECT_EQ(Record().StarsCount(), 2);
    EXPECT_EQ(Record().SingleStarsCount(), 2);
    EXPECT_EQ(Tables().GetStarsCount(0), 2);
    EXPECT_EQ(Tables().GetStarsCount(1), 0);
    EXPECT_EQ(Record().GetTaskData(0, 0).FactValue(), 5);
    EXPECT_EQ(Record().GetTaskData(0, 1).FactValue(), 1);
    EXPECT_EQ(Record().GetTaskData(0, 2).FactValue(), 10);
    ASSERT_EQ(Record().LastSingleTaskDatas().size(), 3u);
    EXPECT_EQ(Record().LastSingleTaskDatas()[0].FactValue(), 2);  // B's running value when the run was stored
    EXPECT_EQ(Record().LastSingleStats().FigureName(), "A");
    EXPECT_EQ(Record().LastSingleStats().m_scores, 250);
    // Location 2 has no requirement and is granted; the blue colour needs a total of 500.
    EXPECT_TRUE(Level::IUnlockableExt::IsBought(Content<Tests::Location>("Prefabs/Locations/L2")));
    EXPECT_EQ(Items().Locations().NewOpenedNumbers(), std::vector<int>{2});
    EXPECT_FALSE(Level::IUnlockableExt::IsBought(Content<Tests::Chromaticity>("Prefabs/Colors/Blue")));
}

TEST_F(ProfileTest, ARunLeftUnstoredIsStoredAtTheNextLaunch) {
    flow.state = GameState::Game;
    flow.mode = GameMode::Free;
    // The mode is kept in the record, because the next launch has no running game from which to
    // learn where the run belongs.
    Record().SetLastGameMode(GameMode::Free);
    SetRun(250, 5, "C");
    // Losing focus has to write the unfinished run to disk, as that file is all that is left after
    // a kill.
    Holder().OnFocus(false);
    // The application is killed during the run: what is on the disk now is what the next launch finds.
    std::filesystem::path killed = m_folder / "killed";
    std::filesystem::create_directories(killed);
    // The file is copied before the profile is freed, so nothing written during an orderly
    // shutdown can get into the copy.
    std::filesystem::copy_file(Preferences::Get().File(), killed / "preferences.json");
    // The flow is taken out of the run, so the mode has to come from the stored record and not
    // from the flow.
    flow.state = GameState::MainMenu;
    flow.mode = GameMode::Number;
    Profile::FreeInstance();
    m_folder = killed;
    Preferences::Open(m_folder);
    Profile::InitInstance();

    const auto& free = Holder().GetModeStats(GameMode::Free);
    EXPECT_EQ(free.TotalStats().m_scores, 250);
    EXPECT_EQ(free.BestsStats().m_scores, 250);
    EXPECT_EQ(Items().Plastic(), 15);
    EXPECT_TRUE(Holder().CurStats().IsClear());
    EXPECT_EQ(Holder().LastGameMode(), GameMode::Free);
    Preferences disk(m_folder);
    Data stored = Json::Parse(disk.GetString(Profile::MainSaveKey));
    // The disk already holds the cleared run together with the paid balance, 10 + 5 = 15. If the
    // old run were still there, another kill would pay it a second time.
    EXPECT_EQ(stored.Find("m_curStats")->Find("m_scores")->AsFloat(), 0);
    EXPECT_EQ(stored.Find("m_inventory")->Find("m_plastic")->AsInt(), 15);

    // A further launch finds no run to store: the total stays at 250 and the last mode is single
    // again.
    Relaunch();
    EXPECT_EQ(Holder().LastGameMode(), GameMode::Single);
    EXPECT_EQ(Holder().GetModeStats(GameMode::Free).TotalStats().m_scores, 250);
}

}  // namespace
