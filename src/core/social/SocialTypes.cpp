/*
 * Enters the social enum and classes into the type registry, under names that follow their C++
 * scopes with dots for "::".
 */
#include "core/social/SocialTypes.h"

#include "core/social/Social.h"
#include "core/social/achievements/AchievementIds.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardIds.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "engine/scene/Type.h"

void RegisterSocialTypes() {
    using Platform = Social::SocialPlatform;
    // These strings match what ToString returns for the same values, so keep the two in step.
    RegisterEnum<Platform>(
        {{"Editor", Platform::Editor}, {"Desktop", Platform::Desktop}, {"GameServices", Platform::GameServices}});
    TypeRegistry::Register<Social::Social>("Social.Social");
    TypeRegistry::Register<Social::BaseElement>("Social.BaseElement");
    // BaseElement::Init and Save only log an error for an element whose type is not registered, so
    // a new element type needs its own line here to have its progress restored and saved.
    TypeRegistry::Register<Social::LeaderBoards::LeaderBoard>("Social.LeaderBoards.LeaderBoard");
    TypeRegistry::Register<Social::Achievements::Achievement>("Social.Achievements.Achievement");
    TypeRegistry::Register<Social::LeaderBoards::LeaderBoardIds>("Social.LeaderBoards.LeaderBoardIds");
    TypeRegistry::Register<Social::Achievements::AchievementIds>("Social.Achievements.AchievementIds");
    TypeRegistry::Register<Social::LeaderBoards::LeaderBoardManager>("Social.LeaderBoards.LeaderBoardManager");
    TypeRegistry::Register<Social::Achievements::AchievementManager>("Social.Achievements.AchievementManager");
}
