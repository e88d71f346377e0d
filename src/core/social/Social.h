#pragma once
// The connection to the game-services platform: which platform, whether the player is signed in, signing in.

#include "core/SingletonSceneObject.h"
#include "core/social/SocialPlatform.h"

#include <functional>
#include <string>

namespace Social {

/// The scene singleton over the active game-services platform.
class Social : public SingletonSceneObject<Social> {
public:
    static constexpr const char* NoActivePlatform = "NoActivePlatform";
    static constexpr const char* NoLocalUser = "NoLocalUser";

    /// The sign-in's answer: success, and the platform's error text when it failed (empty otherwise).
    using ConnectDone = std::function<void(bool success, const std::string& error)>;

    static void Describe(Type<Social>& type);

    /// The desktop build has the one platform, whoever asks.
    static SocialPlatform GetSocialPlatform() { return SocialPlatform::GameServices; }
    /// A platform is active, it has a local user, and that user is signed in.
    static bool IsConnected();
    /// Signs in when needed. Answers at once when there is no platform, no local user, or the user is signed in
    /// already; otherwise when the platform answers, with its answer unchanged. The callback may be empty.
    void TryConnect(ConnectDone callback);
    /// "Social. " and the message, to the log.
    static void Log(const std::string& msg);

    /// True from the start of a sign-in begun by TryConnect until the platform's answer.
    bool IsConnecting = false;
    /// Authored; the platform in use is always GameServices.
    SocialPlatform m_defaultPlatform = SocialPlatform::GameServices;
};

}  // namespace Social
