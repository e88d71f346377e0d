#pragma once
// The stand-in plugin's rewarded video: a short clip of our own with a countdown, shown over the suspended game.

#include "platform/screens/FullScreenActivity.h"

#include <functional>

namespace Platform::Mediation {

/// Plays for AdsPluginActivity::ClipSeconds; at the end the reward is earned (exposure and incentive reports) and
/// a close button shows, and the card closes by itself a few seconds later. The close button before the end skips
/// the video without reward; a tap on the card after the end is a click.
class VideoActivity final : public FullScreenActivity {
public:
    struct Reports {
        /// Sends one report (a plugin method name) to the receiver.
        std::function<void(const std::string&)> send;
        /// The video has left the screen.
        std::function<void()> closed;
    };
    static constexpr double EndCardSeconds = 3.0;

    VideoActivity(Reports reports, bool closesWithoutReward);

    std::string Name() const override { return "video"; }
    bool Update(double realDelta) override;
    void Paint(Painter& painter) override;
    void OnTap(const Vec2& pixelsFromTop) override;
    void OnBack() override { m_done = true; }
    void OnClosed() override;

private:
    bool InCloseButton(const Vec2& point) const;

    Reports m_reports;
    bool m_closesWithoutReward;
    double m_time = 0;
    bool m_rewarded = false;
    bool m_done = false;
    Vec2 m_size{540, 960};
};

}  // namespace Platform::Mediation
