#pragma once
// The profile holder: owns the saved record for the whole life of the application, loads it once at start-up,
// writes it whole at its save points, and does the end-of-run accounting.

#include "core/SingletonSceneObject.h"
#include "engine/scene/Event.h"
#include "progression/profile/ProfileData.h"

#include <cstdint>
#include <string>

/// Save points: after every stored run, after a migration at load, whenever the application loses focus, and at
/// shutdown. A stored document that cannot be read is kept under BackupSaveKey and the game starts fresh.
class Profile : public SingletonSceneObject<Profile> {
public:
    using GameMode = MainManagerTypes::GameMode;
    static constexpr const char* MainSaveKey = "ProfileData8";
    static constexpr const char* BackupSaveKey = "ProfileData8.Unreadable";

    static void Describe(Type<Profile>& type);

    /// Reads the record from the store; an empty store leaves the current record.
    void Load();
    /// Writes the whole record and flushes the store.
    void Save();
    /// Moves the run in progress into the mode's totals and bests, advances the single-mode unlocks, adds the run's
    /// plastic to the balance, clears the run and saves. Without `force` it does nothing in the main menu; an empty
    /// run only keeps the single-mode figure tracking and saves nothing.
    void StoreCurStats(GameMode forGameMode, bool force);
    void GameLaunched() { m_profileData.GameLaunched(); }
    void InGameSessionLaunched() { m_profileData.InGameSessionLaunched(); }
    /// Remembers whether the last run ended by the player's death and counts that death.
    void SetLastGameEndPlayerDead(bool dead, const Figure& figure, GameMode mode);

    ::ProfileData::FigureStatsData& GetFigureStats(const Figure& figure) { return m_profileData[figure]; }
    ::ProfileData::ModeStatsData& GetModeStats(GameMode mode) { return m_profileData[mode]; }
    ::ProfileData& ProfileData() { return m_profileData; }
    ::Settings& Settings() { return m_profileData.CurSettings(); }
    ::Inventory& Inventory() { return m_profileData.CurInventory(); }
    ::FigureStats& CurStats() { return m_profileData.CurStats(); }
    std::deque<::ProfileData::FigureStatsData>& FigureStats() { return m_profileData.FigureStatsList(); }
    Stats& CurSingleTotalStats() { return m_curSingleTotalStats; }
    const std::string& SelectedForm() { return m_profileData.SelectedForm(); }
    void SetSelectedForm(std::string name) { m_profileData.SetSelectedForm(std::move(name)); }
    GameMode LastGameMode() const { return m_profileData.LastGameMode(); }
    void SetLastGameMode(GameMode mode) { m_profileData.SetLastGameMode(mode); }

    void OnFocus(bool focused) override;

    // Authoring tools on the saved profile; the game never calls them.
    /// Deletes every key of the store and starts a fresh record, which is not written.
    void Clear();
    /// Every tracker of the inventory forgets what was bought and opened.
    void ClearBought();
    void ClearLastFigureReachedScore();
    /// Every figure of the balance tables is bought, without taking plastic.
    void EditorBuyAllForms();
    void EditorSetPlastic1();
    /// The last launch moves one day back, so that the next launch counts as a new day.
    void EditorDecOneDay();

    /// Raised at every save, after the record is stored and before the store is flushed: others that keep their
    /// own keys write them here, so one flush carries everything.
    Event<> EventSave;

    /// The figure of the last stored run ("" for a random run); the menus set it too.
    std::string LastFigureName;
    std::string LastLocationName;
    bool RestartMustBeEnabled = false;
    Figure* NewOpenedFigure = nullptr;
    bool LastGameEndPlayerDead = false;
    int64_t LastIntersentialShowTimeTicks = INT64_MAX;
    uint8_t TrelvoCrossPromoDeadsCountForShowAd = 0;

protected:
    void Init() override;
    void DeInit() override;

private:
    void StoreSingleRun(const ::FigureStats& run, ::ProfileData::ModeStatsData& modeStats);

    ::ProfileData m_profileData;
    Stats m_curSingleTotalStats;
};
