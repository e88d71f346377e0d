/*
 * Ties the flow's described types, and the values of two enumerations, to the text names that
 * content uses for them. Registration keeps no state here, and it has to happen before content
 * using these names is read.
 */
#include "flow/FlowTypes.h"

#include "flow/AspectAdapters.h"
#include "flow/CameraController.h"
#include "flow/CameraShaderReplacement.h"
#include "flow/GameBoot.h"
#include "flow/LoadingBackground.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "flow/MeshCombiner.h"
#include "flow/PropertyBlockSetter.h"
#include "flow/Quality.h"

void RegisterFlowTypes() {
    TypeRegistry::Register<MainManager>("MainManager");
    TypeRegistry::Register<GameBoot>("GameBoot");
    TypeRegistry::Register<LoadingScreen>("LoadingScreen");
    // A nested type is registered on its own, under the outer type's name, a dot and its own name.
    TypeRegistry::Register<LoadingScreen::TypeSettings>("LoadingScreen.TypeSettings");
    TypeRegistry::Register<LoadingBackground>("LoadingBackground");
    TypeRegistry::Register<LoadingBackground::Skyline>("LoadingBackground.Skyline");
    TypeRegistry::Register<Quality>("Quality");
    TypeRegistry::Register<QualityManager>("QualityManager");
    TypeRegistry::Register<QualityManager::GraphicsPoints>("QualityManager.GraphicsPoints");
    TypeRegistry::Register<QualityManager::Systems>("QualityManager.Systems");
    TypeRegistry::Register<QualityManager::QualityByRequirement>("QualityManager.QualityByRequirement");
    TypeRegistry::Register<CameraController>("CameraController");
    TypeRegistry::Register<CameraShaderReplacement>("CameraShaderReplacement");
    TypeRegistry::Register<ChangeViewportByMaxAspect>("ChangeViewportByMaxAspect");
    TypeRegistry::Register<ChangeSizeDeltaByMaxAspect>("ChangeSizeDeltaByMaxAspect");
    TypeRegistry::Register<MeshCombinerBase>("MeshCombinerBase");
    TypeRegistry::Register<MeshCombinerSelect>("MeshCombinerSelect");
    TypeRegistry::Register<AutoMeshCombiner>("AutoMeshCombiner");
    TypeRegistry::Register<MeshCombinerConfigurator>("MeshCombinerConfigurator");
    TypeRegistry::Register<PropertyBlockSetter>("PropertyBlockSetter");
    TypeRegistry::Register<PropertyBlockSetter::TextureParam>("PropertyBlockSetter.TextureParam");
    TypeRegistry::Register<PropertyBlockSetter::FloatParam>("PropertyBlockSetter.FloatParam");
    TypeRegistry::Register<PropertyBlockSetter::ColorParam>("PropertyBlockSetter.ColorParam");
    // The string is separate from the class name: renaming the class leaves it as it is, while
    // changing the string changes the name that content must use. This holds for every entry here,
    // whatever its spelling.
    TypeRegistry::Register<RendererAlphaDecreser>("RendererAlphaDecreser");

    using GameState = MainManagerTypes::GameState;
    // Each name is tied to the enumerator itself, not to its number, so reordering the enumeration
    // leaves this table correct. A new enumerator needs its own entry to be usable by name.
    RegisterEnum<GameState>({{"MainMenu", GameState::MainMenu}, {"Game", GameState::Game}});
    using LoadType = LoadingScreen::Type;
    // LoadingScreen::Type is the loading screen's own enumeration, not the Type template that the
    // Describe methods take.
    RegisterEnum<LoadType>({{"StartLoading", LoadType::StartLoading},
                            {"MenuLoading", LoadType::MenuLoading},
                            {"GameLoading", LoadType::GameLoading}});
}
