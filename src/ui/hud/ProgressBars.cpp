/*
 * Drives two progress bars from score messages on the bus, both built on ComplexBar, which reports
 * its steps back through a callback. Showing a bar picks a goal and subscribes; a score message
 * works out the new share and passes it to SetPercent; the last step of a full bar moves on to the
 * next goal. The next-figure bar also follows the player's moves, to announce the figure some
 * distance later, while the random-target bar hands the reached target to HUDPanel. Both leave the
 * bus when hidden, since the handlers are bound to the bar object.
 */
#include "ui/hud/ProgressBars.h"

#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "flow/MainManager.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "progression/tasks/Task.h"
#include "ui/hud/HUDPanel.h"
#include "ui/hud/RunAccess.h"
#include "ui/hud/TaskRatingElement.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

// Next-figure bar.

void SingleOpenNextFormProgress::Describe(::Type<SingleOpenNextFormProgress>& type) {
    type.Base<ComplexBar>()
        .Field("m_useSessionStats", &SingleOpenNextFormProgress::m_useSessionStats)
        .Field("m_usePercents", &SingleOpenNextFormProgress::m_usePercents)
        .Field("m_distFromGatesForShowScreen", &SingleOpenNextFormProgress::m_distFromGatesForShowScreen)
        .Field("m_targetScoreText", &SingleOpenNextFormProgress::m_targetScoreText)
        .Field("m_textScoresCurTotalId", &SingleOpenNextFormProgress::m_textScoresCurTotalId)
        .Field("m_curFigureNumberText", &SingleOpenNextFormProgress::m_curFigureNumberText)
        .Field("m_nextFigureNumberText", &SingleOpenNextFormProgress::m_nextFigureNumberText)
        .Field("m_forTutorialAnimation", &SingleOpenNextFormProgress::m_forTutorialAnimation)
        .Field("m_forTutorialAnimationShow", &SingleOpenNextFormProgress::m_forTutorialAnimationShow)
        .Field("m_forTutorialAnimationHide", &SingleOpenNextFormProgress::m_forTutorialAnimationHide)
        .Field("m_targetProgressValueForSave", &SingleOpenNextFormProgress::m_targetProgressValueForSave)
        .Field("m_taskRatingElementTemplate", &SingleOpenNextFormProgress::m_taskRatingElementTemplate)
        .Field("m_tagTaskRatingElement", &SingleOpenNextFormProgress::m_tagTaskRatingElement)
        .Method("ShowForTutorial", &SingleOpenNextFormProgress::ShowForTutorial)
        .Method("HideForTutorial", &SingleOpenNextFormProgress::HideForTutorial);
}

// The bar joins the bus only once a goal is found. The other branch switches the marker off
// itself, because TrySetNextFigureForOpen returns false before it gets to the marker.
void SingleOpenNextFormProgress::OnShow() {
    ComplexBar::OnShow();
    if (TrySetNextFigureForOpen())
        Subscribe(true);
    else if (m_targetProgressValueForSave)
        m_targetProgressValueForSave->Owner().SetActive(false);
}

void SingleOpenNextFormProgress::OnHide() {
    FollowMoves(false);
    // Always, whether or not a figure was followed: a bar hidden after its figure was reached keeps no handler.
    Subscribe(false);
    ComplexBar::OnHide();
}

void SingleOpenNextFormProgress::ShowForTutorial() {
    if (m_forTutorialAnimation) m_forTutorialAnimation->Play(m_forTutorialAnimationShow);
}

void SingleOpenNextFormProgress::HideForTutorial() {
    if (m_forTutorialAnimation) m_forTutorialAnimation->Play(m_forTutorialAnimationHide);
}

// The check against m_subscribed makes repeated calls do nothing: a second Subscribe(true) adds no
// second handler, and Subscribe(false) on a bar that never joined removes nothing.
void SingleOpenNextFormProgress::Subscribe(bool on) {
    if (on == m_subscribed) return;
    m_subscribed = on;
    if (on)
        RunAccess::Bus().Add(this, &SingleOpenNextFormProgress::OnScoreChanged);
    else
        RunAccess::Bus().Remove(this, &SingleOpenNextFormProgress::OnScoreChanged);
}

