/*
 * Keeps the lower value as the best: offering 7 to a best of 5 leaves both values at 5.
 */
#include "progression/tasks/TaskData.h"

#include "engine/scene/Type.h"

#include <algorithm>

namespace Tasks {

void TaskData::Describe(Type<TaskData>& type) {
    type.Field("m_factValue", &TaskData::m_factValue).Field("m_prevValue", &TaskData::m_prevValue);
}

void TaskData::SetBestValue(int value) {
    m_prevValue = m_factValue;
    m_factValue = std::min(m_factValue, value);
}

}  // namespace Tasks
