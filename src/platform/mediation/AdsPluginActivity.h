#pragma once
// The ad-mediation plugin as a phone would supply it, with its static methods. The desktop's stand-in has a
// rewarded video of its own: ready a moment after it is requested and again after each close, shown full screen
// over the suspended game, with a countdown, and then its reports to the receiver object: onMediaExposure,
// onMediaIncentived, onMediaClicked (a tap on the card) and onMediaClosed. Nothing leaves the machine.

#include <string>

namespace Platform::Mediation {

/// The program's current activity as the plugin is given it; none when there is none.
using Activity = const void*;

/// What a test or the test driver can make go wrong.
struct Faults {
    /// No video ever becomes ready.
    bool noFill = false;
    /// The video closes itself before its end: onMediaClosed alone, no reward.
    bool closedWithoutReward = false;
    /// A show cannot start: the call fails.
    bool showFails = false;
    /// The program has no current activity.
    bool noActivity = false;
    /// The interstitial never loads.
    bool noInterstitial = false;
};

class AdsPluginActivity {
public:
    /// The current activity, or none under the noActivity fault.
    static Activity CurrentActivity();

    static void InitMedia(Activity activity, const std::string& slotId, const std::string& channel,
                          const std::string& version, const std::string& receiver);
    static void requestMedia(Activity activity);
    static bool IsMediaPrepared();
    /// Throws std::runtime_error when the video cannot start.
    static void showMedia(Activity activity);
    static void initInterstitialAd(Activity activity, const std::string& slotId, const std::string& channel,
                                   const std::string& version, const std::string& receiver);
    static void requestInterstitial(Activity activity);
    static void showInterstitialAd(Activity activity);
    static void addBannerAd(Activity activity, const std::string& slotId, const std::string& channel,
                            const std::string& version, bool matchWindowWidth, const std::string& receiver);
    static void resumeBanner(Activity activity);
    static void dismissBanner(Activity activity);
    /// Opens the plugin's own screen of its state.
    static void startDebugging(Activity activity, const std::string& bannerSlot, const std::string& interstitialSlot,
                               const std::string& mediaSlot, const std::string& channel, const std::string& version);
    static void showLog(const std::string& tag, const std::string& text);
    static void showToast(Activity activity, const std::string& text);
    static void CheckPermission() {}
    static void setAppIsStoreVersion() {}
    static void AdDestroy();

    static void SetFaults(const Faults& faults);
    static const Faults& GetFaults();
    /// Seconds of the video's clip and from a request to readiness.
    static constexpr double ClipSeconds = 4.0;
    static constexpr double ReadySeconds = 1.5;
    /// Forgets everything (a test's fresh start).
    static void Reset();
};

}  // namespace Platform::Mediation
