#pragma once
// Tasks measure one quantity while the player flies a figure; the thresholds of the figure turn the measured value
// into stars. Lower is better for every task.

#include "engine/assets/ConfigAsset.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "progression/tasks/TaskData.h"

#include <optional>
#include <vector>

class PlayerLink;

namespace Tasks {

/// The thresholds of one task on one figure, ascending: the first (smallest) earns the most stars.
class TaskConfig {
public:
    static void Describe(Type<TaskConfig>& type);
    const std::vector<int>& Values() const { return m_values; }

    std::vector<int> m_values;
};

/// A task, authored as a configuration asset and shared: Init and BeginGame bind it to a figure and a run, EndGame
/// and DeInit release it.
class Task : public ConfigAsset {
public:
    static void Describe(Type<Task>& type);

    /// How many thresholds are at least `value`.
    static int CalcTaskStarsValue(const std::vector<int>& thresholds, int value);

    /// Binds the thresholds and the saved entry; the running values start at `startValue` (unless that is
    /// 2147483647, "none").
    void Init(const TaskConfig* config, TaskData* saved, int startValue);
    /// The running values, or none while the task is released.
    const TaskData* CurTaskData() const { return m_curTaskData ? &*m_curTaskData : nullptr; }
    /// Takes a copy of the values (none releases them); with values, the stars are recomputed and announced.
    void SetCurTaskData(const TaskData* values);
    /// Adds to the measured value, holding it within the range of an int.
    void ChangeValue(int delta);
    /// The saved entry keeps the better of its best and the measured value.
    void SaveBestToData();
    /// The highest value that still earns `stars`; -1 when no threshold gives that many.
    int GetTargetValue(int stars) const;
    /// Drops the thresholds, the saved entry and the running values, keeping a copy of the last running values.
    void DeInit();
    /// The running values, or, once released, the last ones it had; "none" values when it never ran.
    TaskData ValuesForStore() const;
    /// A new run keeps nothing of the last one's values.
    void ForgetLastValues() { m_lastTaskData.reset(); }

    int CurValue() const { return m_curTaskData ? m_curTaskData->FactValue() : TaskData::kNone; }
    int CurTaskStarsCount() const { return m_curTaskStarsCount; }
    const Tasks::TaskConfig* TaskConfig() const { return m_config; }
    TaskData* SavedTaskData() const { return m_saved; }
    Object* Icon() const { return m_icon.Get(); }

    /// Subscribes the kind's counting to the run's player and its sources.
    virtual void BeginGame(PlayerLink& player) = 0;
    virtual void EndGame(PlayerLink& player) = 0;

    /// After every change of the measured value: the task, the new value.
    Event<Task*, int> EventValueChanged;
    /// When the stars change, and on every assignment of running values: the task, the stars.
    Event<Task*, int> EventStarsChanged;

protected:
    Task() = default;

private:
    int StarsFor(int value) const;

    Ref<Object> m_icon;
    const Tasks::TaskConfig* m_config = nullptr;
    TaskData* m_saved = nullptr;
    std::optional<TaskData> m_curTaskData;
    std::optional<TaskData> m_lastTaskData;
    int m_curTaskStarsCount = 0;
};

}  // namespace Tasks