// Detaches first in either case, so two calls with true still leave one handler. m_movePlayer
// remembers the player that was hooked, so the removal reaches that one even if
// RunAccess::Player() returns another by then.
void SingleOpenNextFormProgress::FollowMoves(bool on) {
    if (m_movePlayer) m_movePlayer->EventMove.Remove(this, &SingleOpenNextFormProgress::OnMove);
    m_movePlayer = on ? RunAccess::Player() : nullptr;
    if (m_movePlayer) m_movePlayer->EventMove.Add(this, &SingleOpenNextFormProgress::OnMove);
}

// Picks the figure to open and the stats to measure it by, and returns true only for a goal that
// is not yet full. On false the object is inactive and m_nextFigureForOpen is null, which makes
// OnScoreChanged ignore later messages.
bool SingleOpenNextFormProgress::TrySetNextFigureForOpen() {
    PlayerLink* player = RunAccess::Player();
    BalanceManager& balance = BalanceManager::Instance();
    m_nextFigureForOpen = player ? player->NextFigureForOpen() : nullptr;
    if (!m_nextFigureForOpen) {
        Owner().SetActive(false);
        return false;
    }
    if (m_useSessionStats) {
        // Keeps the address rather than a copy, so GetProgress reads the score as it stands at
        // each call.
        m_curFigureSessionStats = &player->FigureSessionStats();
    } else {
        ProfileData& data = Profile::Instance().ProfileData();
        m_curFigureSessionStats = &data.LastSingleStats();
        const auto& tasks = balance.TasksFlow().Tasks();
        for (size_t k = 0; k < tasks.size(); ++k) {
            if (!m_taskRatingElementTemplate || !tasks[k]) continue;
            SceneObject* copy = SceneObject::Instantiate(*m_taskRatingElementTemplate, m_tagTaskRatingElement.Get());
            copy->SetActive(true);
            auto* row = copy->GetComponent<TaskRatingElement>();
            if (!row) continue;
            const auto& saved = data.LastSingleTaskDatas();
            // Saved results are matched to tasks by index; a task past the end of the saved list
            // gets null, and its row then shows an empty value. Passing a config makes the row a
            // snapshot that follows no task events.
            row->Init(tasks[k].Get(), tasks[k]->TaskConfig(), k < saved.size() ? &saved[k] : nullptr, false);
            m_createdTaskElements.emplace_back(row);
        }
    }
    float added = AddedScore();
    // A goal that is already reached leaves nothing to fill: a score of 700 with 300 added against
    // 1000 gives 1, and the bar is hidden instead of shown full.
    if (GetProgress(added) >= 1) {
        m_curFigureSessionStats = nullptr;
        m_nextFigureForOpen = nullptr;
        Owner().SetActive(false);
        return false;
    }
    Figure* current = player->Forma();
    if (m_targetProgressValueForSave) {
        float percents = current ? current->RestoreMinPercents() : 0;
        m_targetProgressValueForSave->Owner().SetActive(percents > 0);
        auto* parent = m_targetProgressValueForSave->Owner().Parent();
        auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        // The share is turned into a distance along the parent: with a parent 400 wide and 25
        // percent, the marker stands at x 100.
        if (percents > 0 && parentRect)
            m_targetProgressValueForSave->anchoredPosition.x = parentRect->sizeDelta.x * percents / 100;
    }
    Owner().SetActive(true);
    int i = current ? balance.GetFormIndex(current->Name()) : -1;
    int n = static_cast<int>(balance.Figures().size());
    // The index counts from 0 and the labels from 1. Among 5 figures, index 2 reads "3" and "4",
    // and the last, index 4, reads "5" and wraps to "1". Without a current figure i is -1, which
    // gives "0" and "1".
    if (m_curFigureNumberText) m_curFigureNumberText->SetText(std::to_string(i + 1));
    if (m_nextFigureNumberText) m_nextFigureNumberText->SetText(i + 1 < n ? std::to_string(i + 2) : "1");
    // Re-arms the one-time branch of RefreshView for the new goal.
    m_wasFilled = false;
    RefreshView(added);
    return true;
}

// Restored scores are held apart from the session's stats and are added on top here. The saved-run
// view, a missing player and a run with nothing restored all add 0.
float SingleOpenNextFormProgress::AddedScore() const {
    if (!m_useSessionStats) return 0;
    PlayerLink* player = RunAccess::Player();
    const FigureStats* restored = player ? player->FigureRestoredSessionStats() : nullptr;
    return restored ? restored->m_scores : 0;
}

