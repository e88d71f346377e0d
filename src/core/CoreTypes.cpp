/*
 * Fills the type registry with the core components, configuration types and enumerations, each
 * under a text name. The classes are registered first, then three enumerations as tables that pair
 * each name with its value. The names are plain strings, separate from the C++ identifiers, so
 * renaming a class or an enumerator does not change them. They can be looked up only after this
 * function has run.
 */
#include "core/CoreTypes.h"

#include "core/GameMode.h"
#include "core/PanelType.h"
#include "core/SingletonSceneObjectsConfig.h"
#include "core/helpers/ChangeLocalPose.h"
#include "core/helpers/ForwardSeializer.h"
#include "core/helpers/ObjectAvailableCondition.h"
#include "core/helpers/SceneHelpers.h"
#include "core/helpers/SimpleRotator.h"
#include "core/helpers/SimpleTemplateInstancer.h"
#include "core/helpers/TriggerDetecter.h"
#include "core/screen/CameraDrawReplacer.h"
#include "core/screen/EnableDisableLogger.h"
#include "core/screen/SafeAreaApplier.h"
#include "core/screen/ScreenShotMaker.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"

// A class added to the core helpers needs its own line here as well as its include above. Changing
// a string breaks content that still uses the old name, and the compiler cannot notice it.
void RegisterCoreTypes() {
    TypeRegistry::Register<ObjectAvailableCondition>("ObjectAvailableCondition");
    TypeRegistry::Register<TriggerDetecter>("TriggerDetecter");
    TypeRegistry::Register<ForwardSeializer>("ForwardSeializer");
    TypeRegistry::Register<ChangeLocalPosition>("ChangeLocalPosition");
    TypeRegistry::Register<ChangeLocalRotation>("ChangeLocalRotation");
    TypeRegistry::Register<SimpleRotator>("SimpleRotator");
    TypeRegistry::Register<SimpleTemplateInstancer>("SimpleTemplateInstancer");
    // This class and the two after it have no header of their own name above; they come in with
    // the other includes, so an include that seems unneeded may be what declares them.
    TypeRegistry::Register<ChangeCameraFOV>("ChangeCameraFOV");
    TypeRegistry::Register<AnimationEventUtil>("AnimationEventUtil");
    TypeRegistry::Register<FormAvailableCondition>("FormAvailableCondition");
    TypeRegistry::Register<SafeAreaApplier>("SafeAreaApplier");
    TypeRegistry::Register<ScreenShotMaker>("ScreenShotMaker");
    TypeRegistry::Register<CameraDrawReplacer>("CameraDrawReplacer");
    TypeRegistry::Register<EnableDisableLogger>("EnableDisableLogger");
    TypeRegistry::Register<SingletonSceneObjectsConfig>("SingletonSceneObjectsConfig");
    // A nested type is registered apart from the class around it, with a dot in its name where C++
    // writes "::".
    TypeRegistry::Register<SingletonSceneObjectsConfig::Config>("SingletonSceneObjectsConfig.Config");
    using Platform::RuntimePlatform;
    // The table is written by hand: a platform added to the enumeration has no name here until it
    // gets a row.
    RegisterEnum<RuntimePlatform>({{"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                   {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                   {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                   {"Android", RuntimePlatform::Android},
                                   {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                   {"LinuxEditor", RuntimePlatform::LinuxEditor}});

    using Mode = MainManagerTypes::GameMode;
    // Number is listed although it is the count of modes, because it also occurs as a value of its
    // own. It is 5, one past Multiplayer at 4, so a new mode placed before it would move it and
    // change what a stored 5 means.
    RegisterEnum<Mode>({{"Single", Mode::Single},
                        {"Free", Mode::Free},
                        {"Random", Mode::Random},
                        {"PlaceGate", Mode::PlaceGate},
                        {"Multiplayer", Mode::Multiplayer},
                        {"Number", Mode::Number}});
    // Covers every enumerator of PanelType, and each row carries its own value, because the
    // numbers have gaps and cannot be worked out from the position: "ResultPanelRandomMode" is 104
    // but the next row, "FigureProgressPanel", is 106. A new screen needs a row here as well as
    // its enumerator, spelled the same in both places.
    RegisterEnum<PanelType>({{"SwipeFormsPanel", PanelType::SwipeFormsPanel},
                             {"SelectFormPanel", PanelType::SelectFormPanel},
                             {"SwipeLocationsPanel", PanelType::SwipeLocationsPanel},
                             {"SettingsPanel", PanelType::SettingsPanel},
                             {"SelectRandomModePanel", PanelType::SelectRandomModePanel},
                             {"HelpPanel", PanelType::HelpPanel},
                             {"InfoPanel", PanelType::InfoPanel},
                             {"SelectLanguagePanel", PanelType::SelectLanguagePanel},
                             {"SelectModePanel", PanelType::SelectModePanel},
                             {"ColorsPanel", PanelType::ColorsPanel},
                             {"DailyBonusPanel", PanelType::DailyBonusPanel},
                             {"WorldsPanel", PanelType::WorldsPanel},
                             {"BoostersPanel", PanelType::BoostersPanel},
                             {"TexturesPanel", PanelType::TexturesPanel},
                             {"HUDPanel", PanelType::HUDPanel},
                             {"PausePanel", PanelType::PausePanel},
                             {"CountingPanel", PanelType::CountingPanel},
                             {"ResultPanel", PanelType::ResultPanel},
                             {"ResultPanelRandomMode", PanelType::ResultPanelRandomMode},
                             {"FigureProgressPanel", PanelType::FigureProgressPanel},
                             {"LastFigureScoreReachedPanel", PanelType::LastFigureScoreReachedPanel},
                             {"MessageBoardSimple", PanelType::MessageBoardSimple},
                             {"MessageBoardOkCancel", PanelType::MessageBoardOkCancel},
                             {"MessageBoardExitGame", PanelType::MessageBoardExitGame},
                             {"MessageBoardRateUs", PanelType::MessageBoardRateUs},
                             {"MessageBoardLoading", PanelType::MessageBoardLoading},
                             {"MessageBoardFirstNonSingleMode", PanelType::MessageBoardFirstNonSingleMode},
                             {"MessageBoardNoPlasticWatchVideo", PanelType::MessageBoardNoPlasticWatchVideo}});
}
