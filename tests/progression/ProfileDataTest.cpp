/*
 * Pins down how the profile record is written, read back, migrated and repaired. Tests either
 * change the record through its accessors and save it, or free the profile instance, put a
 * hand-written document in the store and create the instance again so that it reads that text.
 * Results are then checked through the accessors, in the stored text, or in a second store opened
 * on the same folder. Numbers outside their range fall back without making lists longer, and a
 * document that cannot be read is copied to a backup key before a fresh record takes over.
 */
#include "ProgressionFixture.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"

namespace {

using namespace Tests;

// Returns the text exactly as stored, so a test can tell an untouched document from one written
// again with the same values.
std::string Stored() {
    return Preferences::Get().GetString(Profile::MainSaveKey);
}

Data StoredData() {
    return Json::Parse(Stored());
}

class ProfileDataTest : public ProgressionTest {};

TEST_F(ProfileDataTest, TheDocumentHoldsEveryMemberInOrderAndAFreshRecordMigratesOnce) {
    Holder().Save();
    Data first = StoredData();
    std::vector<std::string> names;
    // Members are walked in document order, so the comparison below fails on a moved name as well
    // as on a missing or added one.
    for (const auto& [name, value] : first.Members()) names.push_back(name);
    const std::vector<std::string> expected = {"m_version",
                                               "m_gameMultiplier",
                                               "m_settings",
                                               "m_inventory",
                                               "m_curStats",
                                               "m_lastAddedStats",
                                               "m_lastAddedStatsMode",
                                               "m_lastAddedStatsFormName",
                                               "m_figureStats",
                                               "m_modesStats",
                                               "m_selectedForm",
                                               "m_selectedFormTexture",
                                               "m_startHealth",
                                               "m_gameMusicPlayed",
                                               "m_gameLaunchesCount",
                                               "m_inGameSessionLaunches",
                                               "m_lastShowedInGameSessionLaunches",
                                               "m_lastGameLaunchTimeTicks",
                                               "m_nextLoadingSpriteIndex",
                                               "m_lastSingleStats",
                                               "m_lastSingleTaskDatas",
                                               "m_dailyBonusMarkedCount",
                                               "m_lastGameMode",
                                               "m_describedModes",
                                               "m_lastSavedScoresRank",
                                               "m_gameModeFormGameEndDeads",
                                               "m_isRandomTipShowed",
                                               "m_isColorTipShowed",
                                               "m_isLocationTipShowed",
                                               "m_buyFigureTipDone",
                                               "m_selectedLocation",
                                               "m_flowTaskData",
                                               "m_randomTaskCompleted",
                                               "m_starsCount",
                                               "m_singleStarsCount",
                                               "m_randomStarsCount",
                                               "m_taskStarsOpened",
                                               "m_rateUsShowedForForm",
                                               "m_firstDeadDetected"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(first.Find("m_version")->AsInt(), 3);
    EXPECT_EQ(
        Json::Format(*first.Find("m_inventory")),
        R"({"m_locations":{"m_newOpenedNumbers":[],"m_lastBoughtNumber":-1,"m_lastOpenedNumber":-1},)"
        R"("m_figures":{"m_newOpenedNumbers":[],"m_lastBoughtNumber":-1,"m_lastOpenedNumber":-1},)"
        R"("m_colors":{"m_newOpenedNumbers":[],"m_lastBoughtNumber":-1,"m_lastOpenedNumber":-1},)"
        R"("m_boosters":{"m_newOpenedNumbers":[],"m_lastBoughtNumber":-1,"m_lastOpenedNumber":-1},)"
        R"("m_boosterLevels":[],)"
        R"("m_textures":{"m_newOpenedNumbers":[],"m_lastBoughtNumber":-1,"m_lastOpenedNumber":-1,)"
        R"("m_boughtNumbers":[]},"m_plastic":10,"m_checkCorrectSetFormBought":false,"m_lastFigureOpened":false})");
    EXPECT_EQ(first.Find("m_modesStats")->Items().size(), 4u);
    // The entry's place in the list equals its mode number: index 3 holds mode 3, with the default
    // health of 3.
    EXPECT_EQ(Json::Format(first.Find("m_startHealth")->Items()[3]), R"({"m_startHealth":3,"m_forGameMode":3})");

    // The next launch stores it again at once, at version 4. Beside the version, reading adds the per-figure entries
    // and stores the first texture's number for "none".
    Relaunch();
    Data second = StoredData();
    EXPECT_EQ(second.Find("m_version")->AsInt(), 4);
    // One entry is added for each of the six figures in the test tables.
    EXPECT_EQ(second.Find("m_figureStats")->Items().size(), 6u);
    EXPECT_EQ(second.Find("m_selectedFormTexture")->AsInt(), 1);
    // Members are matched by index, which works because both documents keep the same order. The
    // three skipped names are those that the second launch is expected to change.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "m_version" || names[i] == "m_figureStats" || names[i] == "m_selectedFormTexture") continue;
        EXPECT_EQ(Json::Format(first.Members()[i].second), Json::Format(second.Members()[i].second)) << names[i];
    }

    // A record at version 4 or above is not rewritten by reading.
    Profile::FreeInstance();
    // The spaces inside the braces matter: the formatter writes none, so even a rewrite with equal
    // values would break the comparison with this text.
    std::string later = R"({ "m_version": 5, "m_gameMusicPlayed": 2 })";
    Preferences::Get().SetString(Profile::MainSaveKey, later);
    Profile::InitInstance();
    EXPECT_EQ(Stored(), later);
    EXPECT_EQ(Record().CurVersion(), 5);
}

TEST_F(ProfileDataTest, PerFigureEntriesAreAddedOnlyToADocumentWithoutAny) {
    Profile::FreeInstance();
    Preferences::Get().SetString(Profile::MainSaveKey, R"({"m_version": 4})");
    Profile::InitInstance();
    ASSERT_EQ(Holder().FigureStats().size(), 6u);
    // Figure numbers start at 1, so figure 5 sits at index 4; the lookup by figure must return
    // that same entry and not a copy.
    EXPECT_EQ(Holder().FigureStats()[4].FigureNumber(), 5);
    EXPECT_EQ(&Holder().GetFigureStats(FigureAt(5)), &Holder().FigureStats()[4]);

    Profile::FreeInstance();
    Preferences::Get().SetString(
        Profile::MainSaveKey,
        R"({"m_version": 4, "m_figureStats": [{"m_figureNumber": 2, "m_totalStats": {"m_scores": 80}}]})");
    Profile::InitInstance();
    // A document that already has one entry is not filled up to six. The entry for figure 3
    // appears later, when it is first asked for, and the list goes from 1 to 2.
    ASSERT_EQ(Holder().FigureStats().size(), 1u);
    EXPECT_EQ(Holder().GetFigureStats(FigureAt(2)).TotalStats().m_scores, 80);
    Holder().GetFigureStats(FigureAt(3));
    EXPECT_EQ(Holder().FigureStats().size(), 2u);
}

TEST_F(ProfileDataTest, IndexedListsGrowOnReadAndTheirEntriesStayPut) {
    // This reference is kept while both levels of the list grow: task set 5 makes the outer list 6
    // long, and task 9 makes the inner list of set 0 10 long. Entries must not move in memory, or
    // callers holding a TaskData would be left with a dangling reference.
    Tasks::TaskData& held = Record().GetTaskData(0, 0);
    held.SetFactValue(17);
    Record().GetTaskData(5, 2);
    Record().GetTaskData(0, 9);
    EXPECT_EQ(&Record().GetTaskData(0, 0), &held);
    EXPECT_EQ(held.FactValue(), 17);
    // Plain getters grow their lists too: reading the multiplayer health creates the entry at
    // index 4 that is checked in the saved document below.
    EXPECT_EQ(Record().GetStartHealth(GameMode::Multiplayer), 3);
    EXPECT_EQ(Record().GetLastSavedScoresRank(GameMode::Random), 2147483647);
    Record().SetDescribedModes(GameMode::Free);
    // The same rule holds for mode statistics: asking for multiplayer makes the list 5 long, and
    // the reference to the free entry must stay valid.
    ProfileData::ModeStatsData& free = Holder().GetModeStats(GameMode::Free);
    Holder().GetModeStats(GameMode::Multiplayer);
    EXPECT_EQ(&Holder().GetModeStats(GameMode::Free), &free);

    Holder().Save();
    Data stored = StoredData();
    const auto& tasks = stored.Find("m_flowTaskData")->Items();
    ASSERT_EQ(tasks.size(), 6u);
    // Asking for task 2 of set 5 fills indexes 0 to 2 with defaults, so three entries are written
    // although one was requested.
    EXPECT_EQ(Json::Format(tasks[5]), R"({"m_data":[{"m_factValue":2147483647,"m_prevValue":2147483647},)"
                                      R"({"m_factValue":2147483647,"m_prevValue":2147483647},)"
                                      R"({"m_factValue":2147483647,"m_prevValue":2147483647}]})");
    EXPECT_EQ(tasks[0].Find("m_data")->Items().size(), 10u);
    EXPECT_EQ(Json::Format(stored.Find("m_startHealth")->Items()[4]), R"({"m_startHealth":3,"m_forGameMode":4})");
    // Asking for the rank of the random mode, index 2, fills indexes 0 to 2 with the default.
    EXPECT_EQ(Json::Format(*stored.Find("m_lastSavedScoresRank")), "[2147483647,2147483647,2147483647]");
    // Free is mode 1, so the entry for mode 0 before it is filled with false.
    EXPECT_EQ(Json::Format(*stored.Find("m_describedModes")), "[false,true]");
    EXPECT_EQ(stored.Find("m_modesStats")->Items().size(), 5u);
}

TEST_F(ProfileDataTest, StoredNumbersOutOfRangeFallBackAndGrowNothing) {
    Profile::FreeInstance();
    // Each value that is checked below falls back to the first choice: mode 1000000 to single,
    // texture 99 to 1, location 7 to 0 and the unknown form "Gone" to "A".
    Preferences::Get().SetString(Profile::MainSaveKey, R"({"m_version": 4, "m_lastGameMode": 1000000,
        "m_selectedFormTexture": 99, "m_selectedLocation": 7, "m_selectedForm": "Gone",
        "m_lastAddedStatsMode": -3, "m_dailyBonusMarkedCount": 40})");
    Profile::InitInstance();
    EXPECT_EQ(Holder().LastGameMode(), GameMode::Single);
    EXPECT_EQ(Record().SelectedFormTexture(), 1);
    // The fallback has to reach the shared material as well, otherwise the record would say
    // texture 1 while something else is shown.
    EXPECT_EQ(Content<FormMaterial>("Configs/FormMaterial").MainTexture(), Resources::Load<Object>("Textures/Plain"));
    EXPECT_EQ(Record().SelectedLocation(), 0);
    EXPECT_EQ(Holder().SelectedForm(), "A");

