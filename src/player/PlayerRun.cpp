/*
 * Answers questions about the current run by asking the services, the flow, the balance tables and
 * the profile at each call; the one thing kept here is the generator set by hand.
 */
#include "player/PlayerRun.h"

#include "engine/scene/FieldTraits.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"

namespace PlayerRun {

GameMode Mode() {
    return ::Level::LevelServices::Current().CurrentGameMode();
}

std::string ModeName(GameMode mode) {
    for (const auto& [name, value] : EnumNames<GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    // A value missing from the name table comes back as its number.
    return std::to_string(static_cast<int>(mode));
}

namespace {

Ref<::Level::LevelGenerator> s_handLevel;

}  // namespace

::Level::LevelGenerator* Level() {
    // The flow wins over a generator set by hand, so one left over from `UseLevel` has no effect
    // while the flow owns its own.
    if (MainManager* flow = MainManager::TryInstance())
        if (::Level::LevelGenerator* level = flow->RunLevelGenerator()) return level;
    if (s_handLevel) return s_handLevel.Get();
    return ::Level::LevelGenerator::Current();
}

void UseLevel(::Level::LevelGenerator* level) {
    s_handLevel = level;
}

int BoughtFiguresCount() {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance || !Profile::TryInstance()) return 0;
    int count = 0;
    for (Figure* figure : balance->Figures())
        if (figure && ::Level::IUnlockableExt::IsBought(*figure)) ++count;
    return count;
}

}  // namespace PlayerRun
