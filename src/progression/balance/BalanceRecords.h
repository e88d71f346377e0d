#pragma once
// The plain records of the balance tables: per-figure economy, heart prices, figure textures and daily bonuses.
// BalanceManager derives from BalanceManagerTypes, so they are named BalanceManager::FigureConfig and so on.

#include "progression/inventory/Unlockable.h"
#include "progression/records/Stats.h"

#include <memory>
#include <string>
#include <vector>

struct BalanceManagerTypes {
    /// The economy of one figure; it overwrites the figure template's own values when the tables start.
    class FigureConfig {
    public:
        static void Describe(Type<FigureConfig>& type);

        /// Shared with the figure template and every instance of it.
        const std::shared_ptr<Stats>& StatsForOpen() const { return m_statsForOpen; }
        int PlasticCost() const { return m_plasticCost; }
        float ScoresX() const { return m_scoresX; }
        int MinPlastic() const { return m_minPlastic; }
        int MaxPlastic() const { return m_maxPlastic; }
        float RestoreMinPercents() const { return m_restoreMinPercents; }

    private:
        std::shared_ptr<Stats> m_statsForOpen = std::make_shared<Stats>();
        int m_plasticCost = 0;
        float m_scoresX = 1;
        int m_minPlastic = 1;
        int m_maxPlastic = 10;
        float m_restoreMinPercents = 50;
    };

    /// One heart-price step.
    class HealthDesc {
    public:
        static void Describe(Type<HealthDesc>& type);
        int HealthCount() const { return m_healthCount; }
        int Cost() const { return m_cost; }

        int m_healthCount = 1;
        int m_cost = 50;
    };

    /// A list of heart-price steps.
    class BaseHealthDescList {
    public:
        static void Describe(Type<BaseHealthDescList>& type);
        BaseHealthDescList() = default;
        explicit BaseHealthDescList(std::vector<HealthDesc> descs) : m_healthDescs(std::move(descs)) {}
        virtual ~BaseHealthDescList() = default;

        /// The first step, in list order, whose health count is above the current health; none when there is none.
        const HealthDesc* GetHealthDesc(int currentHealth) const { return GetHealthDesc(m_healthDescs, currentHealth); }
        static const HealthDesc* GetHealthDesc(const std::vector<HealthDesc>& descs, int currentHealth);

        std::vector<HealthDesc> m_healthDescs;
    };

    /// Heart prices of one figure.
    class SingleHealthDescList : public BaseHealthDescList {
    public:
        static void Describe(Type<SingleHealthDescList>& type);
        SingleHealthDescList() = default;
        SingleHealthDescList(std::vector<HealthDesc> descs, std::string formName)
            : BaseHealthDescList(std::move(descs)), m_formName(std::move(formName)) {}

        std::string m_formName;
    };

    /// One figure texture; numbered 1..n by the tables, named by its number.
    class TextureDesc : public Level::IUnlockableBuyable {
    public:
        static void Describe(Type<TextureDesc>& type);

        int Number() const override { return m_number; }
        void SetNumber(int number);
        /// The number as decimal digits.
        const std::string& Name() const override { return m_name; }
        int Cost() const override { return m_cost; }
        const std::string& TexturePath() const { return m_texturePath; }
        const std::string& IconPath() const { return m_iconPath; }

        InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override;
        bool IsOpenedByOther() const override { return true; }
        const Stats& StatsForOpen() const override { return Stats::Empty(); }
        bool IsFreeForOpen() const override { return m_cost == 0; }

    private:
        int m_number = 0;
        std::string m_name = "0";
        std::string m_texturePath;
        std::string m_iconPath;
        int m_cost = 100;
    };

    /// One row of the daily-bonus table.
    class DailyBonusData {
    public:
        static void Describe(Type<DailyBonusData>& type);
        int DayNumber() const { return m_dayNumber; }
        int BonusPlastic() const { return m_bonusPlastic; }

        int m_dayNumber = 1;
        int m_bonusPlastic = 50;
    };
};
