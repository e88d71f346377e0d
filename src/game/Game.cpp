#include "game/Game.h"

#include "core/CoreTypes.h"
#include "core/localization/LocalizationTypes.h"
#include "core/social/SocialTypes.h"
#include "effects/EffectTypes.h"
#include "figures/FigureTypes.h"
#include "level/LevelTypes.h"
#include "progression/ProgressionTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterLocalizationTypes();
    RegisterSocialTypes();
    RegisterEffectTypes();
    RegisterFigureTypes();
    RegisterProgressionTypes();
    RegisterLevelTypes();
}

}  // namespace Game
