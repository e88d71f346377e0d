#pragma once
// What the screens need of the ad manager: one request with a placement, an ad type and a mode, answered later by
// a result. The ad manager derives from this and attaches itself while it exists.

#include <cstdint>
#include <functional>

/// The request vocabulary of the ad manager, shared by the requesters and the manager.
namespace AdsTypes {
/// What a request does when its ad is not ready.
enum class Mode : int32_t { Default = 0, WaitForLoad = 1, ShowNotLoaded = 2, Silent = 3 };
/// Showed and Clicked count as success for a rewarded video, Fail and Canceled as failure.
enum class Result : int32_t { Showed = 0, Clicked = 1, Fail = 2, Canceled = 3 };
enum class AdType : int32_t { Video = 0, RewardedVideo = 1, Intersential = 2, Banner = 3, Number = 4 };
enum class Placement : int32_t {
    Default = 0,
    MenuPlastic = 1,
    Resurect = 2,
    Restore = 3,
    DoublePlastic = 4,
    BuyHint = 5,
    BuyHeart = 6,
    ResultScreen = 7,
};

inline bool IsSuccess(Result result) {
    return result == Result::Showed || result == Result::Clicked;
}
}  // namespace AdsTypes

class AdsLink {
public:
    using Callback = std::function<void(AdsTypes::Result)>;

    AdsLink() = default;
    AdsLink(const AdsLink&) = delete;
    AdsLink& operator=(const AdsLink&) = delete;
    virtual ~AdsLink() { Detach(); }

    /// The attached ad manager, or none.
    static AdsLink* Current() { return s_current; }
    /// Asks the attached ad manager for an ad; with none attached the callback hears Fail at once, as when there
    /// is no connection.
    static void Request(Callback callback, AdsTypes::Placement placement, AdsTypes::AdType type, AdsTypes::Mode mode) {
        if (s_current)
            s_current->ShowAd(std::move(callback), placement, type, mode);
        else if (callback)
            callback(AdsTypes::Result::Fail);
    }

    /// The callback hears the result in a later frame (or at once for a request that cannot start).
    virtual void ShowAd(Callback callback, AdsTypes::Placement placement, AdsTypes::AdType type,
                        AdsTypes::Mode mode) = 0;

protected:
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline AdsLink* s_current = nullptr;
};
