/*
 * Binds the achievement and leaderboard classes to fixed dotted names in the TypeRegistry, with
 * one Register call per class. The names are plain string literals, so the compiler does not tie
 * them to the class beside them: renaming a class leaves its registered name as it was, and a
 * mismatched pair still builds.
 */
#include "progression/achievements/AchievementTypes.h"

#include "engine/scene/Type.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/LeaderBoardFeeds.h"

void RegisterAchievementTypes() {
    namespace A = Social::Achievements;
    namespace L = Social::LeaderBoards;
    TypeRegistry::Register<A::InGameAchievement>("Social.Achievements.InGameAchievement");
    TypeRegistry::Register<A::CountingAchievement>("Social.Achievements.CountingAchievement");
    TypeRegistry::Register<A::BoosterUsed>("Social.Achievements.BoosterUsed");
    TypeRegistry::Register<A::BoostTimes>("Social.Achievements.BoostTimes");
    TypeRegistry::Register<A::DestroyForm>("Social.Achievements.DestroyForm");
    TypeRegistry::Register<A::FillMultiplierInOneRun>("Social.Achievements.FillMultiplierInOneRun");
    TypeRegistry::Register<A::GainHeartsInOneRun>("Social.Achievements.GainHeartsInOneRun");
    TypeRegistry::Register<A::PassGates>("Social.Achievements.PassGates");
    TypeRegistry::Register<A::PassGatesInStretch>("Social.Achievements.PassGatesInStretch");
    TypeRegistry::Register<A::PlayTimes>("Social.Achievements.PlayTimes");
    TypeRegistry::Register<A::ScoreInOneRun>("Social.Achievements.ScoreInOneRun");
    TypeRegistry::Register<A::SessionScoreInMode>("Social.Achievements.SessionScoreInMode");
    TypeRegistry::Register<A::TotalScoreInMode>("Social.Achievements.TotalScoreInMode");
    TypeRegistry::Register<A::BuyForms>("Social.Achievements.BuyForms");
    TypeRegistry::Register<A::BuyLocations>("Social.Achievements.BuyLocations");
    TypeRegistry::Register<A::CollectPlastic>("Social.Achievements.CollectPlastic");
    TypeRegistry::Register<A::PlayDaysInRow>("Social.Achievements.PlayDaysInRow");
    // BaseGameModeScore leaves UpdateScore pure virtual, so it cannot be instantiated itself; the
    // best and total boards name it as their base in Describe. StarsScore derives straight from
    // LeaderBoard and has no target mode.
    TypeRegistry::Register<L::BaseGameModeScore>("Social.LeaderBoards.BaseGameModeScore");
    TypeRegistry::Register<L::GameModeBestScore>("Social.LeaderBoards.GameModeBestScore");
    TypeRegistry::Register<L::GameModeTotalScore>("Social.LeaderBoards.GameModeTotalScore");
    TypeRegistry::Register<L::StarsScore>("Social.LeaderBoards.StarsScore");
}
