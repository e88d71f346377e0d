#pragma once
// The balance tables: every tuning table of the economy and the progression, authored on the manager's template.
// At start they number the unlockable items, chain figures and boosters, configure the figure templates and build
// the worlds; afterwards they answer lookups for every subsystem.

#include "core/GameMode.h"
#include "core/SingletonSceneObject.h"
#include "progression/balance/BalanceRecords.h"
#include "progression/balance/Boosters.h"
#include "progression/balance/WorldData.h"
#include "progression/links/InterfaceRef.h"
#include "progression/links/LevelContent.h"
#include "progression/records/RecordTraits.h"
#include "progression/tasks/TasksCollection.h"

#include <map>
#include <string>
#include <vector>

class Figure;
class GameFlowLink;
class IFormMaterial;
class PlayerLink;
class ScoreChangedEventArgs;
class StartGameEventArgs;

/// Read-only after start, except the hint price override, the figures' tip prices and pick bookkeeping, and the
/// worlds' run-time data. Tables that are too short or contradict each other are refused at start: the manager
/// does not come up, and the error names the file and line of each table at fault.
class BalanceManager : public SingletonSceneObject<BalanceManager>, public BalanceManagerTypes {
public:
    using GameMode = MainManagerTypes::GameMode;
    /// Every world holds three consecutive figures.
    static constexpr int FormsCountInWorld = 3;

    static void Describe(Type<BalanceManager>& type);

    /// What is wrong with the authored tables, one line per problem with its file and line; empty when nothing.
    std::vector<std::string> FindProblems() const;

    // Figures.
    /// The figures in unlock order, up to the first missing entry: the list every figure number refers to.
    const std::vector<Figure*>& Figures() const { return m_sortedForms; }
    /// The authored figure list, the figure set of the random mode.
    const Table<Ref<Figure>>& StartRandomFigures() const { return m_forms; }
    Figure* GetNext(int index) const;
    int GetFormIndex(const std::string& name) const;
    int GetFormIndex(const Figure* figure) const;
    int GetSingleLevelsCount() const { return static_cast<int>(m_sortedForms.size()); }
    int GetLastOpenedSingleLevel() const;
    /// True for n of 0 or less; false for a number beyond the figures; else whether figure n is bought.
    bool GetFigureByNumberIsBought(int n) const;
    bool TargetFigureForRateUsIsBought() const { return GetFigureByNumberIsBought(m_numberTargetFigureForRateUs); }
    bool BuyFigureTipMinFigureForBuyIsBought() const {
        return GetFigureByNumberIsBought(m_numberBuyFigureTipMinFigureForBuy);
    }
    bool StartFigureForPossibleAdsIsBought() const {
        return GetFigureByNumberIsBought(m_numberStartFigureForPossibleAds);
    }

    // Gates, hearts, hints, colours, boosters.
    SceneObject* MainGateTemplate() const { return m_mainGateTemplate.Get(); }
    /// The gate configurations that support the figure, in table order.
    std::vector<Level::IGateConfigs*> GetGateConfigs(const std::string& formName) const;
    /// The first heart-price step above the current health; mode and figure are not used.
    const HealthDesc* GetHealthDesc(int currentHealth, GameMode mode, const std::string& selectedForm) const;
    int MaxHealth() const { return m_maxHealth; }
    int GetHintPrice() const { return m_hintPriceOverride >= 0 ? m_hintPriceOverride : m_hintPrice; }
    /// A negative price removes the override; posts HintPriceChancghed with the price now in force.
    void SetHintPriceOverride(int price);
    /// The bought colours that the settings leave on, in table order.
    std::vector<Interactives::IChromaticity*> GetAvailableForUseChromaticities() const;
    const Table<InterfaceRef<Interactives::IChromaticity>>& Chromaticities() const { return m_chromaticities; }
    int MinEnabledChromaticies() const { return m_minEnabledChromaticies; }
    const Table<BoosterWithUpgrades>& BoosterConfigs() const { return m_boosterConfigs; }
    /// The level description of the booster's saved level.
    BoosterDesc* GetBoosterLevelDesc(const Interactives::IBooster& booster) const;
    BoosterDesc* GetBoosterLevelDesc(const Interactives::IBooster& booster, int level) const;
    int GetBoosterMaxLevel(const Interactives::IBooster& booster) const;

    // Economy values.
    int PlasticCountForAds() const { return m_plasticCountForAds; }
    float ScoreForNextGameMultiplier() const { return m_scoreForNextGameMultiplier; }
    const Table<DailyBonusData>& DailyBonuses() const { return m_dailyBonuses; }
    const Table<TextureDesc>& Textures() const { return m_textures; }
    IFormMaterial* FormMaterial() const { return m_formMaterial.Get(); }
    int RestoreProgressPlasticCost() const { return m_restoreProgressPlasticCost; }

