/*
 * Turns messages from the run into counters, flying labels, bonus bars and congratulation screens.
 * OnShow caches the player, builds the task rows and subscribes to the bus; OnHide undoes the
 * subscriptions, and the rows go once hiding has finished. Score, plastic and health changes each
 * launch a pooled object through CreateDynamicPointsFromPrototype, which OnUpdate ticks until it
 * is done and then hands back to the pool. OnShowFinish decides between offering to restore a
 * saved run and starting afresh, and that choice, kept in m_restoreScoresPanelShowed, also decides
 * whether the counters animate.
 */
#include "ui/hud/HUDPanel.h"

#include "ui/widgets/Rating.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "flow/GamePoolController.h"
#include "level/interactives/Booster.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "progression/tasks/Task.h"
#include "ui/effects/AnimatedParameter.h"
#include "ui/effects/DeltaLabels.h"
#include "ui/effects/DynamicPoints.h"
#include "ui/hud/ProgressBars.h"
#include "ui/hud/RunAccess.h"
#include "ui/hud/TaskRatingElement.h"
#include "ui/menu/SliderInfo.h"
#include "ui/shop/BoostersPanel.h"
#include "ui/widgets/Rating.h"

#include <algorithm>
#include <cstdlib>

namespace Ext = BroadcastEventManagerExtensions;
using GameMode = MainManagerTypes::GameMode;

void HUDPanel::Describe(::Type<HUDPanel>& type) {
    // DeInitTasks can be called by name as well as from OnHideFinish and OnDestroy. It empties its
    // lists, so a repeated call finds nothing to do.
    type.Base<PanelContent>()
        .Field("m_score", &HUDPanel::m_score)
        .Field("m_plastic", &HUDPanel::m_plastic)
        .Field("m_plasticAddImmidiate", &HUDPanel::m_plasticAddImmidiate)
        .Field("m_scorePointsPrototype", &HUDPanel::m_scorePointsPrototype)
        .Field("m_scorePointsWithoutXPrototype", &HUDPanel::m_scorePointsWithoutXPrototype)
        .Field("m_scorePointsTarget", &HUDPanel::m_scorePointsTarget)
        .Field("m_bonusScorePointsPrototype", &HUDPanel::m_bonusScorePointsPrototype)
        .Field("m_bonusScorePointsTarget", &HUDPanel::m_bonusScorePointsTarget)
        .Field("m_plasticPointsPrototype", &HUDPanel::m_plasticPointsPrototype)
        .Field("m_plasticPointsTarget", &HUDPanel::m_plasticPointsTarget)
        .Field("m_healthDecreasePrototype", &HUDPanel::m_healthDecreasePrototype)
        .Field("m_healthDecreaseTarget", &HUDPanel::m_healthDecreaseTarget)
        .Field("m_slowdownImage", &HUDPanel::m_slowdownImage)
        .Field("m_slowdownImageAlphaCurve", &HUDPanel::m_slowdownImageAlphaCurve)
        .Field("m_nextFigureOpenedCongratsAnimator", &HUDPanel::m_nextFigureOpenedCongratsAnimator)
        .Field("m_nextFigureOpenedStateName", &HUDPanel::m_nextFigureOpenedStateName)
        .Field("m_randomTaskDoneStateName", &HUDPanel::m_randomTaskDoneStateName)
        .Field("m_nextFigureOpenedCurFigureNumberText", &HUDPanel::m_nextFigureOpenedCurFigureNumberText)
        .Field("m_prevFigureOpenedCurFigureNumberText", &HUDPanel::m_prevFigureOpenedCurFigureNumberText)
        .Field("m_nextFigureOpenedNextFigureNumberText", &HUDPanel::m_nextFigureOpenedNextFigureNumberText)
        .Field("m_figureOpenedCurWorldNumberText", &HUDPanel::m_figureOpenedCurWorldNumberText)
        .Field("m_nextFigureOpenedCurFigureNumberTextId", &HUDPanel::m_nextFigureOpenedCurFigureNumberTextId)
        .Field("m_nextFigureOpenedNextFigureNumberTextId", &HUDPanel::m_nextFigureOpenedNextFigureNumberTextId)
        .Field("m_figureOpenedCurWorldNumberTextId", &HUDPanel::m_figureOpenedCurWorldNumberTextId)
        .Field("m_taskRatingElementForDoneLabelTemplate", &HUDPanel::m_taskRatingElementForDoneLabelTemplate)
        .Field("m_doneLabelTaskRatingParent", &HUDPanel::m_doneLabelTaskRatingParent)
        .Field("m_doneLabelStars", &HUDPanel::m_doneLabelStars)
        .Field("m_randomDoneLabelStars", &HUDPanel::m_randomDoneLabelStars)
        .Field("m_randomNewTaskBest", &HUDPanel::m_randomNewTaskBest)
        .Field("m_randomNewTaskBestId", &HUDPanel::m_randomNewTaskBestId)
        .Field("m_boosterItem", &HUDPanel::m_boosterItem)
        .Field("m_bonusIndicators", &HUDPanel::m_bonusIndicators)
        .Field("m_bonuseScoresValue", &HUDPanel::m_bonuseScoresValue)
        .Field("m_bonuseIncreaseTime", &HUDPanel::m_bonuseIncreaseTime)
        .Field("m_taskRatingElementTemplate", &HUDPanel::m_taskRatingElementTemplate)
        .Field("m_tagTaskRatingElement", &HUDPanel::m_tagTaskRatingElement)
        .Field("m_forTutorialAnimation", &HUDPanel::m_forTutorialAnimation)
        .Field("m_forTutorialAnimationShow", &HUDPanel::m_forTutorialAnimationShow)
        .Field("m_forTutorialAnimationHide", &HUDPanel::m_forTutorialAnimationHide)
        .Method("OnBoosterClicked", &HUDPanel::OnBoosterClicked)
        .Method("OnPause", &HUDPanel::OnPause)
        .Method("ShowIndicatorsForTutorial", &HUDPanel::ShowIndicatorsForTutorial)
        .Method("HideIndicatorsForTutorial", &HUDPanel::HideIndicatorsForTutorial)
        .Method("CreateHealthDecrease", &HUDPanel::CreateHealthDecrease)
        .Method("DeInitTasks", &HUDPanel::DeInitTasks);
}

