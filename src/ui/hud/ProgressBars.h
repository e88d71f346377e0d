#pragma once
// The run's progress towards the progression's goals: the next figure of the single-figure mode and the score
// target of the random mode.

#include "progression/records/Stats.h"
#include "ui/hud/ComplexBar.h"

#include <string>
#include <vector>

class Animation;
class Figure;
class RectTransform;
class ScoreChangedEventArgs;
class TaskRatingElement;
class Text;
namespace Tasks {
class Task;
class TaskConfig;
class TaskData;
}  // namespace Tasks

/// From the current figure's number to the next one's: fills as the score nears the score that opens the next
/// figure, with a marker at the share that makes a run eligible for the restore offer. Once full, and a little
/// further along the track, it announces the opened figure. With m_useSessionStats off it shows the last saved
/// single-figure run instead, with its task rows.
class SingleOpenNextFormProgress : public ComplexBar {
public:
    static void Describe(::Type<SingleOpenNextFormProgress>& type);

    void OnShow() override;
    void OnHide() override;
    void ShowForTutorial();
    void HideForTutorial();

    /// The text of the progress for a bar value `cur` (0..1).
    std::string ProgressText(float cur) const;
    Figure* NextFigureForOpen() const { return m_nextFigureForOpen; }

private:
    bool TrySetNextFigureForOpen();
    float AddedScore() const;
    float GetNextFigureScoreForOpen() const;
    float GetProgress(float added) const;
    void RefreshView(float added);
    void OnScoreChanged(const ScoreChangedEventArgs& message);
    void OnValue(float cur, float target, bool isLast);
    void OnMove(float time);
    void Subscribe(bool on);
    void FollowMoves(bool on);
    void UpdatePercentsText(float cur);

    bool m_useSessionStats = true;
    bool m_usePercents = false;
    float m_distFromGatesForShowScreen = 3;  // track units past the point where the bar became full
    Ref<Text> m_targetScoreText;
    std::string m_textScoresCurTotalId = "DeniedCurrentNeededScore";
    Ref<Text> m_curFigureNumberText;
    Ref<Text> m_nextFigureNumberText;
    Ref<Animation> m_forTutorialAnimation;
    std::string m_forTutorialAnimationShow = "TutorialShow";
    std::string m_forTutorialAnimationHide = "TutorialHide";
    Ref<RectTransform> m_targetProgressValueForSave;
    Ref<SceneObject> m_taskRatingElementTemplate;
    Ref<SceneObject> m_tagTaskRatingElement;

    bool m_wasFilled = false;
    const Stats* m_curFigureSessionStats = nullptr;
    Figure* m_nextFigureForOpen = nullptr;
    float m_playerStartPos = -1;
    std::vector<Ref<TaskRatingElement>> m_createdTaskElements;
    PlayerLink* m_movePlayer = nullptr;
    bool m_subscribed = false;
};

/// Towards the current score target of the random mode's main task; when full it starts the display's
/// congratulation and follows the next target.
class RandomScoresProgress : public ComplexBar {
public:
    static void Describe(::Type<RandomScoresProgress>& type);

    void OnShow() override;
    void OnHide() override;

private:
    void RefreshView();
    void OnScoreChanged(const ScoreChangedEventArgs& message);
    void OnValue(float cur, float target, bool isLast);
    void Subscribe(bool on);

    Ref<Text> m_percentsText;
    Ref<Text> m_prevScoresText;
    Ref<Text> m_curScoreText;
    Ref<Tasks::Task> m_task;
    const Tasks::TaskConfig* m_prevTaskConfig = nullptr;
    const Tasks::TaskConfig* m_taskConfig = nullptr;
    const Tasks::TaskData* m_taskData = nullptr;
    bool m_subscribed = false;
};
