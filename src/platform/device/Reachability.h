#pragma once
// The phone's network reachability, its vibration motor; on the desktop a local network by default, and both can
// be put in another state by a test or the test driver.

namespace Platform {

/// How the internet is reached, as a phone reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

NetworkReachability InternetReachability();
void SetInternetReachability(NetworkReachability reachability);
/// Neither carrier data nor a local network.
inline bool InternetReachable() {
    return InternetReachability() != NetworkReachability::NotReachable;
}

}  // namespace Platform
