/*
 * Turns a measured value into stars and announces changes. Init binds the thresholds, the saved
 * entry and a start value, ChangeValue does the counting, and DeInit releases the bindings.
 * SaveBestToData has to run before DeInit, since afterwards it does nothing; ValuesForStore still
 * answers then, from the kept copy.
 */
#include "progression/tasks/Task.h"

#include "engine/scene/Type.h"

#include <algorithm>
#include <climits>

namespace Tasks {

void TaskConfig::Describe(Type<TaskConfig>& type) {
    type.Field("m_values", &TaskConfig::m_values);
}

void Task::Describe(Type<Task>& type) {
    type.Base<ConfigAsset>().Field("m_icon", &Task::m_icon);
}

// With thresholds 10, 20 and 30, a value of 15 gives 2 stars; 30 still gives 1, and 31 gives none.
int Task::CalcTaskStarsValue(const std::vector<int>& thresholds, int value) {
    return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(), [value](int t) { return t >= value; }));
}

int Task::StarsFor(int value) const {
    return m_config ? CalcTaskStarsValue(m_config->Values(), value) : 0;
}

// The thresholds must be bound before SetCurTaskData, which counts stars from them and fires
// EventStarsChanged during Init itself.
void Task::Init(const Tasks::TaskConfig* config, TaskData* saved, int startValue) {
    m_config = config;
    m_saved = saved;
    m_lastTaskData.reset();
    TaskData values;
    if (startValue != TaskData::kNone) values.SetFactValue(startValue);
    SetCurTaskData(&values);
}

void Task::SetCurTaskData(const TaskData* values) {
    if (!values) {
        m_curTaskData.reset();
        return;
    }
    m_curTaskData = *values;
    m_curTaskStarsCount = StarsFor(m_curTaskData->FactValue());
    EventStarsChanged.Invoke(this, m_curTaskStarsCount);
}

void Task::ChangeValue(int delta) {
    if (delta == 0 || !m_curTaskData) return;
    // A value of "none" restored into a run must not wrap round to a negative value, which would earn every star.
    int64_t next = static_cast<int64_t>(m_curTaskData->FactValue()) + delta;
    m_curTaskData->SetFactValue(static_cast<int>(std::clamp<int64_t>(next, INT_MIN, INT_MAX)));
    int stars = StarsFor(m_curTaskData->FactValue());
    // During this event CurTaskStarsCount still gives the old count; a changed one is stored just
    // before EventStarsChanged.
    EventValueChanged.Invoke(this, m_curTaskData->FactValue());
    if (stars != m_curTaskStarsCount) {
        m_curTaskStarsCount = stars;
        EventStarsChanged.Invoke(this, stars);
    }
}

void Task::SaveBestToData() {
    if (m_saved && m_curTaskData) m_saved->SetBestValue(m_curTaskData->FactValue());
}

int Task::GetTargetValue(int stars) const {
    if (!m_config) return -1;
    const std::vector<int>& values = m_config->Values();
    int count = static_cast<int>(values.size());
    if (stars <= 0 || stars > count) return -1;
    // Ascending order puts the hardest threshold first, so stars count from the end: with 10, 20
    // and 30, three stars give 10 and one gives 30.
    return values[static_cast<size_t>(count - stars)];
}

void Task::DeInit() {
    // The check lets a second DeInit keep the copy made by the first.
    if (m_curTaskData) m_lastTaskData = m_curTaskData;
    m_config = nullptr;
    m_saved = nullptr;
    m_curTaskData.reset();
}

TaskData Task::ValuesForStore() const {
    if (m_curTaskData) return *m_curTaskData;
    if (m_lastTaskData) return *m_lastTaskData;
    return TaskData();
}

}  // namespace Tasks
