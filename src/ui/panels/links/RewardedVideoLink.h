#pragma once
// What the menu's video offers need of the ad manager: one rewarded video for a placement, and its answer.

#include <functional>
#include <string>

/// The ad manager derives from this and attaches itself while it exists; with none attached a video request
/// fails at once.
class RewardedVideoLink {
public:
    RewardedVideoLink() = default;
    RewardedVideoLink(const RewardedVideoLink&) = delete;
    RewardedVideoLink& operator=(const RewardedVideoLink&) = delete;
    virtual ~RewardedVideoLink() { Detach(); }

    static RewardedVideoLink* Current() { return s_current; }

    /// Shows a rewarded video in the default mode; `done` hears true for Showed or Clicked, false for Fail or
    /// Canceled.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) = 0;

    /// Asks the attached ad manager, or answers false at once.
    static void Request(const std::string& placement, std::function<void(bool)> done) {
        if (s_current)
            s_current->ShowRewardedVideo(placement, std::move(done));
        else if (done)
            done(false);
    }

protected:
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline RewardedVideoLink* s_current = nullptr;
};
