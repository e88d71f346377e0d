#pragma once
// The promotion plugin as a phone would supply it. The desktop's stand-in promotes an invented game: a
// full-screen card the player dismisses, ready a moment after the start and again after each show, and
// icon-and-title content whose icon address names one of our own pictures. Nothing leaves the machine.

#include <string>

namespace Platform::Promotion {

struct Faults {
    /// The full-screen promotion never becomes ready (onPreparedFail).
    bool noFill = false;
};

class PromoPluginActivity {
public:
    static constexpr const char* IconScheme = "tumblegate-picture:";
    static constexpr double ReadySeconds = 1.0;

    /// Starts the SDK: the receiver then hears onPreparedForInterstitialAD (or onPreparedFail) and
    /// onPreparedForIconAD with "<icon address>&<title>".
    static void TrelvoPromoInit(const void* activity, const std::string& debug, const std::string& receiver);
    static void showInterstitialPromo(const void* activity);
    static void onIconTitlePromoExpose(const void* activity);
    static void onIconTitlePromoClicked(const void* activity);

    static int Exposures();
    static int Clicks();
    static void SetFaults(const Faults& faults);
    static void Reset();
};

}  // namespace Platform::Promotion
