#include "game/Game.h"

#include "core/CoreTypes.h"
#include "core/localization/LocalizationTypes.h"
#include "core/social/SocialTypes.h"
#include "flow/FlowTypes.h"

namespace Game {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterLocalizationTypes();
    RegisterSocialTypes();
    RegisterFlowTypes();
}

}  // namespace Game
