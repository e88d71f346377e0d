#pragma once
// The kinds of task: gates passed, health lost, score gained, seconds of real time spent on a figure.

#include "progression/tasks/Task.h"

class ScoreChangedEventArgs;
namespace Level {
class Gate;
}

namespace Tasks {

/// Counts every gate, damaged or not.
class GatePasses final : public Task {
public:
    static void Describe(Type<GatePasses>& type);
    void BeginGame(PlayerLink& player) override;
    void EndGame(PlayerLink& player) override;

private:
    void OnGatePassed(Level::Gate* gate, bool damaged);
};

/// Counts the health lost, in whole points.
class Health final : public Task {
public:
    static void Describe(Type<Health>& type);
    void BeginGame(PlayerLink& player) override;
    void EndGame(PlayerLink& player) override;

private:
    void OnHealthChanged(PlayerLink* player, float previous, float current);
};

/// Counts the score gained, in whole points.
class Score final : public Task {
public:
    static void Describe(Type<Score>& type);
    void BeginGame(PlayerLink& player) override;
    void EndGame(PlayerLink& player) override;

private:
    void OnScoreChanged(const ScoreChangedEventArgs& message);
};

/// Counts whole seconds of real time while the player flies; pauses, death and dying do not count, and fractions
/// carry over.
class Time final : public Task {
public:
    static void Describe(Type<Time>& type);
    void BeginGame(PlayerLink& player) override;
    void EndGame(PlayerLink& player) override;

private:
    void OnInitStartGame();
    void OnMove(float gameTime);
    void OnPause() {}

    PlayerLink* m_player = nullptr;
    float m_realTimeApplied = -1;
    float m_totalRealTimePassed = -1;
};

}  // namespace Tasks
