/*
 * Keeps one progress record in memory and ties it to the key-value store and the running game.
 * Init loads the record and settles a run left over in it; during play StoreCurStats folds the
 * current run into totals, bests, unlocks and balance, then saves; DeInit does the same before the
 * final write. Load fills a separate record and swaps it in only when the text could be read.
 * Clear aside, the editing tools run as Load, change, Save.
 */
#include "progression/profile/Profile.h"

#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/links/SettingsOutputs.h"
#include "progression/records/RecordTraits.h"
#include "progression/tasks/Task.h"

using GameMode = MainManagerTypes::GameMode;
using GameState = MainManagerTypes::GameState;

void Profile::Describe(Type<Profile>& type) {
    type.Base<Component>()
        .Method("Clear", &Profile::Clear)
        .Authoring()
        .Method("ClearBought", &Profile::ClearBought)
        .Authoring()
        .Method("ClearLastFigureReachedScore", &Profile::ClearLastFigureReachedScore)
        .Authoring()
        .Method("EditorBuyAllForms", &Profile::EditorBuyAllForms)
        .Method("EditorSetPlastic1", &Profile::EditorSetPlastic1)
        .Method("EditorDecOneDay", &Profile::EditorDecOneDay)
        .AuthoringRecords([](Profile& profile, const RecordVisitor& visit) {
            visit(TypeOf<::ProfileData>(), &profile.ProfileData());
        });
}

void Profile::Clear() {
    Preferences& store = Preferences::Get();
    store.DeleteAll();
    Log::Info("Cleared");
    m_profileData = ::ProfileData();
    store.Save();
}

void Profile::ClearBought() {
    // Load replaces the record in memory by the stored one, so changes not yet saved are dropped
    // before the edit; with an empty store the current record is edited instead.
    Load();
    ::Inventory& inventory = Inventory();
    // The list in braces needs one pointer type for all its elements, which is why the texture
    // tracker is cast to OpenedBought.
    for (InventoryTrackers::OpenedBought* tracker :
         {&inventory.Locations(), &inventory.Figures(), &inventory.Colors(), &inventory.Boosters(),
          static_cast<InventoryTrackers::OpenedBought*>(&inventory.Textures())})
        tracker->EditorClearBought();
    Save();
    Log::Info("ClearBought");
}

void Profile::ClearLastFigureReachedScore() {
    Load();
    Inventory().SetLastFigureOpened(false);
    Save();
    Log::Info("Clear LastFigure done");
}

void Profile::EditorBuyAllForms() {
    Load();
    ::Inventory& inventory = Inventory();
    if (BalanceManager* balance = BalanceManager::TryInstance())
        for (Figure* figure : balance->Figures())
            if (!inventory.Figures().IsBought(*figure)) inventory.Figures().Buy(*figure);
    Save();
}

void Profile::EditorSetPlastic1() {
    Load();
    Inventory().SetPlastic(1);
    Save();
}

void Profile::EditorDecOneDay() {
    Load();
    m_profileData.EditorDecOneDay();
    Save();
}

void Profile::Init() {
    SingletonSceneObject::Init();
    LastIntersentialShowTimeTicks = INT64_MAX;
    Load();
    // Taken before the reset below, because a leftover run must be booked under the mode it was
    // played in. StoreCurStats then sets the last mode back to that one; without a leftover run it
    // stays Single.
    GameMode savedMode = m_profileData.LastGameMode();
    m_profileData.SetLastGameMode(GameMode::Single);
    LastFigureName.clear();
    LastLocationName.clear();
    // A run that was under way when the application last ended is stored as at a normal run end.
    if (!m_profileData.CurStats().IsClear()) StoreCurStats(savedMode, true);
    if (SettingsOutputs* outputs = SettingsOutputs::Current())
        outputs->SetGyroscopeEnabled(Settings().IsAccelerometerUseOrigin());
}

void Profile::DeInit() {
    // Unforced, so a shutdown from the main menu stores no run. That early return also skips the
    // save inside StoreCurStats, hence the separate Save.
    if (GameFlowLink* flow = GameFlowLink::Current()) StoreCurStats(flow->CurrentGameMode(), false);
    Save();
    SingletonSceneObject::DeInit();
}

void Profile::Load() {
    Preferences& store = Preferences::Get();
    std::string text = store.GetString(MainSaveKey);
    if (text.empty()) return;
    ::ProfileData loaded;
    // Reading fills a separate record, so an error halfway through the text leaves m_profileData
    // as it was.
    try {
        Json::Read(loaded, text);
    } catch (const JsonError& e) {
        // Kept aside before anything can be saved over it, so that the player's progress can still be recovered.
        store.SetString(BackupSaveKey, text);
        store.Save();
        Log::Error("The saved profile could not be read ({}); it is kept under \"{}\" and the game starts afresh",
                   e.what(), BackupSaveKey);
        return;
    }
    loaded.CurSettings().AfterRead();
    bool migrated = loaded.AfterRead();
    if (BalanceManager* tables = BalanceManager::TryInstance()) {
        ::Inventory& items = loaded.CurInventory();
        items.Figures().KeepWithin(static_cast<int>(tables->Figures().size()));
        items.Locations().KeepWithin(static_cast<int>(tables->Locations().size()));
        items.Colors().KeepWithin(static_cast<int>(tables->Chromaticities().size()));
        items.Boosters().KeepWithin(static_cast<int>(tables->BoosterConfigs().size()));
        items.Textures().KeepWithin(static_cast<int>(tables->Textures().size()));
    }
    if (loaded.CurInventory().Plastic() < 0) {
        // A balance below zero is no state the game can reach: the record is kept as it was, the balance starts at 0.
        store.SetString(BackupSaveKey, text);
        Log::Error("The saved profile holds a balance of {}; it is kept under \"{}\" and the balance is 0",
                   loaded.CurInventory().Plastic(), BackupSaveKey);
        loaded.CurInventory().SetPlastic(0);
        migrated = true;
    }
    m_profileData = std::move(loaded);
    // Save writes m_profileData, so it has to follow the move; called earlier it would overwrite
    // the stored document with the old record.
    if (migrated) Save();
}

