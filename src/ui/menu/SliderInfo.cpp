/*
 * Fills the labels, stars, task rows and preview mesh of the menu's mode pages from BalanceManager
 * and the player's Profile. The views keep little state of their own: an update call or an enable
 * reads the two singletons afresh and writes into linked widgets, and optional links are tested
 * for null first. TipSingle hands its figure on to UiOpenProgressCurrentNext and keeps a pool of
 * rows that it binds anew for the next figure. FormDeniedView passes taps to its ModeSlider and
 * follows the plastic balance while enabled. RandomViewMeshSwitcher is driven by its own timer.
 */
#include "ui/menu/SliderInfo.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/helpers/SceneObjectExtension.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/hud/TaskRatingElement.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/TargetFormRotator.h"
#include "ui/widgets/Rating.h"

#include <algorithm>
#include <cmath>

using BroadcastEvent::BroadcastEventManager;
using Localization::Utils::TextManagerExtensions::Translate;

void UiOpenProgressCurrentNext::Describe(Type<UiOpenProgressCurrentNext>& type) {
    type.Base<Component>()
        .Field("m_curFigureNumberText", &UiOpenProgressCurrentNext::m_curFigureNumberText)
        .Field("m_nextFigureNumberText", &UiOpenProgressCurrentNext::m_nextFigureNumberText)
        .Field("m_targetScoreText", &UiOpenProgressCurrentNext::m_targetScoreText)
        .Field("m_isLastFigureObject", &UiOpenProgressCurrentNext::m_isLastFigureObject);
}

void UiOpenProgressCurrentNext::UpdateTipText(const Figure& figure) {
    BalanceManager& balance = BalanceManager::Instance();
    const auto& figures = balance.Figures();
    int index = balance.GetFormIndex(&figure);
    bool hasNext = index >= 0 && index + 1 < static_cast<int>(figures.size());
    if (m_isLastFigureObject) m_isLastFigureObject->SetActive(false);
    // These two values stand when there is no next figure, which covers the last figure and also
    // one that the balance does not list (negative index).
    float score = balance.ScoreForNextGameMultiplier();
    int nextNumber = 1;
    // Numbers on screen start at 1 and indices at 0. With 10 figures, index 3 shows "4", "5" and
    // the opening score of figures[4]; index 9 shows "10", "1" and the multiplier score.
    if (hasNext) {
        score = figures[static_cast<size_t>(index) + 1]->StatsForOpen().m_scores;
        nextNumber = index + 2;
    }
    if (m_curFigureNumberText) m_curFigureNumberText->SetText(std::to_string(index + 1));
    if (m_nextFigureNumberText) m_nextFigureNumberText->SetText(std::to_string(nextNumber));
    if (m_targetScoreText) m_targetScoreText->SetText(TextProvider::DefaultFormatter(score));
}

void TipRandom::Describe(Type<TipRandom>& type) {
    type.Base<Component>()
        .Field("m_currentWorldText", &TipRandom::m_currentWorldText)
        .Field("m_textRandomWorldsId", &TipRandom::m_textRandomWorldsId)
        .Field("m_textLocationStageNumberFromTotalId", &TipRandom::m_textLocationStageNumberFromTotalId)
        .Field("m_taskObject", &TipRandom::m_taskObject)
        .Field("m_starsCount", &TipRandom::m_starsCount)
        .Field("m_newTargetScoreValue", &TipRandom::m_newTargetScoreValue)
        .Field("m_currentTaskNumber", &TipRandom::m_currentTaskNumber);
}

