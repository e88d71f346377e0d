#pragma once
// The single saved record of the player's progress, written whole as one JSON document: settings, inventory, the
// run in progress, statistics per mode and per figure, carried health, launch counters, the daily-bonus streak,
// one-time tip flags, single-mode task results and star totals.

#include "figures/FigureStats.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Settings.h"
#include "progression/records/ProfileRecords.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class Figure;

/// Owned by the profile holder. Members are written in declaration order under their own names. A mode, texture or
/// location number read from the document that is out of range falls back to its default when read, and never
/// indexes or grows a list.
class ProfileData : public ProfileDataTypes {
public:
    /// The layout version that reading raises older records to.
    static constexpr int Version = 4;
    /// Ticks (100 ns) of one day.
    static constexpr int64_t kTicksPerDay = 864000000000;
    static constexpr int kMaxInt = 2147483647;

    static void Describe(Type<ProfileData>& type);
    /// Every default; the per-mode statistics and health lists hold one entry for each of the first four modes.
    ProfileData();

    /// Runs right before the record becomes JSON.
    void BeforeWrite();
    /// Runs right after the record was filled from JSON: applies the texture, restores the launch time, adds the
    /// per-figure entries when there are none, migrates. True when the version was raised (the record wants a save).
    bool AfterRead();
    /// Raises a record at version 3 or below to 4; true when it did.
    bool CheckVersions();
    int CurVersion() const { return m_version; }

    /// True for the modes that have statistics, health and counts (Single to Multiplayer).
    static bool IsStoredMode(GameMode mode);
    /// The mode's totals and bests; an out-of-range mode gets a detached zero record that is not saved.
    ModeStatsData& operator[](GameMode mode);
    /// The figure's totals and bests, found by its number; added when missing.
    FigureStatsData& operator[](const Figure& figure);

    Settings& CurSettings() { return m_settings; }
    Inventory& CurInventory() { return m_inventory; }
    const Inventory& CurInventory() const { return m_inventory; }
    FigureStats& CurStats() { return m_curStats; }
    std::deque<FigureStatsData>& FigureStatsList() { return m_figureStats; }
    FigureStats& LastSingleStats() { return m_lastSingleStats; }
    std::vector<Tasks::TaskData>& LastSingleTaskDatas() { return m_lastSingleTaskDatas; }

    BaseStatsData& LastAddedStats() { return m_lastAddedStats; }
    GameMode LastAddedStatsMode() const { return m_lastAddedStatsMode; }
    const std::string& LastAddedStatsFormName() const { return m_lastAddedStatsFormName; }
    void SetLastAddedStats(const BaseStatsData& added, GameMode mode, const std::string& formName);
    void ClearLastAddedStats() { m_lastAddedStats.Clear(); }
    static void SafeClearStats(BaseStatsData* data) {
        if (data) data->Clear();
    }
    static void SafeClearStats(Stats* stats) {
        if (stats) stats->Clear();
    }

    /// The selected figure's name; empty or unknown reads as the first configured figure's, which is stored.
    const std::string& SelectedForm();
    void SetSelectedForm(std::string name) { m_selectedForm = std::move(name); }
    /// The selected texture's number; one that matches no texture reads as the first texture's, which is stored.
    int SelectedFormTexture();
    /// A new number is stored, put on the shared figure material and announced with TextureSelectedEventArg.
    void SetSelectedFormTexture(int number);
    /// The location chosen for the random mode, 1-based; 0 = none, also for a number beyond the locations.
    int SelectedLocation() const;
    void SetSelectedLocation(int number) { m_selectedLocation = number; }
    /// The mode of the last stored run; Single when the stored value is no mode.
    GameMode LastGameMode() const;
    void SetLastGameMode(GameMode mode) { m_lastGameMode = mode; }

    int GameMusicPlayed() const { return m_gameMusicPlayed; }
    /// Ignored once the count has reached 2147483647.
    void SetGameMusicPlayed(int count);
    int GameLaunchesCount() const { return m_gameLaunchesCount; }
    int InGameSessionLaunches() const { return m_inGameSessionLaunches; }
    int LastShowedInGameSessionLaunches() const { return m_lastShowedInGameSessionLaunches; }
    float GameMultiplier() const { return m_gameMultiplier; }
    /// Launch count-up: detects the daily bonus, counts the launch and takes the current time as the launch time.
    void GameLaunched();
    void InGameSessionLaunched() { ++m_inGameSessionLaunches; }
    /// Ticks since 0001-01-01 (UTC) of the last launch.
    int64_t LastGameLaunchTime() const { return m_lastGameLaunchTime; }
    void SetLastGameLaunchTime(int64_t ticks) { m_lastGameLaunchTime = ticks; }
    /// Authoring: the last launch one day earlier; a record that never saw a launch is left alone.
    void EditorDecOneDay();
    /// The current UTC time as ticks since 0001-01-01.
    static int64_t NowTicks();

