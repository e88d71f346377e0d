#include "game/Game.h"

#include "core/CoreTypes.h"
#include "core/localization/LocalizationTypes.h"
#include "core/social/SocialTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterLocalizationTypes();
    RegisterSocialTypes();
}

}  // namespace Game
