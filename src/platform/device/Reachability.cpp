/*
 * Holds one reachability value for the whole process; it changes only through the setter, and no
 * network is probed.
 */
#include "platform/device/Reachability.h"

namespace Platform {

namespace {

NetworkReachability s_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

}  // namespace

NetworkReachability InternetReachability() {
    return s_reachability;
}

void SetInternetReachability(NetworkReachability reachability) {
    s_reachability = reachability;
}

}  // namespace Platform