    auto bogus = static_cast<GameMode>(1000000);
    // For a mode out of range the getter still returns a usable object, but a write to it does not
    // last: the next call reads 0 again. Growing the list to fit the index would take a million
    // entries.
    Holder().GetModeStats(bogus).TotalStats().m_scores = 50;
    EXPECT_EQ(Holder().GetModeStats(bogus).TotalStats().m_scores, 0);
    // A write for mode -1 is dropped, so the read gives the default 3 and not 9.
    Record().SetStartHealth(static_cast<GameMode>(-1), 9);
    EXPECT_EQ(Record().GetStartHealth(static_cast<GameMode>(-1)), 3);
    // A run that died ends below zero health; the next run must not start in debt.
    Record().SetStartHealth(GameMode::Single, -1);
    EXPECT_EQ(Record().GetStartHealth(GameMode::Single), 0);
    Record().SetGameEndDeadCount(FigureAt(1), true, bogus);
    EXPECT_EQ(Record().GetGameEndDeadCount(FigureAt(1), bogus), 0);
    // Number is treated as out of range too: it reads the default, and the stored rank list is
    // still empty below.
    EXPECT_EQ(Record().GetLastSavedScoresRank(GameMode::Number), 2147483647);

    // A streak beyond the table pays the last row.
    Record().NeedMarkDailyBonus = true;
    // The stored streak of 40 pays the last row, 30, so the balance goes from 10 to 40. The count
    // comes back to 2, the highest streak the table allows.
    Record().MarkDailyBonus();
    EXPECT_EQ(Items().Plastic(), 40);
    EXPECT_EQ(Record().DailyBonusMarkedCount(), 2);