    /// Compares today with the day of the last launch (before the launch count-up overwrites it).
    void DetectDailyBonuses();
    /// Pays today's bonus row and advances the streak; only while a bonus is due.
    void MarkDailyBonus();
    int DailyBonusMarkedCount() const { return m_dailyBonusMarkedCount; }
    void SetDailyBonusMarkedCount(int count) { m_dailyBonusMarkedCount = count; }
    bool NeedMarkDailyBonus = false;

    /// Health carried into the next run of the mode (3 for a mode never stored).
    int GetStartHealth(GameMode mode);
    void SetStartHealth(GameMode mode, int health);
    /// Counts a run of the figure in the mode that ended by the player's death.
    void SetGameEndDeadCount(const Figure& figure, bool dead, GameMode mode);
    int GetGameEndDeadCount(const Figure& figure, GameMode mode);
    bool GetDescribedModes(GameMode mode);
    void SetDescribedModes(GameMode mode);
    int GetLastSavedScoresRank(GameMode mode);
    void SetLastSavedScoresRank(GameMode mode, int rank);

    /// The live saved result of single task `taskIndex` on the figure at `figureIndex`; entries never move.
    Tasks::TaskData& GetTaskData(int figureIndex, int taskIndex);
    int RandomTaskCompleted() const { return m_randomTaskCompleted; }
    void SetRandomTaskCompleted(int index) { m_randomTaskCompleted = index; }
    int StarsCount() const { return m_starsCount; }
    /// A change posts StarsChangedEventArgs.
    void SetStarsCount(int count);
    int SingleStarsCount() const { return m_singleStarsCount; }
    void SetSingleStarsCount(int count) { m_singleStarsCount = count; }
    int RandomStarsCount() const { return m_randomStarsCount; }
    void SetRandomStarsCount(int count) { m_randomStarsCount = count; }
    bool TaskStarsOpened() const { return m_taskStarsOpened; }
    /// A change posts TipSingleTaskStarsOpenedEvent.
    void SetTaskStarsOpened(bool opened);
    /// The first in-run lesson has been completed.
    static bool TutorialIsDone();

    /// Puts the selected texture on the shared figure material.
    void ApplySelectedTexture();

    int m_nextLoadingSpriteIndex = 0;
    bool m_isRandomTipShowed = false;
    bool m_isColorTipShowed = false;
    bool m_isLocationTipShowed = false;
    bool m_buyFigureTipDone = false;
    bool m_rateUsShowedForForm = false;
    bool m_firstDeadDetected = false;

private:
    FormCountCollection* DeadCounts(GameMode mode);

    int m_version = 3;
    float m_gameMultiplier = 1;
    Settings m_settings;
    Inventory m_inventory;
    FigureStats m_curStats;
    BaseStatsData m_lastAddedStats;
    GameMode m_lastAddedStatsMode = GameMode::Single;
    std::string m_lastAddedStatsFormName;
    std::deque<FigureStatsData> m_figureStats;
    std::deque<ModeStatsData> m_modesStats;
    std::string m_selectedForm;
    int m_selectedFormTexture = 0;
    std::deque<ModeHealth> m_startHealth;
    int m_gameMusicPlayed = 0;
    int m_gameLaunchesCount = 0;
    int m_inGameSessionLaunches = 0;
    int m_lastShowedInGameSessionLaunches = 0;
    int64_t m_lastGameLaunchTimeTicks = 1;
    FigureStats m_lastSingleStats;
    std::vector<Tasks::TaskData> m_lastSingleTaskDatas;
    int m_dailyBonusMarkedCount = 0;
    GameMode m_lastGameMode = GameMode::Single;
    std::vector<bool> m_describedModes;
    std::vector<int> m_lastSavedScoresRank;
    std::vector<FormCountCollection> m_gameModeFormGameEndDeads;
    int m_selectedLocation = 0;
    std::deque<TaskDataCollection> m_flowTaskData;
    int m_randomTaskCompleted = -1;
    int m_starsCount = 0;
    int m_singleStarsCount = 0;
    int m_randomStarsCount = 0;
    bool m_taskStarsOpened = false;

    // Not in the document.
    int64_t m_lastGameLaunchTime = 0;
    ModeStatsData m_detachedModeStats;
    Tasks::TaskData m_detachedTaskData;
};
