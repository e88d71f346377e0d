/*
 * Scores single-mode tasks figure by figure, driven by events. Init hooks the run set-up and
 * teardown events of the current game flow. Set-up remembers the player and listens for figure
 * changes, and each change saves the results of the old figure, ends its tasks and starts those of
 * the new one. The same task objects serve every figure: StartTasks binds them to a figure's
 * thresholds and saved data, and EndTasks releases them. m_player is set only between a followed
 * set-up and teardown.
 */
#include "progression/tasks/TasksCollection.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

namespace Tasks {

void TasksCollection::TasksConfigCollection::Describe(Type<TasksConfigCollection>& type) {
    type.Field("m_values", &TasksConfigCollection::m_values);
}

const TaskConfig* TasksCollection::TasksConfigCollection::operator[](int taskIndex) const {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(m_values.size())) return nullptr;
    return &m_values[static_cast<size_t>(taskIndex)];
}

void TasksCollection::Describe(Type<TasksCollection>& type) {
    type.Field("m_tasks", &TasksCollection::m_tasks).Field("m_configs", &TasksCollection::m_configs);
}

void TasksCollection::Init() {
    m_flow = GameFlowLink::Current();
    if (!m_flow) return;
    m_flow->EventGameInited.Add(this, &TasksCollection::OnGameInited);
    m_flow->EventBeginDeInitGame.Add(this, &TasksCollection::OnGameDeinit);
}

void TasksCollection::DeInit() {
    // The stored pointer is compared before it is used, so a flow that is no longer the current
    // one is dropped without being touched.
    if (m_flow && m_flow == GameFlowLink::Current()) {
        m_flow->EventGameInited.Remove(this, &TasksCollection::OnGameInited);
        m_flow->EventBeginDeInitGame.Remove(this, &TasksCollection::OnGameDeinit);
    }
    m_flow = nullptr;
}

void TasksCollection::OnGameInited() {
    if (!m_flow || m_flow->CurrentGameMode() != MainManagerTypes::GameMode::Single) return;
    // A run whose figure has no tasks must not store the values of the run before it.
    for (const Ref<Task>& task : m_tasks) task->ForgetLastValues();
    PlayerLink* player = m_flow->Player();
    if (!player || !player->Forma()) return;
    m_player = player;
    player->EventFormChange.Add(this, &TasksCollection::OnFormChange);
    StartTasks(*player, *player->Forma());
}

void TasksCollection::OnGameDeinit() {
    PlayerLink* player = m_player.Get();
    if (!player) return;
    player->EventFormChange.Remove(this, &TasksCollection::OnFormChange);
    EndTasks(*player);
    m_player = nullptr;
}

void TasksCollection::OnFormChange(Figure* oldFigure, Figure* newFigure) {
    PlayerLink* player = m_player.Get();
    if (!player) return;
    // Stars are counted before and after the save, and only the gain is added: going from 1 star
    // to 3 raises both totals by 2, and a run that beats nothing adds 0. The save must precede
    // EndTasks, while the tasks are still bound to the old figure's data.
    if (oldFigure) {
        BalanceManager& tables = BalanceManager::Instance();
        int index = oldFigure->Number() - 1;
        int before = tables.GetStarsCount(index);
        for (const Ref<Task>& task : m_tasks) task->SaveBestToData();
        int after = tables.GetStarsCount(index);
        if (after > before) {
            ProfileData& data = Profile::Instance().ProfileData();
            data.SetSingleStarsCount(data.SingleStarsCount() + after - before);
            data.SetStarsCount(data.StarsCount() + after - before);
        }
    }
    EndTasks(*player);
    // The player's current figure is still the old one while it reports the change.
    if (newFigure) StartTasks(*player, *newFigure);
}

void TasksCollection::StartTasks(PlayerLink& player, const Figure& figure) {
    // Figure 1 uses index 0. A figure without a config row starts no task, yet EndTasks still runs
    // over them all later.
    int index = figure.Number() - 1;
    if (index < 0 || index >= static_cast<int>(m_configs.size())) return;
    ProfileData& data = Profile::Instance().ProfileData();
    for (size_t t = 0; t < m_tasks.size(); ++t) {
        int taskIndex = static_cast<int>(t);
        m_tasks[t]->Init(m_configs[static_cast<size_t>(index)][taskIndex], &data.GetTaskData(index, taskIndex), 0);
        m_tasks[t]->BeginGame(player);
    }
}

void TasksCollection::EndTasks(PlayerLink& player) {
    for (const Ref<Task>& task : m_tasks) {
        task->EndGame(player);
        task->DeInit();
    }
}

}  // namespace Tasks