Animator* HUDPanel::NextFigureOpenedCongratsAnimator() const {
    return m_nextFigureOpenedCongratsAnimator.Get();
}

// Show and hide.

void HUDPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // The player is kept so that Unsubscribe removes the health handler from the same object it
    // was added to, even if RunAccess later returns another. Handlers that only read values ask
    // RunAccess again.
    m_player = RunAccess::Player();
    BalanceManager& balance = BalanceManager::Instance();
    // Task rows exist only in single mode, one for each task that is present. They are collected
    // in m_createdTaskElements so that DeInitTasks can destroy them; without that, each show would
    // add another set.
    if (RunAccess::Mode() == GameMode::Single && m_taskRatingElementTemplate) {
        for (const auto& task : balance.TasksFlow().Tasks()) {
            if (!task) continue;
            SceneObject* copy = SceneObject::Instantiate(*m_taskRatingElementTemplate, m_tagTaskRatingElement.Get());
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<TaskRatingElement>()) {
                row->Init(task.Get(), nullptr, nullptr, false);
                m_createdTaskElements.emplace_back(row);
            }
        }
    }
    // The bonus bars are set directly here, so a show in the middle of a run starts at the current
    // value without the timed fill. No player means empty bars and a score of 0.
    SetBonus(m_player ? m_player->BonusProgress() : 0, m_player ? m_player->CurTotalBonus() : 0);
    RefreshCounters();
    // One flag covers the five bus handlers, which are added and removed together. A handler added
    // here needs its counterpart in Unsubscribe.
    if (!m_subscribed) {
        auto& bus = RunAccess::Bus();
        bus.Add(this, &HUDPanel::OnScoreChanged);
        bus.Add(this, &HUDPanel::OnPlasticPickUp);
        bus.Add(this, &HUDPanel::OnBoosterProgress);
        bus.Add(this, &HUDPanel::OnBonusProgress);
        bus.Add(this, &HUDPanel::OnFigureOpened);
        m_subscribed = true;
    }
    if (m_player) m_player->EventHealthChanged.Add(this, &HUDPanel::OnHealthChanged);
    if (m_boosterItem) {
        // Without a player or a booster the item is still initialised, with null for both
        // arguments.
        Interactives::IBooster* booster = m_player ? m_player->Booster() : nullptr;
        m_boosterItem->Init(booster, booster ? balance.GetBoosterLevelDesc(*booster) : nullptr);
    }
}

