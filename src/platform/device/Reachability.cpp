#include "platform/device/Reachability.h"

#include "engine/system/Log.h"

namespace Platform {

namespace {

NetworkReachability s_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
int s_vibrations = 0;

}  // namespace

NetworkReachability InternetReachability() {
    return s_reachability;
}

void SetInternetReachability(NetworkReachability reachability) {
    s_reachability = reachability;
}

void Vibrate() {
    ++s_vibrations;
    Log::Info("the device vibrates");
}

int VibrationCount() {
    return s_vibrations;
}

}  // namespace Platform