void Profile::Save() {
    m_profileData.BeforeWrite();
    Preferences& store = Preferences::Get();
    store.SetString(MainSaveKey, Json::Write(m_profileData));
    EventSave.Invoke();
    store.Save();
}

void Profile::OnFocus(bool focused) {
    if (!focused) Save();
}

void Profile::StoreCurStats(GameMode forGameMode, bool force) {
    GameFlowLink* flow = GameFlowLink::Current();
    bool inMenu = !flow || flow->CurrentGameState() == GameState::MainMenu;
    if (!force && inMenu) return;
    m_profileData.SetLastGameMode(forGameMode);
    ::FigureStats& run = m_profileData.CurStats();
    ::ProfileData::ModeStatsData& modeStats = m_profileData[forGameMode];
    bool single = forGameMode == GameMode::Single;
    // A clear run can still name a figure. In single mode a changed name restarts the per-figure
    // sums, so the next share of that figure starts from zero.
    if (run.IsClear()) {
        ::FigureStats& lastSingle = m_profileData.LastSingleStats();
        if (single && !run.FigureName().empty() && lastSingle.FigureName() != run.FigureName()) {
            lastSingle.Clear();
            lastSingle.SetFigureName(run.FigureName());
        }
        return;
    }
    LastFigureName = forGameMode == GameMode::Random ? std::string() : run.FigureName();
    ::ProfileData::BaseStatsData added;  // receives what this run adds to the mode's bests and totals
    // A single-figure run stores each figure's share when the next figure opens, so the best compares the whole
    // run flown so far: the result screen shows that whole run, and its best must not stay below it.
    Stats best(run.m_scores, run.m_plastic);
    PlayerLink* player = flow ? flow->Player() : nullptr;
    // The session total counts only if the player is writing into this very record; a player with
    // statistics of its own says nothing about this run.
    if (player && &player->FigureSessionStats() == &run) best.Max(player->TotalSessionStats(), nullptr);
    modeStats.BestsStats().Max(best, &added.BestsStats());
    // The totals take the share alone, since earlier shares were added when they were stored. With
    // shares of 40 and 30 points the totals grow by 40, then 30, while the best is compared with
    // the session total of 70 the second time.
    modeStats.TotalStats().Summ(run, &added.TotalStats());
    // Follows the totals, because the location and color unlocks are checked against totals that
    // include this run.
    if (single) StoreSingleRun(run, modeStats);
    ::Inventory& inventory = Inventory();
    inventory.SetPlastic(inventory.Plastic() + run.m_plastic);
    m_profileData.SetLastAddedStats(added, flow ? flow->CurrentGameMode() : forGameMode, run.FigureName());
    // Cleared before saving: a document still holding the run would have it booked a second time
    // by the next Init.
    run.Clear();
    Save();
}

void Profile::StoreSingleRun(const ::FigureStats& run, ::ProfileData::ModeStatsData& modeStats) {
    ::FigureStats& lastSingle = m_profileData.LastSingleStats();
    // Shares of one figure add up and another figure starts over: 40 and 30 under the same name
    // give 70, then 10 under a new name gives 10.
    if (lastSingle.FigureName() != run.FigureName()) {
        lastSingle.Clear();
        lastSingle.SetFigureName(run.FigureName());
    }
    lastSingle.Summ(run, nullptr);

    BalanceManager& tables = BalanceManager::Instance();
    std::vector<Tasks::TaskData>& taskDatas = m_profileData.LastSingleTaskDatas();
    taskDatas.clear();
    for (const Ref<Tasks::Task>& task : tables.TasksFlow().Tasks()) taskDatas.push_back(task->ValuesForStore());

    ::Inventory& inventory = Inventory();
    for (Figure* figure : tables.Figures()) {
        Figure* previous = figure->PrevFigure();
        // Only a direct successor of the figure just flown is checked here, against the sums for
        // that figure and not the mode's totals.
        if (previous && previous->Name() == run.FigureName())
            inventory.Figures().CheckForNewOpened(*figure, lastSingle);
    }
    inventory.Figures().MoveNewOpenedToOpened();
    inventory.Locations().MoveAllNewOpened(tables.Locations(), modeStats.TotalStats());
    inventory.Locations().BuyWithoutCostAllNewOpened(tables.Locations(), false);
    inventory.Colors().MoveAllNewOpened(tables.Chromaticities(), modeStats.TotalStats());
    inventory.Colors().BuyWithoutCostAllNewOpened(tables.Chromaticities(), true);
}

void Profile::SetLastGameEndPlayerDead(bool dead, const Figure& figure, GameMode mode) {
    LastGameEndPlayerDead = dead;
    m_profileData.SetGameEndDeadCount(figure, dead, mode);
}