void HUDPanel::OnShowFinish() {
    PanelContent::OnShowFinish();
    // This check has a side effect: when it returns true it also sets m_restoreScoresPanelShowed.
    // A later OnShowFinish therefore passes it, skips the clearing below and keeps the saved run.
    if (NeedShowRestoreScoresPanel()) {
        Ext::SetPauseGame(RunAccess::Bus(), true, SetPauseEventArgs::PauseReason::None);
        Ext::ShowPanel(RunAccess::Bus(), PanelType::FigureProgressPanel);
        return;
    }
    // Reached with the flag unset only when no restore was offered, so the saved single run is
    // dropped and zero scores are broadcast. This panel's own handler ignores a total of zero or
    // less, so no label flies for it.
    if (!m_restoreScoresPanelShowed) {
        if (Profile* profile = Profile::TryInstance()) {
            profile->ProfileData().LastSingleTaskDatas().clear();
            profile->ProfileData().LastSingleStats().Clear();
        }
        RunAccess::Bus().Call(ScoreChangedEventArgs(0, 0, 0, 0, 0));
    }
    RefreshCounters();
}

// May be called repeatedly: the player pointer is cleared and the flag reset, so OnDestroy after
// OnHide does nothing more here. Clearing the pointer also keeps the panel from holding on to a
// player of a finished run.
void HUDPanel::Unsubscribe() {
    if (m_player) m_player->EventHealthChanged.Remove(this, &HUDPanel::OnHealthChanged);
    m_player = nullptr;
    if (m_subscribed) {
        auto& bus = RunAccess::Bus();
        bus.Remove(this, &HUDPanel::OnFigureOpened);
        bus.Remove(this, &HUDPanel::OnBonusProgress);
        bus.Remove(this, &HUDPanel::OnBoosterProgress);
        bus.Remove(this, &HUDPanel::OnPlasticPickUp);
        bus.Remove(this, &HUDPanel::OnScoreChanged);
        m_subscribed = false;
    }
}

void HUDPanel::OnHide() {
    if (m_boosterItem) m_boosterItem->DeInit();
    Unsubscribe();
    PanelContent::OnHide();
}

void HUDPanel::OnHideFinish() {
    // The rows are kept through the hide transition and destroyed only when it has ended.
    DeInitTasks();
    PanelContent::OnHideFinish();
}

// Covers a panel destroyed while still shown, which would otherwise leave its handlers registered
// on the bus and the player.
void HUDPanel::OnDestroy() {
    DeInitTasks();
    Unsubscribe();
}

// Rows whose object has already gone are skipped. For the rest, DeInit comes before Destroy so
// that the row can let go of its task while it still exists.
void HUDPanel::RemoveRows(std::vector<Ref<TaskRatingElement>>& rows) {
    for (auto& row : rows) {
        if (!row) continue;
        row->DeInit();
        SceneObject::Destroy(&row->Owner());
    }
    rows.clear();
}

void HUDPanel::DeInitTasks() {
    RemoveRows(m_createdTaskElements);
    RemoveRows(m_doneLabelCreatedTaskElements);
}

void HUDPanel::RefreshCounters() {
    PlayerLink* player = RunAccess::Player();
    if (!player) return;
    const FigureStats& run = player->TotalSessionStats();
    // Once the restore panel has been offered, the counters jump to the run's totals instead of
    // counting up to them.
    bool animated = !m_restoreScoresPanelShowed;
    if (m_score) m_score->SetValue(run.m_scores, animated);
    if (m_plastic) m_plastic->SetValue(static_cast<float>(run.m_plastic), animated);
}

