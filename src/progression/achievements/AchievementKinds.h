#pragma once
// The game's achievement kinds: each counts one thing the player does and turns the count into a percentage.

#include "core/GameMode.h"
#include "core/social/achievements/Achievement.h"
#include "engine/scene/Type.h"

#include <cstdint>

class BuyEventArg;
class PlasticChangedEventArg;
class PlayerLink;
class ScoreChangedEventArgs;
class ScoreMultiplierChangedEventArg;
namespace Interactives {
class IBooster;
}
namespace Level {
class Gate;
}

namespace Social::Achievements {

/// An achievement that counts only during runs, between the run's set-up and the start of its end.
class InGameAchievement : public Achievement {
public:
    static void Describe(Type<InGameAchievement>& type);
    void Init() override;
    void DeInit() override;
    bool NowInGame = false;

protected:
    virtual void OnGameStarted() { NowInGame = true; }
    virtual void OnGameEnded() { NowInGame = false; }
    /// The run's player, or none.
    static PlayerLink* Player();
    /// Whether `player` is still the run's player (the kinds leave its callbacks only then).
    static bool StillPlaying(const PlayerLink* player) { return player && Player() == player; }

private:
    void OnGameInited();
    void OnGameDeInit();
};

/// The base of the kinds that count up to a target: the count is clamped to 0..target and becomes the percentage.
class CountingAchievement : public InGameAchievement {
public:
    static void Describe(Type<CountingAchievement>& type);
    int32_t m_targetCount = 10;
    int32_t m_currentCount = 0;

protected:
    void SetCount(int64_t count);
    std::vector<std::string> TargetFields() const override { return {"m_targetCount"}; }
};

/// Held boosters used up.
class BoosterUsed : public CountingAchievement {
public:
    static void Describe(Type<BoosterUsed>& type) { type.Base<CountingAchievement>(); }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnUsed(Interactives::IBooster*) { SetCount(int64_t{m_currentCount} + 1); }
    PlayerLink* m_player = nullptr;
};

/// Speed-ups started.
class BoostTimes : public CountingAchievement {
public:
    static void Describe(Type<BoostTimes>& type) { type.Base<CountingAchievement>(); }
    BoostTimes() { m_targetCount = 1000; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnBoost() { SetCount(int64_t{m_currentCount} + 1); }
    PlayerLink* m_player = nullptr;
};

/// Figures destroyed: deaths.
class DestroyForm : public CountingAchievement {
public:
    static void Describe(Type<DestroyForm>& type) { type.Base<CountingAchievement>(); }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnDead() { SetCount(int64_t{m_currentCount} + 1); }
};

/// The best multiplier step reached in a run.
class FillMultiplierInOneRun : public CountingAchievement {
public:
    static void Describe(Type<FillMultiplierInOneRun>& type) { type.Base<CountingAchievement>(); }
    FillMultiplierInOneRun() { m_targetCount = 5; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnMultiplier(const ScoreMultiplierChangedEventArg& message);
};

/// Whole hearts gained, over all runs.
class GainHeartsInOneRun : public CountingAchievement {
public:
    static void Describe(Type<GainHeartsInOneRun>& type) { type.Base<CountingAchievement>(); }
    GainHeartsInOneRun() { m_targetCount = 1000; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnHealth(PlayerLink*, float previous, float current);
};

/// Gates passed without damage, over all runs.
class PassGates : public CountingAchievement {
public:
    static void Describe(Type<PassGates>& type) { type.Base<CountingAchievement>(); }
    PassGates() { m_targetCount = 50; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnGate(Level::Gate*, bool damaged);
};

/// The best stretch of undamaged gates in a row.
class PassGatesInStretch : public CountingAchievement {
public:
    static void Describe(Type<PassGatesInStretch>& type) { type.Base<CountingAchievement>(); }
    PassGatesInStretch() { m_targetCount = 50; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnGate(Level::Gate*, bool damaged);
};

/// Runs started.
class PlayTimes : public CountingAchievement {
public:
    static void Describe(Type<PlayTimes>& type) { type.Base<CountingAchievement>(); }
    PlayTimes() { m_targetCount = 5; }

protected:
    void OnGameStarted() override;
};

/// The best score of one run, in any mode.
class ScoreInOneRun : public CountingAchievement {
public:
    static void Describe(Type<ScoreInOneRun>& type) { type.Base<CountingAchievement>(); }
    ScoreInOneRun() { m_targetCount = 1000; }

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;
    void OnScore(const ScoreChangedEventArgs& message);
    /// Whether the run just started counts: every run does here.
    virtual bool CountsThisRun() const { return true; }
};

/// The best score of one run in one mode.
class SessionScoreInMode : public ScoreInOneRun {
public:
    static void Describe(Type<SessionScoreInMode>& type);
    MainManagerTypes::GameMode m_targetMode = MainManagerTypes::GameMode::Single;

protected:
    /// Only a run of the target mode counts.
    bool CountsThisRun() const override;
};

/// The total score of one mode: the profile's stored total plus the run's score.
class TotalScoreInMode : public CountingAchievement {
public:
    static void Describe(Type<TotalScoreInMode>& type);
    TotalScoreInMode() { m_targetCount = 1000; }
    MainManagerTypes::GameMode m_targetMode = MainManagerTypes::GameMode::Single;

protected:
    void OnGameStarted() override;
    void OnGameEnded() override;

private:
    void OnScore(const ScoreChangedEventArgs& message);
    /// The profile's total of the mode when the run began: a score stored during the run is not counted twice.
    double m_totalAtStart = 0;
};

/// Figures bought.
class BuyForms : public Achievement {
public:
    static void Describe(Type<BuyForms>& type);
    void Init() override;
    void DeInit() override;
    int32_t m_formsCount = 5;

protected:
    std::vector<std::string> TargetFields() const override { return {"m_formsCount"}; }

private:
    void OnBuy(const BuyEventArg& message);
};

/// Locations bought.
class BuyLocations : public Achievement {
public:
    static void Describe(Type<BuyLocations>& type);
    void Init() override;
    void DeInit() override;
    int32_t m_locationsCount = 3;

protected:
    std::vector<std::string> TargetFields() const override { return {"m_locationsCount"}; }

private:
    void OnBuy(const BuyEventArg& message);
};

/// Plastic collected, in menus and runs alike.
class CollectPlastic : public Achievement {
public:
    static void Describe(Type<CollectPlastic>& type);
    void Init() override;
    void DeInit() override;
    int32_t m_targetCount = 1000;
    int32_t m_currentCount = 0;

protected:
    std::vector<std::string> TargetFields() const override { return {"m_targetCount"}; }

private:
    void OnPlastic(const PlasticChangedEventArg& message);
};

/// Days in a row: the game started or brought to the front again within a day of the previous time.
class PlayDaysInRow : public Achievement {
public:
    static void Describe(Type<PlayDaysInRow>& type);
    void Init() override;
    void DeInit() override;
    /// Focus gained at the local time `nowTicks` (100 ns units since the year 1).
    void OnFocus(bool focused, int64_t nowTicks);

    int32_t m_targetDaysCount = 5;
    int64_t m_curDaysCount = 1;
    int64_t m_lastUtcTicks = INT64_MIN;
    int64_t m_firstUtcTicks = INT64_MIN;

protected:
    std::vector<std::string> TargetFields() const override { return {"m_targetDaysCount"}; }

private:
    void OnFocusChanged(bool focused);
};

}  // namespace Social::Achievements
