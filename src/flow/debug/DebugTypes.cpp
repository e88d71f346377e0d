/*
 * Makes the debug menu and its button items known to the type registry by name. The enum of ad
 * implementations is registered along with them, since PlayAd has a field of that type.
 */
#include "flow/debug/DebugTypes.h"

#include "engine/scene/Type.h"
#include "flow/debug/GameDebugMenu.h"

void RegisterDebugTypes() {
    using Kind = DebugItems::PlayAd::AdsImplementationType;
    RegisterEnum<Kind>({{"Trelvo", Kind::Trelvo}, {"Pexoma", Kind::Pexoma}, {"Number", Kind::Number}});
    TypeRegistry::Register<GameDebugMenu>("GameDebugMenu");
    // The registered name is separate from the C++ one: ProfilerBinaryLog, for instance, is found
    // as "DebugMenu.Profiler.BinaryLog". Renaming a class therefore need not change its string.
    TypeRegistry::Register<DebugItems::AddPlastic>("DebugMenu.AddPlastic");
    TypeRegistry::Register<DebugItems::AddScore>("DebugMenu.AddScore");
    TypeRegistry::Register<DebugItems::Crash>("DebugMenu.Crash");
    TypeRegistry::Register<DebugItems::PlayAd>("DebugMenu.PlayAd");
    TypeRegistry::Register<DebugItems::ProfilerBinaryLog>("DebugMenu.Profiler.BinaryLog");
    TypeRegistry::Register<DebugItems::ProfilerFrameTimes>("DebugMenu.Profiler.FrameTimes");
    TypeRegistry::Register<DebugItems::SwitchAutoPlayer>("DebugMenu.SwitchAutoPlayer");
    TypeRegistry::Register<DebugItems::SwitchSubPanel>("DebugMenu.SwitchSubPanel");
    TypeRegistry::Register<DebugItems::PexomaDebugMenu>("DebugMenu.PexomaDebugMenu");
    TypeRegistry::Register<DebugItems::SocialScreens>("DebugMenu.SocialScreens");
    TypeRegistry::Register<DebugItems::PromoSdkTests>("DebugMenu.PromoSdkTests");
}
