#pragma once
// The platform's identifiers of the achievements.

#include "core/social/BaseIds.h"
#include "core/social/achievements/Achievement.h"

namespace Social::Achievements {

/// The identifier map of the achievements.
class AchievementIds : public BaseIds<AchievementIds, Achievement> {
public:
    static void Describe(Type<AchievementIds>& type) { type.Base<BaseIds<AchievementIds, Achievement>>(); }
};

}  // namespace Social::Achievements
