#pragma once
// The records nested in the saved profile: totals and bests per mode and per figure, carried health, death counts
// and task results. ProfileData derives from ProfileDataTypes, so they are named ProfileData::ModeStatsData and so on.

#include "core/GameMode.h"
#include "progression/records/Stats.h"
#include "progression/tasks/TaskData.h"

#include <deque>
#include <string>
#include <vector>

struct ProfileDataTypes {
    using GameMode = MainManagerTypes::GameMode;

    /// A total and a best pair.
    class BaseStatsData {
    public:
        static void Describe(Type<BaseStatsData>& type);
        BaseStatsData() = default;
        /// Copies both pairs into new ones.
        BaseStatsData(const BaseStatsData&) = default;
        BaseStatsData& operator=(const BaseStatsData&) = default;
        virtual ~BaseStatsData() = default;

        /// Both pairs to zero.
        virtual void Clear();
        Stats& TotalStats() { return m_totalStats; }
        Stats& BestsStats() { return m_bestsStats; }
        const Stats& TotalStats() const { return m_totalStats; }
        const Stats& BestsStats() const { return m_bestsStats; }
        static const Stats& TotalGetter(const BaseStatsData& data) { return data.m_totalStats; }
        static const Stats& BestsGetter(const BaseStatsData& data) { return data.m_bestsStats; }

    private:
        Stats m_totalStats;
        Stats m_bestsStats;
    };

    /// Totals and bests of one game mode; entry i of its list belongs to mode i.
    class ModeStatsData : public BaseStatsData {
    public:
        static void Describe(Type<ModeStatsData>& type);
        ModeStatsData() = default;
        explicit ModeStatsData(GameMode mode) : m_forGameMode(mode) {}
        /// Also sets the mode back to Single.
        void Clear() override;
        GameMode ForGameMode() const { return m_forGameMode; }

    private:
        GameMode m_forGameMode = GameMode::Single;
    };

    /// Totals and bests of one figure, found by its number.
    class FigureStatsData : public BaseStatsData {
    public:
        static void Describe(Type<FigureStatsData>& type);
        FigureStatsData() = default;
        explicit FigureStatsData(int figureNumber) : m_figureNumber(figureNumber) {}
        /// Also empties the figure name.
        void Clear() override;
        int FigureNumber() const { return m_figureNumber; }
        const std::string& FigureName() const { return m_figureName; }

    private:
        int m_figureNumber = -1;
        std::string m_figureName;
    };

    /// The health that the next run of one mode adds to its base start health.
    class ModeHealth {
    public:
        static void Describe(Type<ModeHealth>& type);
        ModeHealth() = default;
        explicit ModeHealth(GameMode mode) : m_forGameMode(mode) {}

        int m_startHealth = 3;
        GameMode m_forGameMode = GameMode::Single;
    };

    /// Runs of one figure that ended by the player's death.
    class FormCounts {
    public:
        static void Describe(Type<FormCounts>& type);

        std::string m_formName;
        int m_count = 0;
    };

    /// Death counts per figure name, for one mode.
    class FormCountCollection {
    public:
        static void Describe(Type<FormCountCollection>& type);

        std::vector<FormCounts> m_data;
    };

    /// Single-mode task results of one figure, by task index.
    class TaskDataCollection {
    public:
        static void Describe(Type<TaskDataCollection>& type);

        /// The tasks hold their entries while more are appended, so entries never move.
        std::deque<Tasks::TaskData> m_data;
    };
};
