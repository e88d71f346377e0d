/*
 * Counts the stars earned in the single tasks and runs the chain of random-mode score targets.
 * Single stars are worked out on each call from the best results in the profile. In random mode
 * OnGameInited starts the next unreached target, score messages then drive OnScoreChanged, and a
 * reached target is saved, rewarded and followed by the next one. StartRandomTarget and
 * EndRandomTarget pair up: the first subscribes to score changes and sets m_randomPlayer, the
 * second undoes both.
 */
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/system/Log.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

#include <algorithm>

using BroadcastEvent::BroadcastEventManager;

int BalanceManager::GetStarsCount(int figureIndex) const {
    const auto& tasks = m_flowTasks.Tasks();
    const auto& configs = m_flowTasks.Configs();
    if (tasks.empty() || figureIndex < 0 || figureIndex >= static_cast<int>(configs.size())) return 0;
    ProfileData& data = Profile::Instance().ProfileData();
    int sum = 0;
    for (size_t t = 0; t < tasks.size(); ++t) {
        const Tasks::TaskConfig* thresholds = configs[static_cast<size_t>(figureIndex)][static_cast<int>(t)];
        if (!thresholds) continue;
        int best = data.GetTaskData(figureIndex, static_cast<int>(t)).FactValue();
        sum += Tasks::Task::CalcTaskStarsValue(thresholds->Values(), best);
    }
    // The average is cut down, not rounded: 8 stars over 3 tasks is 2.67 and gives 2. A task
    // without thresholds adds nothing to the sum but still counts in the divisor.
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(tasks.size()));
}

int BalanceManager::GetStarsCount(const WorldData& world) const {
    const auto& tasks = m_flowTasks.Tasks();
    if (tasks.empty()) return 0;
    int sum = 0;
    // Figure numbers start at 1 and threshold rows at 0. A figure numbered 0 gives index -1, which
    // the other overload answers with 0.
    for (const Figure* figure : world.Forms()) sum += GetStarsCount(figure->Number() - 1);
    return sum / static_cast<int>(tasks.size());
}

namespace {
/// The target after the last one reached; a stored count below "none" reads as none reached.
int NextRandomTarget() {
    // The profile holds the index of the last reached target, with -1 for none. So -1 gives 0, 2
    // gives 3, and -7 is lifted to -1 and also gives 0.
    return std::max(Profile::Instance().ProfileData().RandomTaskCompleted(), -1) + 1;
}
}  // namespace

bool BalanceManager::HasNextRandomTask() const {
    return NextRandomTarget() < static_cast<int>(m_randomTaskValues.size());
}

int BalanceManager::GetNextRandomTaskValue() const {
    int next = NextRandomTarget();
    if (next >= static_cast<int>(m_randomTaskValues.size())) return 0;
    return m_randomTaskValues[static_cast<size_t>(next)].Values().front();
}

int BalanceManager::GetNextRandomTaskStarsReward() const {
    return GetRandomStarsCount(NextRandomTarget());
}

int BalanceManager::GetRandomStarsCount(const Tasks::Task* /*task*/, const Tasks::TaskConfig* config) const {
    // Entries are matched by address, not by content, so the config must be the very element of
    // m_randomTaskValues that was given to the task. A copy with equal values ends in the error
    // and 0 stars.
    for (size_t i = 0; i < m_randomTaskValues.size(); ++i)
        if (&m_randomTaskValues[i] == config) return GetRandomStarsCount(static_cast<int>(i));
    Log::Error("Wrong taskConfig found in GetRandomStarsCount");
    return 0;
}

int BalanceManager::GetRandomStarsCount(int targetIndex) const {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(m_starsReward.size())) return 0;
    return m_starsReward[static_cast<size_t>(targetIndex)];
}

void BalanceManager::OnGameInited() {
    if (!m_flow || m_flow->CurrentGameMode() != GameMode::Random) return;
    if (HasNextRandomTask()) StartRandomTarget(NextRandomTarget());
}

void BalanceManager::OnGameDeinit() {
    if (!m_flow || m_flow->CurrentGameMode() != GameMode::Random) return;
    // m_randomPlayer is set only while a target runs, so a target that never started is not ended
    // here. After the last target is reached, OnScoreChanged has already ended it.
    if (HasNextRandomTask() && m_randomPlayer) EndRandomTarget();
}

void BalanceManager::StartRandomTarget(int index) {
    PlayerLink* player = m_flow ? m_flow->Player() : nullptr;
    if (!player || !m_randomMainTask) return;
    // The task data is cleared before Init so that progress of the previous target does not carry
    // over. The player's present session score goes in as the starting value.
    m_randomTaskData = Tasks::TaskData();
    m_randomMainTask->Init(&m_randomTaskValues[static_cast<size_t>(index)], &m_randomTaskData,
                           static_cast<int>(player->TotalSessionStats().m_scores));
    m_randomMainTask->BeginGame(*player);
    m_randomPlayer = player;
    m_randomTarget = index;
    BroadcastEventManager::Instance().Add(this, &BalanceManager::OnScoreChanged);
}

void BalanceManager::EndRandomTarget() {
    BroadcastEventManager::Instance().Remove(this, &BalanceManager::OnScoreChanged);
    // EndGame needs the player, but DeInit runs even when the player is no longer there.
    if (PlayerLink* player = m_randomPlayer.Get()) m_randomMainTask->EndGame(*player);
    m_randomMainTask->DeInit();
    m_randomPlayer = nullptr;
}

void BalanceManager::OnScoreChanged(const ScoreChangedEventArgs& /*message*/) {
    const Tasks::TaskConfig* config = m_randomMainTask->TaskConfig();
    if (!config || m_randomMainTask->CurValue() < config->Values().front()) return;
    ProfileData& data = Profile::Instance().ProfileData();
    // The index is kept in a local because the steps below end this target and may start another,
    // which overwrites m_randomTarget.
    int reached = m_randomTarget;
    // Progress is stored before the next target starts, so HasNextRandomTask and the reward
    // getters already look past this one.
    data.SetRandomTaskCompleted(reached);
    int stars = GetRandomStarsCount(m_randomMainTask.Get(), config);
    data.SetRandomStarsCount(data.RandomStarsCount() + stars);
    data.SetStarsCount(data.StarsCount() + stars);
    EndRandomTarget();
    if (reached + 1 < static_cast<int>(m_randomTaskValues.size())) StartRandomTarget(reached + 1);
}