void TipRandom::UpdateInfo() {
    BalanceManager& balance = BalanceManager::Instance();
    ProfileData& data = Profile::Instance().ProfileData();
    // The value 0 stands for the random choice of location; real locations count from 1, so n can
    // be shown as it is.
    int n = data.SelectedLocation();
    if (m_currentWorldText)
        m_currentWorldText->SetText(
            n != 0 ? Translate(m_textLocationStageNumberFromTotalId, n, static_cast<int>(balance.Locations().size()))
                   : Translate(m_textRandomWorldsId));
    bool hasNext = balance.HasNextRandomTask();
    if (m_taskObject) SceneObjectExtension::TrySetActive(*m_taskObject, hasNext);
    // Without a next task the labels below keep their former text, which is why their common
    // object is switched first.
    if (!hasNext) return;
    if (m_starsCount) m_starsCount->SetRating(static_cast<float>(balance.GetNextRandomTaskStarsReward()));
    if (m_newTargetScoreValue)
        m_newTargetScoreValue->SetText(
            TextProvider::DefaultFormatter(static_cast<float>(balance.GetNextRandomTaskValue())));
    if (m_currentTaskNumber)
        m_currentTaskNumber->SetText(
            TextProvider::DefaultFormatter(static_cast<float>(data.RandomTaskCompleted() + 2)));
}

void TipSingle::Describe(Type<TipSingle>& type) {
    type.Base<Component>()
        .Field("m_uiOpenProgressCurrentNext", &TipSingle::m_uiOpenProgressCurrentNext)
        .Field("m_formText", &TipSingle::m_formText)
        .Field("m_textAvailableTotalInRandomId", &TipSingle::m_textAvailableTotalInRandomId)
        .Field("m_worldsText", &TipSingle::m_worldsText)
        .Field("m_openTasksAnimation", &TipSingle::m_openTasksAnimation)
        .Field("m_openAnimationName", &TipSingle::m_openAnimationName)
        .Field("m_taskStars", &TipSingle::m_taskStars)
        .Field("m_taskRatingTemplate", &TipSingle::m_taskRatingTemplate)
        .Field("m_tasksParent", &TipSingle::m_tasksParent)
        .Method("OnChangeState", &TipSingle::OnChangeState);
}

void TipSingle::OnCreate() {
    BuildRows();
}

// Resets the flag alone; the fold's pose on screen is put back by UpdateInfo.
void TipSingle::OnEnable() {
    m_isOpened = false;
}

void TipSingle::OnDestroy() {
    ReleaseRows();
}

// The result is null without an animation and may be null for an unknown clip name, so callers
// test it before use.
AnimationState* TipSingle::OpenState() {
    return m_openTasksAnimation ? m_openTasksAnimation->State(m_openAnimationName) : nullptr;
}

// Makes one row per task of the flow, once: later calls return at the first line while the pool
// has rows. Without a template there are no rows at all, and the rest of the box still works.
void TipSingle::BuildRows() {
    if (!m_createdElements.empty() || !m_taskRatingTemplate) return;
    BalanceManager& balance = BalanceManager::Instance();
    const auto& tasks = balance.TasksFlow().Tasks();
    const auto& configs = balance.TasksFlow().Configs();
    ProfileData& data = Profile::Instance().ProfileData();
    // Rows go under the box itself when no separate parent is linked.
    SceneObject& parent = m_tasksParent ? *m_tasksParent : Owner();
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto* row = SceneObject::Instantiate(m_taskRatingTemplate->Owner(), &parent)->GetComponent<TaskRatingElement>();
        SceneObjectExtension::TrySetActive(row->Owner(), true);
        m_createdElements.emplace_back(row);
        const Tasks::TaskConfig* config = configs.empty() ? nullptr : configs[0][static_cast<int>(i)];
        // A first binding to figure 0, so that the rows hold a task before a figure is chosen.
        // UpdateInfo releases it and binds the rows to the real figure.
        row->Init(tasks[i].Get(), config, &data.GetTaskData(0, static_cast<int>(i)), false);
    }
}

// Unbinds the rows from their tasks but keeps them in the pool. Rows that hold no task are passed
// over, so a second call in a row does no harm.
void TipSingle::ReleaseRows() {
    for (auto& row : m_createdElements)
        if (row && row->Task()) row->DeInit();
}