// True at most once while the flag stays set, and only in single mode with a player, a current and
// a next figure and a profile. The saved run must have been played with the current figure and
// have enough score.
bool HUDPanel::NeedShowRestoreScoresPanel() {
    if (m_restoreScoresPanelShowed || RunAccess::Mode() != GameMode::Single) return false;
    PlayerLink* player = RunAccess::Player();
    Figure* next = player ? player->NextFigureForOpen() : nullptr;
    Figure* current = player ? player->Forma() : nullptr;
    Profile* profile = Profile::TryInstance();
    if (!next || !current || !profile) return false;
    const FigureStats& saved = profile->ProfileData().LastSingleStats();
    if (saved.FigureName() != current->Name()) return false;
    // A saved run with no score has nothing to restore, whatever the share the figure asks for.
    if (saved.m_scores <= 0) return false;
    BalanceManager& balance = BalanceManager::Instance();
    const auto& figures = balance.Figures();
    // The last figure in the list is measured against the score for the next game multiplier, the
    // others against the score that opens the next figure.
    bool last = !figures.empty() && balance.GetFormIndex(current->Name()) == static_cast<int>(figures.size()) - 1;
    float target = last ? static_cast<float>(balance.ScoreForNextGameMultiplier()) : next->StatsForOpen().m_scores;
    // The saved score must reach a percentage of the target. With a target of 2000 and a minimum
    // of 10 percent, the bound is 200: a saved 150 is refused, exactly 200 is accepted.
    if (target / 100 * current->RestoreMinPercents() > saved.m_scores) return false;
    // Set only after every check has passed, so a refusal leaves the panel in its fresh-run state.
    m_restoreScoresPanelShowed = true;
    return true;
}

// Buttons and the tutorial.

void HUDPanel::OnPause() {
    Ext::SetPauseGame(RunAccess::Bus(), true, SetPauseEventArgs::PauseReason::None);
    Ext::ShowPanel(RunAccess::Bus(), PanelType::PausePanel);
}

void HUDPanel::OnFocus(bool hasFocus) {
    // Losing focus pauses the game as the button does, but not while the panel is hidden or still
    // moving in or out, when opening the pause panel would cut across the transition.
    if (!hasFocus && IsActive() && m_isShown && !IsShowHideProcess()) OnPause();
}

void HUDPanel::OnBoosterClicked() {
    PlayerLink* player = RunAccess::Player();
    // A click counts only when a booster has been picked up and isn't already running, so repeated
    // taps don't use it again.
    if (player && player->IsBoosterPickUped() && !player->IsBoosterInProcess()) player->UseBooster();
}

void HUDPanel::ShowIndicatorsForTutorial() {
    if (m_forTutorialAnimation) m_forTutorialAnimation->Play(m_forTutorialAnimationShow);
}

void HUDPanel::HideIndicatorsForTutorial() {
    if (m_forTutorialAnimation) m_forTutorialAnimation->Play(m_forTutorialAnimationHide);
}

SceneObject* HUDPanel::NextFigureProgressObject() const {
    std::vector<SingleOpenNextFormProgress*> bars;
    Owner().GetComponentsInChildren(bars, true);
    // With several progress bars below this object the first one found is used; with none the
    // result is null, which callers must handle.
    return bars.empty() ? nullptr : &bars.front()->Owner();
}

// Flying points.

void HUDPanel::OnUpdate() {
    if (!m_isShown) return;
    // The index moves on only past a point that stays. If the second of three points is done,
    // erasing it brings the third to the same index, and that one is ticked next in the same
    // frame.
    for (size_t i = 0; i < m_dynamicPoints.size();) {
        DynamicPoints* point = m_dynamicPoints[i].Get();
        if (point) point->Tick();
        if (point && !point->IsDone) {
            ++i;
            continue;
        }
        m_dynamicPoints.erase(m_dynamicPoints.begin() + static_cast<std::ptrdiff_t>(i));
        // A point destroyed elsewhere just leaves the list, as there is nothing to pool.
        if (!point) continue;
        SceneObject* object = &point->Owner();
        // The template is the pool's key, so the object is found again by the next request for the
        // same prototype. If the template has gone, the object is only switched off.
        if (point->Template)
            GamePoolController::Instance().HudElementsPool.PutToPool(point->Template.Get(), Ref<SceneObject>(object));
        object->SetActive(false);
    }
}

