#pragma once
// The ad manager: the one place every screen asks for an advertisement.

#include "core/SingletonSceneObject.h"
#include "ui/panels/links/AdsLink.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AdsImplementationBase;

/// A scene singleton that hands each request to one ad implementation (the mediation adapter first, then the
/// promotion adapter) and delivers the results on the main thread in its next frame, after music and sounds have
/// been set back to the player's settings. Requesters of rewarded videos grant their reward for Showed and Clicked.
class AdsHelper : public SingletonSceneObject<AdsHelper>, public AdsLink {
public:
    // The request vocabulary, shared with the screens through their link.
    using Mode = AdsTypes::Mode;
    using Result = AdsTypes::Result;
    using AdType = AdsTypes::AdType;
    using Placement = AdsTypes::Placement;
    using Callback = std::function<void(Result)>;

    static void Describe(Type<AdsHelper>& type);
    AdsHelper();
    ~AdsHelper() override;

    /// Showed and Clicked: the requester grants its reward.
    static bool IsSuccess(Result result) { return result == Result::Showed || result == Result::Clicked; }
    /// A callback that calls `method` on `receiver` only while the receiver still exists, so that a result that
    /// arrives after its screen was destroyed goes nowhere.
    template <typename C>
    static Callback Bind(C* receiver, void (C::*method)(Result));
    /// Sets the profile's interstitial time stamp to now: every requester of a rewarded video calls it just
    /// before its request.
    static void StampInterstitialTime();

    /// Used for requests made with Mode::Default; Init sets ShowNotLoaded.
    Mode DefaultMode = Mode::ShowNotLoaded;

    /// A request to the first registered implementation (the mediation adapter).
    void ShowAd(Callback callback, Placement placement, AdType adType, Mode mode) override;
    /// A request to the registered implementation of type T; Fail at once when none is registered.
    template <typename T>
    void ShowAd(Callback callback, Placement placement, AdType adType, Mode mode) {
        ShowAd(GetAd<T>(), std::move(callback), placement, adType, mode);
    }
    /// The common step: remembers the target, resolves Default, passes the placement's name on.
    void ShowAd(AdsImplementationBase* target, Callback callback, Placement placement, AdType adType, Mode mode);
    /// The first registered implementation that is a T, or none.
    template <typename T>
    T* GetAd() const {
        for (const auto& implementation : m_adsImplementations)
            if (auto* found = dynamic_cast<T*>(implementation.get())) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<AdsImplementationBase>>& Implementations() const { return m_adsImplementations; }
    /// The player gave up waiting: goes to the target of the most recent request.
    void CancelLoadingForShow();

    /// Appends an action to the queue that the ad manager runs in its next frame.
    static void Enqueue(std::function<void()> action);
    /// Runs the queued actions now (the frame's drain).
    static void DrainQueue();

    void OnUpdate() override;

    static std::string ToString(Placement placement);
    static std::string ToString(AdType adType);
    static std::string ToString(Result result);

protected:
    void Init() override;
    void DeInit() override;

private:
    /// Makes the objects that receive the SDKs' messages, before the implementations start.
    void CreateSdkObjects();

    /// Templates of the SDKs' receiver objects (the mediation bridge, the promotion manager and listener).
    std::vector<Ref<SceneObject>> m_sdkObjects;
    std::vector<std::unique_ptr<AdsImplementationBase>> m_adsImplementations;
    AdsImplementationBase* m_lastUsedAd = nullptr;
};

template <typename C>
AdsHelper::Callback AdsHelper::Bind(C* receiver, void (C::*method)(Result)) {
    Ref<C> ref(receiver);
    return [ref, method](Result result) {
        if (C* alive = ref.Get()) (alive->*method)(result);
    };
}
