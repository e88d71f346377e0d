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
#include "level/LevelTypes.h"
#include "progression/ProgressionTypes.h"
#include "ui/panels/PanelTypes.h"
#include "ui/share/ShareTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterLocalizationTypes();
    RegisterTextHelperTypes();
    RegisterSocialTypes();
    RegisterEffectTypes();
    RegisterFigureTypes();
    RegisterProgressionTypes();
    RegisterLevelTypes();
    RegisterPanelTypes();
    RegisterFlowTypes();
    RegisterAdsTypes();
    RegisterShareTypes();
    RegisterDebugTypes();
}

}  // namespace Game