    // Worlds.
    const Table<WorldData>& Worlds() const { return m_worlds; }
    /// The locations of the worlds in world order, numbered by their world.
    const std::vector<Level::ILocation*>& Locations() const { return m_allLocations; }
    Level::ILocation* StartLocation() const { return m_startLocation.Get(); }
    WorldData* GetWorld(const Figure* figure) const;
    WorldData* GetWorld(const std::string& figureName) const;
    /// By the location's name; logs and answers none when no world has it.
    WorldData* GetWorld(const Level::ILocation* location) const;
    WorldData* GetWorld(int worldNumber) const;
    /// The menu decoration of each world, at index world number - 1.
    const Table<Ref<SceneObject>>& LocationsMenuDecors() const { return m_locationsMenuDecors; }
    SceneObject* GetWorldDecor(const WorldData& world) const;
    /// World 1, and every other world all of whose figures are bought.
    std::vector<WorldData*> GetOpenedWorlds() const;

    // Stars and random-mode targets.
    /// Stars of the figure at `figureIndex` from its saved results: the tasks' stars summed, divided by the task
    /// count and truncated.
    int GetStarsCount(int figureIndex) const;
    /// Stars of a world: its figures' stars summed, divided by the task count.
    int GetStarsCount(const WorldData& world) const;
    bool HasNextRandomTask() const;
    int GetNextRandomTaskValue() const;
    int GetNextRandomTaskStarsReward() const;
    /// The reward of a target by its configuration (the same record); 0 with an error log for another.
    int GetRandomStarsCount(const Tasks::Task* task, const Tasks::TaskConfig* config) const;
    int GetRandomStarsCount(int targetIndex) const;
    /// The chain of random-mode targets; the first threshold of each is its score.
    const Table<Tasks::TaskConfig>& RandomTaskValues() const { return m_randomTaskValues; }
    const Table<FigureConfig>& FormConfigs() const { return m_formConfigs; }
    Tasks::Task* RandomMainTask() const { return m_randomMainTask.Get(); }
    Tasks::TasksCollection& TasksFlow() { return m_flowTasks; }
    const Tasks::TasksCollection& TasksFlow() const { return m_flowTasks; }

    /// Before every run: the pick bookkeeping of gate configurations, locations and figures is reset.
    void PrepareTemplates();

    // Authoring tools on the balance template; the game never calls them.
    /// The figure list keeps the figures in play order and then those cut off by a missing entry.
    void EditorSortForms();
    /// Logs each entry of the figure list and whether it is set.
    void CheckInstances();
    /// Pads the stars reward of the random targets to one entry per target.
    void OnValidate();
    /// Appends a new empty random-mode target.
    void TaskCreator();

protected:
    void Init() override;
    void DeInit() override;

private:
    void InitLocations();
    void InitForms();
    /// Puts the first texture, free for everyone, on the shared material until a saved choice replaces it.
    void WearFirstTexture() const;
    void InitWorlds();
    void DeInitWorlds();
    void OnStartGameCallback(const StartGameEventArgs& message);
    void OnGameInited();
    void OnGameDeinit();
    void StartRandomTarget(int index);
    void EndRandomTarget();
    void OnScoreChanged(const ScoreChangedEventArgs& message);

    InterfaceRef<Level::ILocation> m_startLocation;
    Table<WorldData> m_worlds;
    Table<Ref<SceneObject>> m_locationsMenuDecors;
    Table<InterfaceRef<Interactives::IChromaticity>> m_chromaticities;
    Table<BoosterWithUpgrades> m_boosterConfigs;
    Table<Ref<Figure>> m_forms;
    Table<FigureConfig> m_formConfigs;
    Ref<SceneObject> m_mainGateTemplate;
    Table<InterfaceRef<Level::IGateConfigs>> m_allGateConfigs;
    std::vector<HealthDesc> m_healthDescs;
    int m_maxHealth = 3;
    int m_plasticCountForAds = 50;
    float m_scoreForNextGameMultiplier = 50;
    int m_minEnabledChromaticies = 5;
    Table<DailyBonusData> m_dailyBonuses;
    int m_hintPrice = 150;
    Table<TextureDesc> m_textures;
    InterfaceRef<IFormMaterial> m_formMaterial;
    int m_restoreProgressPlasticCost = 150;
    int m_numberTargetFigureForRateUs = 9;
    int m_numberBuyFigureTipMinFigureForBuy = 15;
    int m_numberStartFigureForPossibleAds = 3;
    Tasks::TasksCollection m_flowTasks;
    Ref<Tasks::Task> m_randomMainTask;
    Table<Tasks::TaskConfig> m_randomTaskValues;
    Table<int> m_starsReward;

    // Run-time.
    std::vector<Figure*> m_sortedForms;
    int m_hintPriceOverride = -1;
    std::vector<Level::ILocation*> m_allLocations;
    std::map<const Figure*, WorldData*> m_figureWorld;
    std::map<const Level::ILocation*, WorldData*> m_locationsWorld;
    GameFlowLink* m_flow = nullptr;
    InterfaceRef<PlayerLink> m_randomPlayer;  // set while a random-mode target runs
    int m_randomTarget = -1;                  // the index of that target
    Tasks::TaskData m_randomTaskData;
};
