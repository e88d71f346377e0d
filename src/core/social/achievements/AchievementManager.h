#pragma once
// The owner of the achievements.

#include "core/social/BaseSocialElementManager.h"
#include "core/social/achievements/Achievement.h"

#include <functional>

namespace Social::Achievements {

/// The scene singleton of the authored achievements and their identifier map.
class AchievementManager : public BaseSocialElementManager<AchievementManager, Achievement> {
public:
    static void Describe(Type<AchievementManager>& type);

    /// Signs in when needed and opens the platform's achievements screen; callback(false) only when the sign-in
    /// fails.
    void Show(std::function<void(bool)> callback);

protected:
    void Init() override;
    void DeInit() override;
    /// Completed achievements the platform has not accepted yet.
    void SendPending() override;
};

}  // namespace Social::Achievements
