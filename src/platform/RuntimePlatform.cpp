/*
 * Gives fixed answers: a Linux player, outside an editor.
 */
#include "platform/RuntimePlatform.h"

namespace Platform {

RuntimePlatform CurrentPlatform() {
    return RuntimePlatform::LinuxPlayer;
}

bool InEditor() {
    return false;
}

}  // namespace Platform
