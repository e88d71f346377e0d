#pragma once
// One task row: the task's icon, its stars, its star thresholds and its value.

#include "engine/scene/Component.h"

#include <vector>

class Rating;
class Text;
class SceneObject;
class UiImage;
class Icon;
namespace Tasks {
class Task;
class TaskConfig;
class TaskData;
}  // namespace Tasks

/// Follows a task live (no configuration given), or shows a saved result against a configuration. The owner calls
/// DeInit before it destroys the row.
class TaskRatingElement : public Component {
public:
    static void Describe(::Type<TaskRatingElement>& type);

    void Init(Tasks::Task* task, const Tasks::TaskConfig* configs, const Tasks::TaskData* data, bool showPrevData);
    /// `withAnim` is not used.
    void RefreshView(bool withAnim = false);
    void DeInit();
    void OnDestroy() override { DeInit(); }

    Tasks::Task* Task() const { return m_task.Get(); }
    const Tasks::TaskConfig* TaskConfig() const { return m_taskConfig; }
    const Tasks::TaskData* TaskData() const { return m_taskData; }

private:
    void OnTaskChanged(Tasks::Task* task, int value);

    Ref<Tasks::Task> m_task;
    const Tasks::TaskConfig* m_taskConfig = nullptr;
    const Tasks::TaskData* m_taskData = nullptr;
    bool m_live = false;

    Ref<Rating> m_taskStars;
    Ref<Rating> m_minTaskStars;
    Ref<UiImage> m_iconImage;
    Ref<SceneObject> m_glyph;  // the stand-in glyph, hidden while the task's picture shows
    Ref<Text> m_targetValue;
    std::vector<Ref<Text>> m_targetValuesTexts;
    bool m_showPrevData = false;
};