    Holder().Save();
    Data stored = StoredData();
    // The lists keep their 4 entries after the reads and writes with bad modes, so a corrupt
    // number cannot swell the saved document.
    EXPECT_EQ(stored.Find("m_modesStats")->Items().size(), 4u);
    EXPECT_EQ(stored.Find("m_startHealth")->Items().size(), 4u);
    EXPECT_TRUE(stored.Find("m_gameModeFormGameEndDeads")->Items().empty());
    EXPECT_TRUE(stored.Find("m_lastSavedScoresRank")->Items().empty());
    EXPECT_EQ(stored.Find("m_selectedFormTexture")->AsInt(), 1);
}

TEST_F(ProfileDataTest, StoredItemNumbersBeyondTheTablesFallBackToTheLastItemAndABalanceBelowZeroToZero) {
    Profile::FreeInstance();
    // Single numbers and lists are repaired differently. A last bought number of 99 is lowered to
    // the number of figures, while entries without an item are dropped from lists: [99, 2, -5]
    // becomes [2] and [1, 77] becomes [1].
    Preferences::Get().SetString(Profile::MainSaveKey, R"({"m_version": 4, "m_inventory": {"m_plastic": -40,
        "m_figures": {"m_newOpenedNumbers": [99, 2, -5], "m_lastBoughtNumber": 99, "m_lastOpenedNumber": 1000},
        "m_textures": {"m_newOpenedNumbers": [], "m_lastBoughtNumber": 1, "m_lastOpenedNumber": 1,
                       "m_boughtNumbers": [1, 77]}}})");
    Profile::InitInstance();
    // Item numbers start at 1, so the size of the table is also the number of its last item.
    const int figures = static_cast<int>(Tables().Figures().size());
    EXPECT_EQ(Items().Figures().LastBoughtNumber(), figures);
    EXPECT_EQ(Items().Figures().LastOpenedNumber(), figures);
    EXPECT_EQ(Items().Figures().NewOpenedNumbers(), std::vector<int>{2});
    EXPECT_EQ(Items().Textures().BoughtNumbers(), std::vector<int>{1});
    EXPECT_EQ(Items().Plastic(), 0);
    // The record as it was is kept for rescue.
    EXPECT_NE(Preferences::Get().GetString(Profile::BackupSaveKey).find(R"("m_plastic": -40)"), std::string::npos);
}

