/*
 * Imitates an ad plugin on top of one static State. A video is requested, becomes ready when its
 * time is reached, and is then shown by a VideoActivity, whose callbacks pass reports to the
 * receiver and, on closing, request the next video. Interstitials and banners display nothing and
 * only answer with messages. InitMedia or initInterstitialAd has to come before a video or
 * interstitial is used, since they store the receiver.
 */
#include "platform/mediation/AdsPluginActivity.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "platform/mediation/VideoActivity.h"
#include "platform/messages/PluginMessages.h"
#include "platform/screens/FullScreenActivity.h"

#include <stdexcept>

namespace Platform::Mediation {

namespace {

struct State {
    Faults faults;
    std::string receiver;
    std::string mediaSlot;
    std::string interstitialSlot;
    bool requested = false;
    /// Real seconds since start-up at which the requested video is ready.
    double readyAt = 0;
    bool showing = false;
};

State& S() {
    static State state;
    return state;
}

// Only its address is used, as a non-null Activity.
const int s_activity = 0;

// A repeated request changes nothing, so it cannot push the ready time back: asked at 10.0 s and
// again at 11.0 s, the video is ready at 11.5 s.
void Request() {
    if (S().requested) return;
    S().requested = true;
    S().readyAt = Time::RealSinceStartup() + AdsPluginActivity::ReadySeconds;
}

/// The plugin's own screen of its state.
class DebuggingActivity final : public FullScreenActivity {
public:
    explicit DebuggingActivity(std::string lines) : m_lines(std::move(lines)) {}
    std::string Name() const override { return "mediation debugging"; }
    // A tap or the back key only sets the flag; the next Update reports the end by returning
    // false.
    bool Update(double) override { return !m_done; }
    void Paint(Painter& painter) override {
        painter.Gradient(Color::FromHex("#20304A"), Color::FromHex("#101828"));
        float y = 120;
        painter.Text("Mediation state", 40, y, 40, Color(1, 1, 1), Painter::Align::Left, "Bold");
        size_t start = 0;
        while (start < m_lines.size()) {
            size_t end = m_lines.find('\n', start);
            // The last line has no newline; its end becomes the text's size, which puts start past
            // it and ends the loop.
            if (end == std::string::npos) end = m_lines.size();
            y += 48;
            painter.Text(m_lines.substr(start, end - start), 40, y, 26, Color(0.85f, 0.9f, 1));
            start = end + 1;
        }
        painter.Text("Tap to close", painter.Width() / 2.0f, painter.Height() - 80.0f, 28, Color(1, 1, 1),
                     Painter::Align::Center);
    }
    void OnTap(const Vec2&) override { m_done = true; }
    void OnBack() override { m_done = true; }

private:
    std::string m_lines;
    bool m_done = false;
};

}  // namespace

Activity AdsPluginActivity::CurrentActivity() {
    return S().faults.noActivity ? nullptr : &s_activity;
}

void AdsPluginActivity::InitMedia(Activity, const std::string& slotId, const std::string&, const std::string&,
                                  const std::string& receiver) {
    S().mediaSlot = slotId;
    // Video and interstitial share this receiver, so the later of the two init calls decides where
    // both report.
    S().receiver = receiver;
}

void AdsPluginActivity::requestMedia(Activity) {
    Request();
}

bool AdsPluginActivity::IsMediaPrepared() {
    State& s = S();
    // The noFill fault is tested here and not at the request, so lifting it makes a video whose
    // time has passed ready at once.
    return s.requested && !s.showing && !s.faults.noFill && Time::RealSinceStartup() >= s.readyAt;
}

void AdsPluginActivity::showMedia(Activity) {
    State& s = S();
    if (s.faults.showFails) throw std::runtime_error("the video player cannot start");
    // Both checks come before the state changes, so a failed show leaves a prepared video
    // prepared.
    if (!IsMediaPrepared()) throw std::runtime_error("no video is prepared");
    s.showing = true;
    // Without this, the Request made on closing would return early and the old ready time would
    // stand.
    s.requested = false;
    // The callback holds its own copy, so a later init call does not redirect the reports of a
    // video already running.
    std::string receiver = s.receiver;
    VideoActivity::Reports reports;
    reports.send = [receiver](const std::string& method) { PluginMessages::Send(receiver, method, "rewarded"); };
    reports.closed = [] {
        S().showing = false;
        // The next video is fetched as soon as this one closes.
        Request();
    };
    FullScreenActivity::Start(std::make_unique<VideoActivity>(std::move(reports), s.faults.closedWithoutReward));
}

void AdsPluginActivity::initInterstitialAd(Activity, const std::string& slotId, const std::string&, const std::string&,
                                           const std::string& receiver) {
    S().interstitialSlot = slotId;
    S().receiver = receiver;
}

// Answers within the call, with no waiting time as the video has; without a receiver it does
// nothing.
void AdsPluginActivity::requestInterstitial(Activity) {
    if (S().receiver.empty()) return;
    PluginMessages::Send(S().receiver,
                         S().faults.noInterstitial ? "onInterstitialPreparedFailed" : "onInterstitialPrepared",
                         S().interstitialSlot);
}

// Sends the closed report alone, whether or not an interstitial was requested before.
void AdsPluginActivity::showInterstitialAd(Activity) {
    if (S().receiver.empty()) return;
    PluginMessages::Send(S().receiver, "onInterstitialClosed", S().interstitialSlot);
}

// Fails for each banner, and tells the receiver passed in this call, not the stored one.
void AdsPluginActivity::addBannerAd(Activity, const std::string& slotId, const std::string&, const std::string&, bool,
                                    const std::string& receiver) {
    PluginMessages::Send(receiver, "onBannerPreparedFailed", slotId);
}

void AdsPluginActivity::resumeBanner(Activity) {}

void AdsPluginActivity::dismissBanner(Activity) {}

// The text is put together once, here, so the open screen does not follow later changes such as
// the video becoming ready.
void AdsPluginActivity::startDebugging(Activity, const std::string& bannerSlot, const std::string& interstitialSlot,
                                       const std::string& mediaSlot, const std::string& channel,
                                       const std::string& version) {
    std::string lines = "banner slot: " + (bannerSlot.empty() ? std::string("none") : bannerSlot) +
                        "\ninterstitial slot: " + interstitialSlot + "\nvideo slot: " + mediaSlot +
                        "\nchannel: " + channel + "\nversion: " + version +
                        "\nvideo prepared: " + (IsMediaPrepared() ? "yes" : "no") +
                        "\nno fill: " + (S().faults.noFill ? "yes" : "no");
    FullScreenActivity::Start(std::make_unique<DebuggingActivity>(std::move(lines)));
}

void AdsPluginActivity::showLog(const std::string& tag, const std::string& text) {
    Log::Info("{}: {}", tag, text);
}

void AdsPluginActivity::showToast(Activity, const std::string& text) {
    Log::Info("toast: {}", text);
}

// Drops a waiting or ready video but keeps slots, receiver and faults. A video on screen still
// requests the next one when it closes.
void AdsPluginActivity::AdDestroy() {
    S().requested = false;
}

void AdsPluginActivity::SetFaults(const Faults& faults) {
    S().faults = faults;
}

const Faults& AdsPluginActivity::GetFaults() {
    return S().faults;
}

// Clears the faults as well, so a test sets them after this call.
void AdsPluginActivity::Reset() {
    S() = State{};
}

}  // namespace Platform::Mediation