// Folds the block, then rewrites the box for the given figure. With a null figure only the fold is
// reset, and the texts and rows stay as they were.
void TipSingle::UpdateInfo(Figure* formSingle) {
    m_isOpened = false;
    if (AnimationState* state = OpenState()) {
        // The block starts folded: the fold-out clip sampled at its start.
        state->enabled = true;
        state->weight = 1;
        state->SetTime(0);
        m_openTasksAnimation->Sample();
        // The state was enabled only for the sample; left on, it would still count as active in
        // the animation.
        state->enabled = false;
    }
    if (!formSingle) return;
    BalanceManager& balance = BalanceManager::Instance();
    WorldData* world = balance.GetWorld(formSingle);
    if (m_worldsText)
        m_worldsText->SetText(
            TextProvider::GetWorldInTotalCount(world ? world->Number : 0, static_cast<int>(balance.Worlds().size())));
    int f = balance.GetFormIndex(formSingle);
    if (m_formText) m_formText->SetText(Translate(m_textAvailableTotalInRandomId, f + 1));
    if (m_uiOpenProgressCurrentNext) m_uiOpenProgressCurrentNext->UpdateTipText(*formSingle);
    // Makes the rows if they do not exist yet. The release must come between this and the loop
    // below, so that a row lets go of its old task before Init gives it another.
    BuildRows();
    ReleaseRows();
    const auto& tasks = balance.TasksFlow().Tasks();
    const auto& configs = balance.TasksFlow().Configs();
    ProfileData& data = Profile::Instance().ProfileData();
    for (size_t i = 0; i < m_createdElements.size() && i < tasks.size(); ++i) {
        // For a figure without an index the rows stay released, and the star total below becomes
        // 0.
        if (!m_createdElements[i] || !tasks[i] || f < 0) continue;
        // Configs are ordered by figure, then by task: row 1 of the figure at index 2 takes
        // configs[2][1]. A figure past the end of the table gets a null config.
        const Tasks::TaskConfig* config =
            f < static_cast<int>(configs.size()) ? configs[static_cast<size_t>(f)][static_cast<int>(i)] : nullptr;
        m_createdElements[i]->Init(tasks[i].Get(), config, &data.GetTaskData(f, static_cast<int>(i)), false);
    }
    if (m_taskStars) m_taskStars->SetRating(static_cast<float>(f >= 0 ? balance.GetStarsCount(f) : 0));
}

void TipSingle::OnChangeState() {
    AnimationState* state = OpenState();
    // A press during the fold is dropped before the flag changes, so m_isOpened keeps matching the
    // direction of the clip that is running.
    if (m_openTasksAnimation && m_openTasksAnimation->IsPlaying()) return;
    if (m_openTasksAnimation) m_openTasksAnimation->Stop();
    if (state) {
        // One clip serves both ways. Here m_isOpened is still the old state: an open block starts
        // at the clip's end with speed -1 and runs back to 0, a folded one starts at 0 with speed
        // 1.
        state->SetTime(m_isOpened ? state->Length() : 0);
        state->speed = m_isOpened ? -1.0f : 1.0f;
    }
    m_isOpened = !m_isOpened;
    // Records in the profile that the player has unfolded the block; folding it again does not
    // take the mark back.
    if (m_isOpened) Profile::Instance().ProfileData().SetTaskStarsOpened(true);
    if (m_openTasksAnimation) m_openTasksAnimation->Play(m_openAnimationName);
}

void FormDeniedView::Describe(Type<FormDeniedView>& type) {
    type.Base<Component>()
        .Field("m_plasticCost", &FormDeniedView::m_plasticCost)
        .Method("OnClick", &FormDeniedView::OnClick);
}

void FormDeniedView::SetForm(ModeSlider* modeSlider, Figure* form, int index) {
    m_modeSlider = modeSlider;
    m_form = form;
    m_index = index;
    Refresh();
}

void FormDeniedView::Refresh() {
    // A figure without a predecessor gets no price text, so the label keeps what it had.
    if (!m_form || !m_form->PrevFigure()) return;
    if (m_plasticCost) m_plasticCost->SetText(std::to_string(m_form->Cost()));
}

