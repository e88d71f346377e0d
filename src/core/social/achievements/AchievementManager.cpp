/*
 * Keeps the platform up to date with completed achievements and opens its achievements screen.
 * Completions that were never accepted are resent by SendPending, which reads both the elements
 * and the identifier map, so Init sets those up first and DeInit takes them down in reverse order.
 */
#include "core/social/achievements/AchievementManager.h"

#include "core/SafeInvoke.h"
#include "core/social/achievements/AchievementIds.h"

namespace Social::Achievements {

void AchievementManager::Describe(Type<AchievementManager>& type) {
    type.Base<BaseSocialElementManager<AchievementManager, Achievement>>();
}

void AchievementManager::Init() {
    BaseSocialElementManager::Init();
    AchievementIds::InitInstance();
    // Completions earned while signed out in an earlier run wait in the records.
    if (Social::IsConnected()) SendPending();
}

void AchievementManager::DeInit() {
    AchievementIds::FreeInstance();
    BaseSocialElementManager::DeInit();
}

// No callback is passed because the outcome is kept in the achievement's m_reported; one that
// stays unreported is picked up again by the next call.
void AchievementManager::SendPending() {
    for (const Ref<Achievement>& achievement : m_elements)
        if (achievement && achievement->completed() && !achievement->IsReported()) achievement->ReportProgress(nullptr);
}

void AchievementManager::Show(std::function<void(bool)> callback) {
    Social::Instance().TryConnect([callback = std::move(callback)](bool success, const std::string&) {
        Platform::GameServices* platform = Platform::GameServices::Active();
        if (success && platform)
            platform->ShowAchievements();
        else
            ActionExtensions::SafeInvoke(callback, false);
    });
}

}  // namespace Social::Achievements