SceneObject* HUDPanel::CreateDynamicPointsFromPrototype(SceneObject* prototype, SceneObject* target) {
    if (!prototype) return nullptr;
    auto& pool = GamePoolController::Instance().HudElementsPool;
    SceneObject* object = nullptr;
    // A pooled object may have gone with a scene that was not kept; such entries are passed over.
    while (!object) {
        Ref<SceneObject> pooled = pool.GetFromPool(prototype);
        // An empty reference means that the pool has nothing more for this prototype and ends the
        // search. A reference that isn't empty but yields no object is a dead entry, and the loop
        // takes the next one.
        if (pooled == Ref<SceneObject>{}) break;
        object = pooled.Get();
    }
    // A new copy starts inactive, so new and pooled objects alike are placed first and activated
    // afterwards, and neither appears for a moment in the wrong spot.
    if (!object) object = SceneObject::InstantiateInactive(*prototype);
    // A pooled object still has the place, rotation and scale its last flight left it with, so
    // they are all taken from the prototype again.
    object->SetParent(prototype->Parent(), false);
    object->SetLocalPosition(prototype->LocalPosition());
    object->SetLocalRotation(prototype->LocalRotation());
    object->SetLocalScale(prototype->LocalScale());
    object->SetActive(true);
    auto* point = object->GetComponent<DynamicPoints>();
    // Only objects with a DynamicPoints component enter the list that OnUpdate moves and recycles,
    // so flying prototypes need one.
    if (!point) return object;
    point->Template = prototype;
    m_dynamicPoints.emplace_back(point);
    point->SetTarget(target);
    return object;
}

void HUDPanel::CreateHealthDecrease() {
    CreateDynamicPointsFromPrototype(m_healthDecreasePrototype.Get(), m_healthDecreaseTarget.Get());
}

// Run messages.

void HUDPanel::OnScoreChanged(const ScoreChangedEventArgs& message) {
    // Messages that add nothing, such as the zero broadcast from OnShowFinish, launch no labels
    // and leave the counter alone.
    if (message.TotalAddedScore <= 0) return;
    // A bonus gets its own flying label in addition to the normal one below.
    if (message.CurTotalBonus > 0) {
        SceneObject* bonus =
            CreateDynamicPointsFromPrototype(m_bonusScorePointsPrototype.Get(), m_bonusScorePointsTarget.Get());
        if (auto* label = bonus ? bonus->GetComponent<DeltaScore>() : nullptr)
            label->SetScore(message.CurTotalBonus, 0, 0, 0);
    }
    SceneObject* prototype =
        message.Multiplier == 1 ? m_scorePointsWithoutXPrototype.Get() : m_scorePointsPrototype.Get();
    SceneObject* point = CreateDynamicPointsFromPrototype(prototype, m_scorePointsTarget.Get());
    if (auto* label = point ? point->GetComponent<DeltaScore>() : nullptr)
        label->SetScore(message.FormScore, message.Multiplier, message.GateScores, message.TotalAddedScore);
    PlayerLink* player = RunAccess::Player();
    // The counter takes the player's running total instead of adding up messages, so it can't
    // drift from the real score.
    if (m_score && player) m_score->SetValue(player->TotalSessionStats().m_scores, true);
}

void HUDPanel::OnPlasticPickUp(const PlasticPickUpEventArg& message) {
    SceneObject* point = CreateDynamicPointsFromPrototype(m_plasticPointsPrototype.Get(), m_plasticPointsTarget.Get());
    PlayerLink* player = RunAccess::Player();
    // The total is captured when the message arrives. If more plastic comes in while this label
    // flies, its callback still shows the total of its own pickup, and the later label brings the
    // later one.
    int value = player ? player->TotalSessionStats().m_plastic : 0;
    if (auto* label = point ? point->GetComponent<DeltaPlastic>() : nullptr) {
        // The callback may run after the panel is gone, so it holds a reference and checks it. It
        // updates the counter only when m_plasticAddImmidiate is off; otherwise the counter is set
        // below without waiting for the label.
        label->SetDelta(message.Delta, [self = Ref<HUDPanel>(this), value] {
            if (self && !self->m_plasticAddImmidiate && self->m_plastic)
                self->m_plastic->SetValue(static_cast<float>(value), true);
        });
    }
    if (m_plasticAddImmidiate && m_plastic) m_plastic->SetValue(static_cast<float>(value), true);
}

void HUDPanel::OnHealthChanged(PlayerLink* /*player*/, float previous, float current) {
    // Only a loss launches the label: 3 to 2 does, 2 to 3 doesn't, and neither does the equal pair
    // used to report unchanged health. A drop below zero is ignored too.
    if (current >= 0 && previous > current) CreateHealthDecrease();
}

void HUDPanel::OnBoosterProgress(const BoosterProgressEventArg& message) {
    if (!m_slowdownImage) return;
    // The curve maps booster progress to opacity; the image's colour channels stay as they are.
    m_slowdownImage->color.a = m_slowdownImageAlphaCurve.Evaluate(message.Progress);
}

// The bonus bars.

