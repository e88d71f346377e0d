/*
 * Tells whether the player is signed in and runs the sign-in on the active platform. TryConnect
 * tests the same conditions as IsConnected, in the same order, but reports the outcome through the
 * callback and sends a request only when the sign-in alone is lacking.
 */
#include "core/social/Social.h"

#include "core/SafeInvoke.h"
#include "platform/services/GameServices.h"

namespace Social {

std::string ToString(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::Editor:
            return "Editor";
        case SocialPlatform::Desktop:
            return "Desktop";
        case SocialPlatform::GameServices:
            return "GameServices";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "GameServices";
}

void Social::Describe(Type<Social>& type) {
    type.Base<Component>().Field("m_defaultPlatform", &Social::m_defaultPlatform);
}

bool Social::IsConnected() {
    const Platform::GameServices* platform = Platform::GameServices::Active();
    return platform && platform->HasLocalUser() && platform->IsAuthenticated();
}

void Social::TryConnect(ConnectDone callback) {
    using ActionExtensions::SafeInvoke;
    Platform::GameServices* platform = Platform::GameServices::Active();
    if (!platform) return SafeInvoke(callback, false, std::string(NoActivePlatform));
    if (!platform->HasLocalUser()) return SafeInvoke(callback, false, std::string(NoLocalUser));
    if (platform->IsAuthenticated()) return SafeInvoke(callback, true, std::string());
    // Set before the request, so that an answer arriving inside the call still leaves the flag
    // false.
    IsConnecting = true;
    Ref<Social> self(this);
    platform->Authenticate([self, callback = std::move(callback)](bool success, const std::string& error) {
        // The singleton may be gone when the answer comes; the callback is still told.
        if (Social* social = self.Get()) social->IsConnecting = false;
        SafeInvoke(callback, success, error);
    });
}

void Social::Log(const std::string& msg) {
    ::Log::Info("Social. {}", msg);
}

}  // namespace Social
