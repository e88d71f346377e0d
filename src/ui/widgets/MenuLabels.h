#pragma once
// The menu's labels: the plastic balance and the score totals and bests of a game mode.

#include "core/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <optional>

class PlasticChangedEventArg;
class Text;

/// The plastic balance; counts up what the last run brought, once, and every later change.
class TotalPlasticLabel : public Component {
public:
    static void Describe(::Type<TotalPlasticLabel>& type);
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_label;

private:
    void OnPlasticChanged(const PlasticChangedEventArg& message);
    void CountUp(float from, float to);

    RoutineHandle m_curRoutine;
    bool m_subscribed = false;
};

/// The total and best score of one mode; counts up the last run's share once when it becomes visible.
class FormStatsLabel : public Component {
public:
    using GameMode = MainManagerTypes::GameMode;
    static void Describe(::Type<FormStatsLabel>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The mode slider's shown figure element changed; none clears the pending count-up.
    void OnFormChanged(SceneObject* element);

    GameMode TargetMode() const { return m_targetMode; }
    void SetTargetMode(GameMode mode) { m_targetMode = mode; }

    Ref<Text> m_totalScore;
    bool m_totalScoreOnlyValue = true;
    Ref<SceneObject> m_totalScoreLabel;
    Ref<Text> m_bestScore;
    bool m_bestScoreOnlyValue = false;
    Ref<SceneObject> m_bestScoreLabel;
    float m_lastAddedDuration = 2;  // seconds
    GameMode m_targetMode = GameMode::Single;

private:
    bool IsServedMode() const;
    std::string TotalText(float value) const;
    std::string BestText(float value) const;
    void TryCountUp(Ref<Text> text, bool best, float target);
    void StopCounts();

    std::optional<GameMode> m_modeParamForStartAnim;
    int m_activeRoutinesCounter = 0;
    RoutineHandle m_totalRoutine;
    RoutineHandle m_bestRoutine;
};
