/*
 * Enters the progression's types into the type registry, each under a fixed text name. The names
 * are written by hand, apart from the C++ names: a nested type carries its owner's name and a dot,
 * and a type in a namespace carries the namespace. The last call gives the novelty kinds their
 * names in a similar way.
 */
#include "progression/ProgressionTypes.h"

#include "engine/scene/Type.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/CorrectSetFormBoughtCheck.h"
#include "progression/inventory/Inventory.h"
#include "progression/novelty/NoveltyUiIndicator.h"
#include "progression/profile/CollectStatisticItem.h"
#include "progression/profile/GenericProfile.h"
#include "progression/profile/Profile.h"
#include "progression/tasks/TaskKinds.h"

void RegisterProgressionTypes() {
    using PD = ProfileData;
    // Stats, like Settings below, is a type of its own and so has no ProfileData prefix.
    TypeRegistry::Register<Stats>("Stats");
    TypeRegistry::Register<PD>("ProfileData");
    TypeRegistry::Register<PD::BaseStatsData>("ProfileData.BaseStatsData");
    TypeRegistry::Register<PD::ModeStatsData>("ProfileData.ModeStatsData");
    TypeRegistry::Register<PD::FigureStatsData>("ProfileData.FigureStatsData");
    TypeRegistry::Register<PD::ModeHealth>("ProfileData.ModeHealth");
    TypeRegistry::Register<PD::FormCounts>("ProfileData.FormCounts");
    TypeRegistry::Register<PD::FormCountCollection>("ProfileData.FormCountCollection");
    TypeRegistry::Register<PD::TaskDataCollection>("ProfileData.TaskDataCollection");
    TypeRegistry::Register<Settings>("Settings");
    TypeRegistry::Register<Inventory>("Inventory");
    TypeRegistry::Register<Inventory::OpenedBought>("Inventory.OpenedBought");
    TypeRegistry::Register<Inventory::OpenedBoughtAllNames>("Inventory.OpenedBoughtAllNames");
    TypeRegistry::Register<Profile>("Profile");
    TypeRegistry::Register<CorrectSetFormBoughtCheck>("CorrectSetFormBoughtCheck");
    // A different type from the ProfileData above; the namespace in its name keeps the two entries
    // apart.
    TypeRegistry::Register<Core::Utils::Game::ProfileData>("Core.Utils.Game.ProfileData");
    TypeRegistry::Register<CollectStatisticItem>("CollectStatisticItem");

    TypeRegistry::Register<Tasks::TaskData>("Tasks.TaskData");
    TypeRegistry::Register<Tasks::TaskConfig>("Tasks.TaskConfig");
    TypeRegistry::Register<Tasks::Task>("Tasks.Task");
    TypeRegistry::Register<Tasks::GatePasses>("Tasks.GatePasses");
    TypeRegistry::Register<Tasks::Health>("Tasks.Health");
    TypeRegistry::Register<Tasks::Score>("Tasks.Score");
    TypeRegistry::Register<Tasks::Time>("Tasks.Time");
    TypeRegistry::Register<Tasks::TasksCollection>("Tasks.TasksCollection");
    // Nested inside a class that is itself in a namespace, so the name spells out both.
    TypeRegistry::Register<Tasks::TasksCollection::TasksConfigCollection>(
        "Tasks.TasksCollection.TasksConfigCollection");

    using BM = BalanceManager;
    TypeRegistry::Register<BM>("BalanceManager");
    TypeRegistry::Register<BM::FigureConfig>("BalanceManager.FigureConfig");
    TypeRegistry::Register<BM::HealthDesc>("BalanceManager.HealthDesc");
    TypeRegistry::Register<BM::BaseHealthDescList>("BalanceManager.BaseHealthDescList");
    TypeRegistry::Register<BM::SingleHealthDescList>("BalanceManager.SingleHealthDescList");
    TypeRegistry::Register<BM::TextureDesc>("BalanceManager.TextureDesc");
    TypeRegistry::Register<BM::DailyBonusData>("BalanceManager.DailyBonusData");
    // These three are named without the BalanceManager prefix because they are declared outside
    // that class.
    TypeRegistry::Register<BoosterDesc>("BoosterDesc");
    TypeRegistry::Register<BoosterWithUpgrades>("BoosterWithUpgrades");
    TypeRegistry::Register<WorldData>("WorldData");

    TypeRegistry::Register<NoveltyUiIndicator>("NoveltyUiIndicator");
    using N = NoveltiesSystem::NoveltyType;
    // Each text is tied to its enumerator rather than to a number, so reordering the enum leaves
    // the names right; a new kind needs its own row here to have a name.
    RegisterEnum<N>({{"None", N::None},
                     {"Location", N::Location},
                     {"Figure", N::Figure},
                     {"Chromaticity", N::Chromaticity},
                     {"Texture", N::Texture},
                     {"Booster", N::Booster},
                     {"Any", N::Any}});
}
