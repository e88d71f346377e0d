/*
 * Fills one task row with its stars, target values, measured value and a picture or glyph. Init
 * picks one of two ways: given a task alone, the row listens to the task's events and redraws from
 * its present state; given a config as well, it shows that config and data as a fixed snapshot.
 * Both draw through RefreshView, and DeInit takes the handlers off again.
 */
#include "ui/hud/TaskRatingElement.h"
#include "ui/widgets/Rating.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/text/TextHelpers.h"
#include "progression/tasks/Task.h"
#include "ui/menu/SliderInfo.h"
#include "ui/widgets/Rating.h"

void TaskRatingElement::Describe(::Type<TaskRatingElement>& type) {
    type.Base<Component>()
        .Field("m_taskStars", &TaskRatingElement::m_taskStars)
        .Field("m_minTaskStars", &TaskRatingElement::m_minTaskStars)
        .Field("m_iconImage", &TaskRatingElement::m_iconImage)
        .Field("m_glyph", &TaskRatingElement::m_glyph)
        .Field("m_targetValue", &TaskRatingElement::m_targetValue)
        .Field("m_targetValuesTexts", &TaskRatingElement::m_targetValuesTexts)
        .Field("m_showPrevData", &TaskRatingElement::m_showPrevData);
}

void TaskRatingElement::Init(Tasks::Task* task, const Tasks::TaskConfig* configs, const Tasks::TaskData* data,
                             bool showPrevData) {
    // A row can be set up again for another task. The old handlers must go while m_task still
    // points to the old task, since DeInit could not reach it afterwards.
    DeInit();
    m_task = task;
    m_taskConfig = configs;
    m_taskData = data;
    m_live = task && !configs;
    if (m_live) {
        task->EventStarsChanged.Add(this, &TaskRatingElement::OnTaskChanged);
        task->EventValueChanged.Add(this, &TaskRatingElement::OnTaskChanged);
    }
    if (m_iconImage) {
        // The image stands only for a task with a picture; the row's own glyph shows through otherwise.
        auto* texture = task ? dynamic_cast<Texture*>(task->Icon()) : nullptr;
        m_iconImage->texture = texture;
        m_iconImage->Owner().SetActive(texture != nullptr);
        if (m_glyph) m_glyph->SetActive(texture == nullptr);
    }
    m_showPrevData = showPrevData;
    RefreshView();
}

void TaskRatingElement::OnTaskChanged(Tasks::Task* /*task*/, int /*value*/) {
    RefreshView();
}

void TaskRatingElement::RefreshView(bool /*withAnim*/) {
    Tasks::Task* task = m_task.Get();
    if (!task) return;
    const std::vector<int>* values = nullptr;
    int stars = 0;
    int prevStars = 0;
    int shownValue = Tasks::TaskData::kNone;
    // A snapshot works out both ratings from the values it was given, with missing data counted as
    // kNone. A live row asks the task for its present stars and takes the earlier ones from the
    // saved data.
    if (m_taskConfig) {
        values = &m_taskConfig->Values();
        int fact = m_taskData ? m_taskData->FactValue() : Tasks::TaskData::kNone;
        int prev = m_taskData ? m_taskData->PrevValue() : Tasks::TaskData::kNone;
        stars = Tasks::Task::CalcTaskStarsValue(*values, fact);
        prevStars = Tasks::Task::CalcTaskStarsValue(*values, prev);
        shownValue = fact;
    } else {
        if (!task->TaskConfig()) return;
        values = &task->TaskConfig()->Values();
        stars = task->CurTaskStarsCount();
        const Tasks::TaskData* saved = task->SavedTaskData();
        prevStars = Tasks::Task::CalcTaskStarsValue(*values, saved ? saved->PrevValue() : Tasks::TaskData::kNone);
        shownValue = task->CurValue();
    }
    const size_t count = m_targetValuesTexts.size();
    // The labels are filled from the back: with three labels and values 100, 200 and 300, the
    // value 100 goes to the last label and 300 to the first. With only two values the first label
    // keeps its text.
    for (size_t j = 0; j < count && j < values->size(); ++j)
        if (Text* text = m_targetValuesTexts[count - 1 - j].Get())
            text->SetText(TextProvider::DefaultFormatter(static_cast<float>((*values)[j])));
    if (m_showPrevData && m_minTaskStars) m_minTaskStars->SetRating(static_cast<float>(prevStars));
    if (m_taskStars) m_taskStars->SetRating(static_cast<float>(stars));
    // A value never measured shows as nothing rather than as the largest whole number.
    if (m_targetValue)
        m_targetValue->SetText(shownValue == Tasks::TaskData::kNone
                                   ? std::string()
                                   : TextProvider::DefaultFormatter(static_cast<float>(shownValue)));
}

// Handlers are removed only if Init added them, and before m_task is cleared. A second call finds
// m_live false and changes nothing, so Init can call this on a fresh row.
void TaskRatingElement::DeInit() {
    if (m_live && m_task) {
        m_task->EventStarsChanged.Remove(this, &TaskRatingElement::OnTaskChanged);
        m_task->EventValueChanged.Remove(this, &TaskRatingElement::OnTaskChanged);
    }
    m_live = false;
    m_task = nullptr;
    m_taskConfig = nullptr;
    m_taskData = nullptr;
}
