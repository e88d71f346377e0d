/*
 * Plays the promotion plugin's part on the desktop. TrelvoPromoInit stores the receiver, and the
 * answers travel through PluginMessages, so the receiver hears them in a later delivery and not
 * inside the call. Showing a promotion opens a PromotionCard, and closing that card announces the
 * next one, which keeps the cycle of ready and show going. The icon calls only count and log.
 */
#include "platform/promotion/PromoPluginActivity.h"

#include "engine/system/Log.h"
#include "platform/messages/PluginMessages.h"
#include "platform/screens/FullScreenActivity.h"

namespace Platform::Promotion {

namespace {

struct State {
    Faults faults;
    std::string receiver;
    int exposures = 0;
    int clicks = 0;
};

State& S() {
    static State state;
    return state;
}

void AnnounceReady() {
    // No receiver is known before TrelvoPromoInit or after Reset, so there is nobody to tell.
    if (S().receiver.empty()) return;
    // The fault is read at each announcement: a change affects the next one, not a message already
    // queued.
    if (S().faults.noFill)
        PluginMessages::Send(S().receiver, "onPreparedFail", "no promotion to show");
    else
        PluginMessages::Send(S().receiver, "onPreparedForInterstitialAD", "cubefall-garden");
}

/// The full-screen promotion card of an invented game, dismissed by a tap.
class PromotionCard final : public FullScreenActivity {
public:
    std::string Name() const override { return "promotion"; }
    // The card has no time limit; it stays until a tap or Back sets m_done.
    bool Update(double realDelta) override {
        m_time += realDelta;
        return !m_done;
    }
    void Paint(Painter& painter) override {
        const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height()), s = w / 540;
        painter.Gradient(Color::FromHex("#A0E7E5"), Color::FromHex("#B4F8C8"));
        // Five squares stand 70 units apart around the middle, the odd ones 40 units lower. They
        // turn 40 degrees a second, each 18 degrees ahead of the one before.
        for (int i = 0; i < 5; ++i)
            painter.TurnedSquare(w / 2 + (i - 2) * 70 * s, h * 0.32f + (i % 2) * 40 * s, 64 * s,
                                 static_cast<float>(m_time * 40 + i * 18),
                                 Color::FromHex(i % 2 ? "#FBE7C6" : "#FFAEBC"));
        painter.RoundRect(48 * s, h * 0.55f, w - 96 * s, 260 * s, 28 * s, Color(1, 1, 1, 0.95f));
        painter.Text("Cubefall Garden", w / 2, h * 0.55f + 80 * s, 46 * s, Color::FromHex("#22577A"),
                     Painter::Align::Center, "ExtraBold");
        painter.Text("From the makers of Tumblegate", w / 2, h * 0.55f + 130 * s, 24 * s, Color::FromHex("#38A3A5"),
                     Painter::Align::Center, "Medium");
        painter.RoundRect(w / 2 - 130 * s, h * 0.55f + 168 * s, 260 * s, 64 * s, 32 * s, Color::FromHex("#22577A"));
        painter.Text("Tap to continue", w / 2, h * 0.55f + 210 * s, 26 * s, Color(1, 1, 1), Painter::Align::Center,
                     "Bold");
    }
    // The painted button has no hit test of its own: a tap anywhere dismisses the card.
    void OnTap(const Vec2&) override { m_done = true; }
    void OnBack() override { m_done = true; }
    void OnClosed() override {
        // The next promotion is ready a moment later.
        AnnounceReady();
    }

private:
    double m_time = 0;
    bool m_done = false;
};

}  // namespace

void PromoPluginActivity::TrelvoPromoInit(const void*, const std::string& debug, const std::string& receiver) {
    // Stored before AnnounceReady, which reads it from the state.
    S().receiver = receiver;
    if (debug == "1") Log::Info("the promotion starts in debug mode");
    AnnounceReady();
    // Sent even when noFill is set, since that fault concerns the full-screen promotion alone. The
    // '&' parts the icon's address from the title.
    PluginMessages::Send(receiver, "onPreparedForIconAD",
                         std::string(IconScheme) + "Textures/Promo/CubefallGardenIcon&Cubefall Garden");
}

void PromoPluginActivity::showInterstitialPromo(const void*) {
    // Start closes a card that is still up, so its OnClosed announces the next promotion before
    // this one opens.
    FullScreenActivity::Start(std::make_unique<PromotionCard>());
}

void PromoPluginActivity::onIconTitlePromoExpose(const void*) {
    ++S().exposures;
}

void PromoPluginActivity::onIconTitlePromoClicked(const void*) {
    ++S().clicks;
    Log::Info("the promoted game's page would open now");
}

int PromoPluginActivity::Exposures() {
    return S().exposures;
}

int PromoPluginActivity::Clicks() {
    return S().clicks;
}

void PromoPluginActivity::SetFaults(const Faults& faults) {
    S().faults = faults;
}

void PromoPluginActivity::Reset() {
    // Forgets the receiver as well, so a card that closes afterwards announces nothing. Messages
    // already queued stay in PluginMessages.
    S() = State{};
}

}  // namespace Platform::Promotion