TEST_F(ProfileDataTest, AnUnreadableProfileIsKeptAsideAndTheGameStartsAfresh) {
    // The first text is cut off and does not parse. The second parses, but holds a number where
    // the settings object belongs. Both must end in the same way.
    for (const char* broken : {R"({"m_inventory": {"m_plastic": 9000)", R"({"m_version": 4, "m_settings": 5})"}) {
        Profile::FreeInstance();
        // The backup is cleared in each round, so the second round cannot pass on what the first
        // one left.
        Preferences::Get().DeleteKey(Profile::BackupSaveKey);
        Preferences::Get().SetString(Profile::MainSaveKey, broken);
        // The broken text is put on disk first, so the check of the main key below can show that
        // loading has not replaced it there.
        Preferences::Get().Save();
        int errors = Log::ErrorCount();
        Profile::InitInstance();
        // Exactly one error is logged for each broken document; the count is taken just before
        // loading to leave out earlier ones.
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << broken;
        EXPECT_EQ(Items().Plastic(), 10) << broken;
        EXPECT_EQ(Record().CurVersion(), 3) << broken;
        // It reached the disk before anything was saved over it.
        Preferences disk(m_folder);
        EXPECT_EQ(disk.GetString(Profile::BackupSaveKey), broken);
        EXPECT_EQ(disk.GetString(Profile::MainSaveKey), broken);
    }
}

TEST_F(ProfileDataTest, TheSelectedTextureGoesOnTheSharedMaterial) {
    FormMaterial& material = Content<FormMaterial>("Configs/FormMaterial");
    Capture<TextureSelectedEventArg> selected;
    EXPECT_EQ(Record().SelectedFormTexture(), 1);
    // Selecting the texture that is already selected raises no event.
    Record().SetSelectedFormTexture(1);
    EXPECT_TRUE(selected.got.empty());
    Record().SetSelectedFormTexture(3);
    EXPECT_EQ(selected.got.size(), 1u);
    EXPECT_EQ(material.MainTexture(), Resources::Load<Object>("Textures/Dots"));
    // The slot that shows the texture taken off as its icon keeps it.
    Ref<Object> icon(Resources::Load<Object>("Textures/Stripes"));
    // Texture 2 is put on and taken off again while the icon still refers to it. The material may
    // give up its own hold on a texture but must not destroy it.
    Record().SetSelectedFormTexture(2);
    Record().SetSelectedFormTexture(3);
    EXPECT_TRUE(icon);
    // The material has to show the stored texture after a relaunch without a new selection, so
    // loading itself applies it.
    Relaunch();
    EXPECT_EQ(material.MainTexture(), Resources::Load<Object>("Textures/Dots"));
    EXPECT_EQ(Record().SelectedFormTexture(), 3);
}

TEST_F(ProfileDataTest, TheLaunchTimeSurvivesAWriteAndARead) {
    Record().GameLaunched();
    int64_t launched = Record().LastGameLaunchTime();
    EXPECT_EQ(launched, NoonOfDay(10) * 10000 + 621355968000000000);
    Relaunch();
    EXPECT_EQ(Record().LastGameLaunchTime(), launched);
    EXPECT_EQ(Record().GameLaunchesCount(), 1);
    // The value is above 2^53, beyond which a double cannot hold every whole number, so it has to
    // be kept as a 64-bit integer.
    EXPECT_EQ(StoredData().Find("m_lastGameLaunchTimeTicks")->AsInt(), launched);
}

}  // namespace