void HUDPanel::SetBonus(float progress, float score) {
    // The same fraction goes to all bonus images, while the score is written without decimals.
    // AsyncMoveUpBonusProgress ends with this method, so both ways of updating leave the same
    // final state.
    for (auto& image : m_bonusIndicators)
        if (image) image->fillAmount = progress;
    if (m_bonuseScoresValue) m_bonuseScoresValue->SetText(NumberFormat::Fixed(score, 0));
}

void HUDPanel::OnBonusProgress(const BonusScoreProgressEvent& message) {
    // With no first indicator the fill counts as 1, which sends the message straight to SetBonus,
    // since there is no bar to animate.
    float firstFill =
        !m_bonusIndicators.empty() && m_bonusIndicators.front() ? m_bonusIndicators.front()->fillAmount : 1;
    if (message.BonusProgress >= 1 && firstFill < 1) {
        // Reaching full is the one change that is animated. The flag keeps further full messages
        // from starting a second fill that would write to the same bars.
        if (!m_fillingInProgress) StartRoutine(AsyncMoveUpBonusProgress(message.BonusProgress, message.BonusScore));
        return;
    }
    SetBonus(message.BonusProgress, message.BonusScore);
}

Routine HUDPanel::AsyncMoveUpBonusProgress(float bonusProgress, float bonusScore) {
    m_fillingInProgress = true;
    float t = 0;
    // The first image stands for all of them as the starting point, as SetBonus gives them equal
    // fills.
    float startValue =
        !m_bonusIndicators.empty() && m_bonusIndicators.front() ? m_bonusIndicators.front()->fillAmount : 0;
    // The starting score is read back from the label; text that doesn't begin with a number counts
    // as 0.
    float startScore = m_bonuseScoresValue ? std::strtof(m_bonuseScoresValue->text.c_str(), nullptr) : 0;
    for (;;) {
        // Unscaled time keeps the fill at its set duration while the game is slowed down. Here t
        // is the share of m_bonuseIncreaseTime that has passed.
        t += Time::UnscaledDelta() / m_bonuseIncreaseTime;
        if (t >= 1) {
            // The end values are written exactly, free of interpolation error. The flag must be
            // cleared here, or OnBonusProgress would never start another fill.
            SetBonus(bonusProgress, bonusScore);
            m_fillingInProgress = false;
            co_return;
        }
        float k = std::clamp(t, 0.0f, 1.0f);
        // Bars and score move linearly together. Halfway from a fill of 0.6 to 1 the bars stand at
        // 0.8, and a score going from 30 to 50 reads 40.
        for (auto& image : m_bonusIndicators)
            if (image) image->fillAmount = startValue + (bonusProgress - startValue) * k;
        if (m_bonuseScoresValue)
            m_bonuseScoresValue->SetText(NumberFormat::Fixed(startScore + (bonusScore - startScore) * k, 0));
        co_await NextFrame{};
    }
}

// Congratulations.