// With no figure, or a figure that asks for no positive score, the score for the next game
// multiplier takes its place. The result is the divisor in GetProgress.
float SingleOpenNextFormProgress::GetNextFigureScoreForOpen() const {
    float needed = m_nextFigureForOpen ? m_nextFigureForOpen->StatsForOpen().m_scores : 0;
    return needed > 0 ? needed : static_cast<float>(BalanceManager::Instance().ScoreForNextGameMultiplier());
}

// The share is not clamped: 300 plus 200 added against 1000 gives 0.5, and a score beyond the goal
// gives more than 1, so callers test for >= 1. Missing stats count as a score of 0.
float SingleOpenNextFormProgress::GetProgress(float added) const {
    float score = m_curFigureSessionStats ? m_curFigureSessionStats->m_scores : 0;
    return (score + added) / GetNextFigureScoreForOpen();
}

void SingleOpenNextFormProgress::RefreshView(float added) {
    float p = GetProgress(added);
    if (p >= 1) {
        // Score messages can keep coming once the bar is full. Only the first one records the
        // player's x, so the distance checked in OnMove runs from the point where the goal was
        // reached and is not pushed forward by later points.
        if (!m_wasFilled) {
            m_wasFilled = true;
            PlayerLink* player = RunAccess::Player();
            m_playerStartPos = player ? player->Position().x : 0;
            FollowMoves(true);
        }
        p = 1;
    }
    SetPercent(p, [this](float cur, float target, bool isLast) { OnValue(cur, target, isLast); });
}

void SingleOpenNextFormProgress::OnScoreChanged(const ScoreChangedEventArgs& /*message*/) {
    if (m_nextFigureForOpen) RefreshView(AddedScore());
}

// Called for the steps of SetPercent. The text follows the moving value, but only the last step
// towards a full bar goes on to the next figure.
void SingleOpenNextFormProgress::OnValue(float cur, float target, bool isLast) {
    UpdatePercentsText(cur);
    if (target < 1 || !isLast) return;
    FollowMoves(false);
    // The stop and the reset to 0 come before the next goal is chosen, because
    // TrySetNextFigureForOpen calls SetPercent again; stopping afterwards could cut that new fill
    // short.
    StopAllRoutines();
    FactSetPercent(0);
    if (TrySetNextFigureForOpen()) UpdatePercentsText(GetProgress(AddedScore()));
}

// With a start at x 120 and a distance of 3, nothing happens until x reaches 123. Following ends
// before the message is sent, so one fill announces its figure at most once.
void SingleOpenNextFormProgress::OnMove(float /*time*/) {
    PlayerLink* player = RunAccess::Player();
    if (!player || player->Position().x - m_playerStartPos < m_distFromGatesForShowScreen) return;
    FollowMoves(false);
    RunAccess::Bus().Call(NextFigureOpenedEventArg(m_nextFigureForOpen));
}

// The cast drops the fraction, so 0.999 still reads 99%. Without percents, a value of 0.25 against
// 2000 passes 500 and 2000 to the translated text.
std::string SingleOpenNextFormProgress::ProgressText(float cur) const {
    float needed = GetNextFigureScoreForOpen();
    if (m_usePercents) return std::to_string(static_cast<int>(needed * cur * 100 / needed)) + "%";
    return Localization::Utils::TextManagerExtensions::Translate(m_textScoresCurTotalId, needed * cur, needed);
}

void SingleOpenNextFormProgress::UpdatePercentsText(float cur) {
    if (m_targetScoreText) m_targetScoreText->SetText(ProgressText(cur));
}

// Random-target bar.

void RandomScoresProgress::Describe(::Type<RandomScoresProgress>& type) {
    type.Base<ComplexBar>()
        .Field("m_percentsText", &RandomScoresProgress::m_percentsText)
        .Field("m_prevScoresText", &RandomScoresProgress::m_prevScoresText)
        .Field("m_curScoreText", &RandomScoresProgress::m_curScoreText);
}

void RandomScoresProgress::OnShow() {
    ComplexBar::OnShow();
    if (RunAccess::Mode() == MainManagerTypes::GameMode::Random)
        RefreshView();
    else
        Owner().SetActive(false);
}

// m_prevTaskConfig is left alone, so the next show can still label the start of the bar with the
// last target reached.
void RandomScoresProgress::OnHide() {
    m_taskConfig = nullptr;
    m_taskData = nullptr;
    m_task = nullptr;
    Subscribe(false);
    ComplexBar::OnHide();
}

