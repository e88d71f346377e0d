#pragma once
// The single-mode tasks and their thresholds per figure: started on the flown figure when a run is set up, and
// scored into the saved results and the star totals when the player reaches the next figure.

#include "progression/links/InterfaceRef.h"
#include "progression/records/RecordTraits.h"
#include "progression/tasks/Task.h"

class Figure;
class GameFlowLink;
class PlayerLink;

namespace Tasks {

/// Held by the balance tables, which start and end it with themselves.
class TasksCollection {
public:
    /// The thresholds of every task on one figure, by task index.
    class TasksConfigCollection {
    public:
        static void Describe(Type<TasksConfigCollection>& type);
        /// The thresholds of the task; none beyond the list.
        const TaskConfig* operator[](int taskIndex) const;

        Table<TaskConfig> m_values;
    };

    static void Describe(Type<TasksCollection>& type);

    /// Follows the game flow's run set-up and teardown.
    void Init();
    void DeInit();

    const Table<Ref<Task>>& Tasks() const { return m_tasks; }
    /// By figure index (figure number - 1).
    const Table<TasksConfigCollection>& Configs() const { return m_configs; }

private:
    void OnGameInited();
    void OnGameDeinit();
    void OnFormChange(Figure* oldFigure, Figure* newFigure);
    void StartTasks(PlayerLink& player, const Figure& figure);
    void EndTasks(PlayerLink& player);

    Table<Ref<Task>> m_tasks;
    Table<TasksConfigCollection> m_configs;
    GameFlowLink* m_flow = nullptr;
    InterfaceRef<PlayerLink> m_player;  // set while a single-mode run is followed
};

}  // namespace Tasks