void HUDPanel::OnFigureOpened(const AfterChangeFormOnOpenFormEvent& message) {
    BalanceManager& balance = BalanceManager::Instance();
    PlayerLink* player = RunAccess::Player();
    Figure* current = player ? player->Forma() : nullptr;
    int n = static_cast<int>(balance.Figures().size());
    // Without figures there is nothing to number, and the remainder below would divide by zero.
    if (n == 0) return;
    int i = current ? balance.GetFormIndex(current->Name()) : 0;
    // The index of the figure before the current one, wrapping round: with five figures, 3 gives 2
    // and 0 gives 4. Adding n first matters because the remainder of a negative number is negative
    // in C++.
    int p = (i + n - 1) % n;
    using Localization::Utils::TextManagerExtensions::Translate;
    // Indexes count from 0 but players see numbers from 1, hence i + 1 and p + 1 here and i + 2
    // for the next figure.
    if (m_nextFigureOpenedCurFigureNumberText)
        m_nextFigureOpenedCurFigureNumberText->SetText(Translate(m_nextFigureOpenedCurFigureNumberTextId, i + 1));
    if (m_prevFigureOpenedCurFigureNumberText)
        m_prevFigureOpenedCurFigureNumberText->SetText(Translate(m_nextFigureOpenedCurFigureNumberTextId, p + 1));
    if (m_figureOpenedCurWorldNumberText && message.CurWorld)
        m_figureOpenedCurWorldNumberText->SetText(
            Translate(m_figureOpenedCurWorldNumberTextId, message.CurWorld->Number));
    if (m_nextFigureOpenedNextFigureNumberText)
        m_nextFigureOpenedNextFigureNumberText->SetText(
            i + 1 >= n ? std::string("1") : Translate(m_nextFigureOpenedNextFigureNumberTextId, i + 2));

    // Rows of an earlier congratulation go first, or they would pile up beside the new ones under
    // the same parent.
    RemoveRows(m_doneLabelCreatedTaskElements);
    const auto& tasks = balance.TasksFlow().Tasks();
    const auto& configs = balance.TasksFlow().Configs();
    Profile* profile = Profile::TryInstance();
    // The rows describe the previous figure p, whose tasks have just been left behind, not the
    // current one. A missing template or profile ends the loop before its first pass.
    for (size_t k = 0; k < tasks.size() && m_taskRatingElementForDoneLabelTemplate && profile; ++k) {
        // Tables without an entry for this figure or task leave the row out.
        if (!tasks[k] || static_cast<size_t>(p) >= configs.size()) continue;
        const Tasks::TaskConfig* config = configs[static_cast<size_t>(p)][static_cast<int>(k)];
        if (!config) continue;
        SceneObject* copy =
            SceneObject::Instantiate(*m_taskRatingElementForDoneLabelTemplate, m_doneLabelTaskRatingParent.Get());
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<TaskRatingElement>()) {
            row->Init(tasks[k].Get(), config, &profile->ProfileData().GetTaskData(p, static_cast<int>(k)), true);
            m_doneLabelCreatedTaskElements.emplace_back(row);
        }
    }
    // The stars are those of the previous figure as well, matching the rows above.
    if (m_doneLabelStars) m_doneLabelStars->SetRating(static_cast<float>(balance.GetStarsCount(p)));
    if (Animator* animator = m_nextFigureOpenedCongratsAnimator.Get()) {
        // The flags are set before Play, so the animator already has this opening's values when
        // the state starts.
        animator->SetBool("IsFormOpenedNow", !message.IsNextFigureValidAndBeenBought);
        // A new world needs both worlds to be known and their numbers to differ: going from 1 to 2
        // counts, while a missing previous world doesn't.
        bool newWorld = message.CurWorld && message.PrevWorld && message.CurWorld->Number != message.PrevWorld->Number;
        animator->SetBool("IsNewWorld", newWorld);
        animator->Play(m_nextFigureOpenedStateName);
    }
}

void HUDPanel::OnRandomTaskDone(Tasks::Task* /*task*/, const Tasks::TaskConfig* /*prevTaskConfig*/,
                                const Tasks::TaskConfig* newConfig, int starsCount) {
    if (m_randomDoneLabelStars) m_randomDoneLabelStars->SetRating(static_cast<float>(starsCount));
    // When there is no follow-up task, or it has no values, the text is left as it was; otherwise
    // its first value fills the translated line.
    if (newConfig && !newConfig->Values().empty() && m_randomNewTaskBest)
        m_randomNewTaskBest->SetText(
            Localization::Utils::TextManagerExtensions::Translate(m_randomNewTaskBestId, newConfig->Values().front()));
    if (Animator* animator = m_nextFigureOpenedCongratsAnimator.Get()) {
        animator->SetBool("HasNextRandomTask", BalanceManager::Instance().HasNextRandomTask());
        animator->Play(m_randomTaskDoneStateName);
    }
    // Started after Play, since the routine watches the same animator to find out when the message
    // has finished.
    StartRoutine(HackWaitEndOfAnimator());
}

// Brackets the congratulation between two time scale messages, true at the start and false once
// the animator has come to rest, so each true is answered by a false when the routine runs to its
// end.
Routine HUDPanel::HackWaitEndOfAnimator() {
    RunAccess::Bus().Call(SwitchFormTimeScaleEvent(true));
    for (;;) {
        Animator* animator = m_nextFigureOpenedCongratsAnimator.Get();
        // A missing animator reads as the resting state, so the loop ends at once and the switch
        // back is still sent. Both names are compared as exact text and must match the animator's
        // states, including the spelling of the second.
        const std::string state = animator ? animator->CurrentStateName() : std::string("Exit");
        if (state == "Exit" || state == "Emty") break;
        co_await NextFrame{};
    }
    RunAccess::Bus().Call(SwitchFormTimeScaleEvent(false));
}
