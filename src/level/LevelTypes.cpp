/*
 * Enters the level's components and data types into the type registry, each under a fixed text
 * name. It covers the track, its gates, the interactives and the fog, and needs the full
 * definition of each type, hence the long list of includes.
 */
#include "level/LevelTypes.h"

#include "engine/scene/Type.h"
#include "level/Decoration.h"
#include "level/LevelGenerator.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/fog/EnableRenderByPlayerDist.h"
#include "level/fog/Skyline.h"
#include "level/fog/VolumetricFog.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"
#include "level/gates/GateCornerMover.h"
#include "level/gates/GateCornerTargetPlace.h"
#include "level/interactives/Booster.h"
#include "level/interactives/BoosterKinds.h"
#include "level/interactives/ChromactiesGenerator.h"
#include "level/interactives/Chromaticity.h"
#include "level/interactives/InteractiveGenerator.h"
#include "level/interactives/Plastic.h"

// The names are written out by hand, not derived from the C++ types, so renaming a class leaves
// its registered name as it was. A new level type needs its own line here to be registered by this
// function.
void RegisterLevelTypes() {
    using namespace Level;
    TypeRegistry::Register<LevelGenerator>("Level.LevelGenerator");
    TypeRegistry::Register<Location>("Level.Location");
    TypeRegistry::Register<Section>("Level.Section");
    TypeRegistry::Register<Decoration>("Level.Decoration");
    TypeRegistry::Register<Column>("Level.Column");
    TypeRegistry::Register<Gate>("Level.Gate");
    TypeRegistry::Register<GateCornerMover>("Level.GateCornerMover");
    TypeRegistry::Register<GateCornerTargetPlace>("Level.GateCornerTargetPlace");
    TypeRegistry::Register<GateCorner>("Level.GateCorner");
    TypeRegistry::Register<GateConfigs>("Level.GateConfigs");
    // The name places this type under Gate, although the code reaches it directly, without Gate as
    // a qualifier.
    TypeRegistry::Register<SequenceCorners>("Level.Gate.SequenceCorners");
    TypeRegistry::Register<EntryAnimationClass>("Level.EntryAnimationClass");
    TypeRegistry::Register<EntryAnimationClassData>("Level.EntryAnimationClassData");
    TypeRegistry::Register<Interactives::InteractiveGenerator>("Interactives.InteractiveGenerator");
    TypeRegistry::Register<Interactives::ChromactiesGenerator>("Interactives.ChromactiesGenerator");
    TypeRegistry::Register<Interactives::Chromaticity>("Interactives.Chromaticity");
    TypeRegistry::Register<Interactives::Booster>("Interactives.Booster");
    TypeRegistry::Register<Interactives::AutoSetPlayer>("Interactives.AutoSetPlayer");
    TypeRegistry::Register<Interactives::Slowdown>("Interactives.Slowdown");
    TypeRegistry::Register<Interactives::StopTime>("Interactives.StopTime");
    TypeRegistry::Register<Interactives::Plastic>("Interactives.Plastic");
    // For a nested type the name joins outer and inner type with a dot where C++ has a double
    // colon.
    TypeRegistry::Register<Interactives::Chromaticity::MaterialColorParam>(
        "Interactives.Chromaticity.MaterialColorParam");
    TypeRegistry::Register<Interactives::MaterialsColorFromTarget>("Interactives.MaterialsColorFromTarget");
    TypeRegistry::Register<Interactives::MaterialsColorFromTarget::MaterialColor>(
        "Interactives.MaterialsColorFromTarget.MaterialColor");
    // These two names carry no namespace prefix, unlike the others, so a lookup has to use the
    // bare name.
    TypeRegistry::Register<VolumetricFogMorvane>("VolumetricFogMorvane");
    TypeRegistry::Register<EnableRenderByPlayerDist>("EnableRenderByPlayerDist");
    TypeRegistry::Register<Skyline>("Level.Skyline");
    // Registered under EntryAnimationClassData, though the C++ type is named here without it.
    TypeRegistry::Register<AnimationChance>("Level.EntryAnimationClassData.AnimationChance");
}
