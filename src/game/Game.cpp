/*
 * Brings the registration of the game's types together in one call, with one function for each
 * area of the game. Application and MakeHeadlessEngine both call it right after they have made an
 * engine, so the game, the tools and the tests work with the same set of types. An area whose
 * function is not called here stays unknown in all of them.
 */
#include "game/Game.h"

#include "ads/AdsTypes.h"
#include "core/CoreTypes.h"
#include "core/localization/LocalizationTypes.h"
#include "core/social/SocialTypes.h"
#include "effects/EffectTypes.h"
#include "figures/FigureTypes.h"
#include "flow/FlowTypes.h"
#include "flow/debug/DebugTypes.h"
#include "flow/text/TextHelpers.h"
#include "flow/toggles/Toggles.h"
#include "flow/tutorial/TutorialTypes.h"
#include "level/LevelTypes.h"
#include "player/PlayerTypes.h"
#include "player/autoplay/AutoplayTypes.h"
#include "player/rotation/RotationTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/achievements/AchievementTypes.h"
#include "ui/MenuScreenTypes.h"
#include "ui/effects/UiEffectsTypes.h"
#include "ui/hud/HudTypes.h"
#include "ui/menu/MenuTypes.h"
#include "ui/panels/PanelTypes.h"
#include "ui/result/ResultTypes.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/share/ShareTypes.h"

namespace Game {

// The calls run in sequence with no check between them; an exception from one leaves the later
// groups unregistered.
void RegisterTypes() {
    RegisterCoreTypes();
    RegisterLocalizationTypes();
    RegisterTextHelperTypes();
    RegisterSocialTypes();
    RegisterEffectTypes();
    RegisterFigureTypes();
    RegisterProgressionTypes();
    RegisterLevelTypes();
    RegisterRotationTypes();
    RegisterPlayerTypes();
    RegisterAutoplayTypes();
    RegisterPanelTypes();
    RegisterUiEffectsTypes();
    RegisterResultTypes();
    RegisterMenuScreenTypes();
    RegisterFlowTypes();
    RegisterTutorialTypes();
    RegisterMenuTypes();
    RegisterHudTypes();
    RegisterScreenTypes();
    RegisterAdsTypes();
    RegisterShareTypes();
    RegisterDebugTypes();
    RegisterAchievementTypes();
    RegisterToggleTypes();
}

}  // namespace Game