void RandomScoresProgress::Subscribe(bool on) {
    if (on == m_subscribed) return;
    m_subscribed = on;
    if (on)
        RunAccess::Bus().Add(this, &RandomScoresProgress::OnScoreChanged);
    else
        RunAccess::Bus().Remove(this, &RandomScoresProgress::OnScoreChanged);
}

void RandomScoresProgress::RefreshView() {
    Tasks::Task* task = BalanceManager::Instance().RandomMainTask();
    // Without a task, a config with at least one value, and its data, there is nothing to measure.
    // Clearing m_task and m_taskConfig also makes OnScoreChanged return at once.
    if (!task || !task->TaskConfig() || task->TaskConfig()->Values().empty() || !task->CurTaskData()) {
        m_taskConfig = nullptr;
        m_taskData = nullptr;
        m_task = nullptr;
        Owner().SetActive(false);
        return;
    }
    // Also rejoins the bus after OnScoreChanged has left it for a reached target.
    Subscribe(true);
    m_task = task;
    m_taskConfig = task->TaskConfig();
    m_taskData = task->CurTaskData();
    float prev = m_prevTaskConfig && !m_prevTaskConfig->Values().empty()
                     ? static_cast<float>(m_prevTaskConfig->Values().front())
                     : 0;
    float target = static_cast<float>(m_taskConfig->Values().front());
    if (m_prevScoresText) m_prevScoresText->SetText(TextProvider::DefaultFormatter(prev));
    if (m_curScoreText) m_curScoreText->SetText(TextProvider::DefaultFormatter(target));
    // Only the first entry of Values serves as the target: 250 of 1000 gives 0.25, shown as 25
    // percent. A target of 0 or less gives 0 rather than a division by it.
    float p = target > 0 ? static_cast<float>(m_taskData->FactValue()) / target : 0;
    if (m_percentsText) m_percentsText->SetText(TextProvider::GetModeProgressPercentsText(p * 100));
    FactSetPercent(p);
    Owner().SetActive(true);
}

void RandomScoresProgress::OnScoreChanged(const ScoreChangedEventArgs& /*message*/) {
    if (!m_task || !m_taskConfig) return;
    float p = 1;
    // The task has moved on when it follows another target: the reached one counts as full.
    bool same = m_task->TaskConfig() == m_taskConfig && m_task->CurTaskData() == m_taskData;
    // While the target is the same, 300 of 1000 gives 0.3. Otherwise p stays 1 and the bar leaves
    // the bus, so that further scores do not restart the final fill; RefreshView joins again.
    if (same && m_taskData && !m_taskConfig->Values().empty() && m_taskConfig->Values().front() > 0)
        p = static_cast<float>(m_taskData->FactValue()) / static_cast<float>(m_taskConfig->Values().front());
    else
        Subscribe(false);
    SetPercent(p, [this](float cur, float target, bool isLast) { OnValue(cur, target, isLast); });
}

void RandomScoresProgress::OnValue(float cur, float target, bool isLast) {
    if (m_percentsText) m_percentsText->SetText(TextProvider::GetModeProgressPercentsText(cur * 100));
    if (target < 1 || !isLast || m_progressBars.empty() || !m_progressBars.back() ||
        !m_progressBars.back()->Owner().ActiveSelf())
        return;
    StopAllRoutines();
    // Each link up to the display may be missing. The congratulation is then skipped, but the bar
    // still goes on to the next target.
    MainManager* flow = MainManager::TryInstance();
    UIManager* ui = flow ? flow->UiManager() : nullptr;
    PanelLoader* loader = ui ? ui->GetLoaderByPanelType(PanelType::HUDPanel) : nullptr;
    auto* hud = loader ? dynamic_cast<HUDPanel*>(loader->GetForcePanelContent()) : nullptr;
    int stars = BalanceManager::Instance().GetRandomStarsCount(m_task.Get(), m_taskConfig);
    if (hud) hud->OnRandomTaskDone(m_task.Get(), m_taskConfig, m_task ? m_task->TaskConfig() : nullptr, stars);
    // Must come before RefreshView, which overwrites m_taskConfig and reads m_prevTaskConfig for
    // the label at the start of the bar.
    m_prevTaskConfig = m_taskConfig;
    RefreshView();
}