void FormDeniedView::OnClick() {
    if (m_modeSlider) m_modeSlider->OnBuyFormClick();
}

// Listens for balance changes while enabled; the flag keeps a repeated call from subscribing
// twice. The price is written again because no messages arrived while the view was disabled.
void FormDeniedView::OnEnable() {
    if (!m_subscribed) {
        BroadcastEventManager::Instance().Add(this, &FormDeniedView::OnPlasticChanged);
        m_subscribed = true;
    }
    if (m_form) Refresh();
}

void FormDeniedView::OnDisable() {
    if (!m_subscribed) return;
    BroadcastEventManager::Instance().Remove(this, &FormDeniedView::OnPlasticChanged);
    m_subscribed = false;
}

void FormDeniedView::OnPlasticChanged(const PlasticChangedEventArg& /*message*/) {
    Refresh();
}

void RandomViewMeshSwitcher::Describe(Type<RandomViewMeshSwitcher>& type) {
    type.Base<Component>()
        .Field("m_lifeTime", &RandomViewMeshSwitcher::m_lifeTime)
        .Field("m_changeFormEffect", &RandomViewMeshSwitcher::m_changeFormEffect);
}

void RandomViewMeshSwitcher::OnEnable() {
    m_timer = 0;
    m_supportedForms.clear();
    BalanceManager& balance = BalanceManager::Instance();
    const auto& start = balance.StartRandomFigures();
    // Walks the balance's own list, so the preview follows its order and a figure that is both a
    // start figure and bought is added once.
    for (Figure* figure : balance.Figures()) {
        bool isStart =
            std::any_of(start.begin(), start.end(), [figure](const Ref<Figure>& f) { return f.Get() == figure; });
        if (isStart || Level::IUnlockableExt::IsBought(*figure)) m_supportedForms.emplace_back(figure);
    }
    if (m_supportedForms.empty()) return;
    // ChangeForm moves on by one before it shows anything, so the draw picks the figure before the
    // first one seen. With 4 figures, a draw of 3 shows index 0.
    m_currentFormIndex = Random::Range(0, static_cast<int>(m_supportedForms.size()));
    ChangeForm();
}

void RandomViewMeshSwitcher::OnDisable() {
    m_changeFormEffect.StopEffect();
}

void RandomViewMeshSwitcher::OnUpdate() {
    if (m_supportedForms.empty()) return;
    m_timer += Time::Delta();
    if (m_timer < m_lifeTime) return;
    // Subtracting keeps the overshoot, so the rhythm does not drift: with a life time of 3, a
    // timer of 3.2 goes on from 0.2. At most one change happens per update, even after a long
    // frame.
    m_timer -= m_lifeTime;
    ChangeForm();
}

void RandomViewMeshSwitcher::ChangeForm() {
    if (m_supportedForms.empty()) return;
    m_currentFormIndex = (m_currentFormIndex + 1) % static_cast<int>(m_supportedForms.size());
    Figure* form = m_supportedForms[static_cast<size_t>(m_currentFormIndex)].Get();
    // The index has already moved on, so the next turn tries the following figure while the old
    // mesh stays.
    if (!form) return;
    auto* filter = GetComponent<MeshFilter>();
    auto* source = form->Owner().GetComponent<MeshFilter>();
    if (filter && source) filter->SetSharedMesh(source->SharedMesh());
    // Takes the former figure's own rotation off before the new one is added; otherwise the turns
    // would pile up with each change. For a unit quaternion the negated x, y, z give the inverse.
    // m_prevForm outlives a disable, so this also holds for the first change after the view is
    // enabled again.
    if (m_prevForm) {
        const Quat& q = m_prevForm->Owner().LocalRotation();
        transform().Rotate(Math::ToEuler(Quat(q.w, -q.x, -q.y, -q.z)));
    }
    transform().Rotate(Math::ToEuler(form->Owner().LocalRotation()));
    m_prevForm = form;
    if (TargetFormRotatorRef) TargetFormRotatorRef->SwitchTargetTransform(&Owner());
    m_changeFormEffect.PlayEffect();
}
