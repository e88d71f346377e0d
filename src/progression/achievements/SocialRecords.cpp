/*
 * Passes translated texts for achievements and leaderboards to the active game service, and saves
 * both sets of records through their managers. Either manager may be absent, in which case its
 * part is skipped and the other still runs.
 */
#include "progression/achievements/SocialRecords.h"

#include "core/localization/TextManagerExtensions.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "platform/services/GameServices.h"

namespace Social {

using Localization::Utils::TextManagerExtensions::Translate;

void DescribeElementsToPlatform() {
    Platform::GameServices* platform = Platform::GameServices::Active();
    // With no active service there is nothing to receive the texts, so none are translated.
    if (!platform) return;
    platform->SetScreenWords({.achievements = Translate("ServicesAchievements"),
                              .leaderboards = Translate("ServicesLeaderboards"),
                              .done = Translate("ServicesDone"),
                              .empty = Translate("ServicesEmpty")});
    // The platform knows an element by id(), while its texts are looked up by LocalId(): a LocalId
    // of "X" reads "Achievement.X.Title".
    if (auto* achievements = Achievements::AchievementManager::TryInstance())
        for (const auto& element : achievements->Elements())
            if (element)
                platform->Describe(element->id(), Translate("Achievement." + element->LocalId() + ".Title"),
                                   Translate("Achievement." + element->LocalId() + ".Description"));
    // Boards get a title only; their description is passed empty.
    if (auto* boards = LeaderBoards::LeaderBoardManager::TryInstance())
        for (const auto& element : boards->Elements())
            if (element)
                platform->Describe(element->leaderboardID(), Translate("LeaderBoard." + element->LocalId() + ".Title"),
                                   {});
}

void SaveRecords() {
    if (auto* achievements = Achievements::AchievementManager::TryInstance()) achievements->Save();
    if (auto* boards = LeaderBoards::LeaderBoardManager::TryInstance()) boards->Save();
}

}  // namespace Social
