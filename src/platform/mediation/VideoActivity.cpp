/*
 * Runs the rewarded video from a single clock: Update adds up real time, and Paint works out the
 * cubes, countdown and progress bar from that total, so no animation state is kept. Crossing
 * ClipSeconds sends the two reward reports and starts the end card. The close button, Back and the
 * time limits all set m_done, which Update turns into false so that the activity's runner closes
 * it and calls OnClosed. Paint also records the canvas size, and the tap test uses it to follow
 * the drawn button.
 */
#include "platform/mediation/VideoActivity.h"

#include "platform/mediation/AdsPluginActivity.h"

#include <cmath>
#include <string>

namespace Platform::Mediation {

namespace {

/// The close button: a circle at the top right, 56 pixels across at the reference size.
constexpr float kCloseRadius = 28;
constexpr float kCloseMargin = 24;

}  // namespace

VideoActivity::VideoActivity(Reports reports, bool closesWithoutReward)
    : m_reports(std::move(reports)), m_closesWithoutReward(closesWithoutReward) {}

bool VideoActivity::Update(double realDelta) {
    m_time += realDelta;
    // Ends the video halfway. This stands before the reward check, so even one long step past the
    // clip's end earns nothing.
    if (m_closesWithoutReward && m_time >= AdsPluginActivity::ClipSeconds / 2) m_done = true;
    // m_rewarded lets the reports go out once; the m_done test denies the reward to a video closed
    // just before its end.
    if (!m_done && !m_rewarded && m_time >= AdsPluginActivity::ClipSeconds) {
        m_rewarded = true;
        m_reports.send("onMediaExposure");
        m_reports.send("onMediaIncentived");
    }
    // Tested after the reward, so a step that jumps over the whole end card still sends the
    // reports first.
    if (m_time >= AdsPluginActivity::ClipSeconds + EndCardSeconds) m_done = true;
    return !m_done;
}

void VideoActivity::OnClosed() {
    m_reports.send("onMediaClosed");
    // `closed` may be empty, but `send` is called untested and must hold a function.
    if (m_reports.closed) m_reports.closed();
}

bool VideoActivity::InCloseButton(const Vec2& point) const {
    // The scale follows the width alone. At 1080 pixels it is 2: the centre lies 104 pixels from
    // the top and right edges, and taps count within 78.4 pixels although the circle's radius is
    // 56.
    float scale = m_size.x / 540.0f;
    Vec2 centre{m_size.x - (kCloseMargin + kCloseRadius) * scale, (kCloseMargin + kCloseRadius) * scale};
    return glm::length(point - centre) <= kCloseRadius * scale * 1.4f;
}

void VideoActivity::OnTap(const Vec2& pixelsFromTop) {
    if (InCloseButton(pixelsFromTop)) {
        m_done = true;
        return;
    }
    // Such a tap leaves the card open, so each further one sends another report.
    if (m_rewarded) m_reports.send("onMediaClicked");
}

void VideoActivity::Paint(Painter& painter) {
    const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
    m_size = {w, h};
    const float s = w / 540.0f;
    const float t = static_cast<float>(m_time);
    painter.Gradient(Color::FromHex("#FFD6A5"), Color::FromHex("#FF8FAB"));
    // A little garden of cubes falling into place: the clip of an invented game.
    const Color cubes[] = {Color::FromHex("#5E60CE"), Color::FromHex("#48BFE3"), Color::FromHex("#72EFDD"),
                           Color::FromHex("#FFFFFF")};
    for (int i = 0; i < 9; ++i) {
        const int rowIndex = i / 3;  // three cubes a row
        float column = static_cast<float>(i % 3) - 1, row = static_cast<float>(rowIndex);
        // Each cube repeats its cycle every 1.67 seconds, and the 0.37 offset keeps neighbours out
        // of step.
        float fall = std::fmod(t * 0.6f + i * 0.37f, 1.0f);
        // The drop takes the first third of a cycle: at fall 0.1 the cube is still 112 units above
        // its place, and from one third on it rests there.
        float y = h * 0.30f + row * 96 * s + (1 - std::min(1.0f, fall * 3)) * -160 * s;
        painter.TurnedSquare(w / 2 + column * 96 * s, y, 80 * s, (1 - std::min(1.0f, fall * 3)) * 90 + 12 * column,
                             cubes[i % 4].WithAlpha(0.92f));
    }
    painter.RoundRect(40 * s, h * 0.64f, w - 80 * s, 220 * s, 24 * s, Color(1, 1, 1, 0.92f));
    painter.Text("Cubefall Garden", w / 2, h * 0.64f + 72 * s, 44 * s, Color::FromHex("#3A2E5F"),
                 Painter::Align::Center, "ExtraBold");
    painter.Text("Stack the falling blocks. Free to play.", w / 2, h * 0.64f + 122 * s, 24 * s,
                 Color::FromHex("#5B4E7D"), Painter::Align::Center, "Medium");
    painter.Text(m_rewarded ? "Reward earned!" : "Sponsored video", w / 2, h * 0.64f + 176 * s, 26 * s,
                 Color::FromHex(m_rewarded ? "#2B9348" : "#7A6C99"), Painter::Align::Center, "Bold");
    // The countdown, then the close button.
    const float cx = w - (kCloseMargin + kCloseRadius) * s, cy = (kCloseMargin + kCloseRadius) * s;
    painter.Circle(cx, cy, kCloseRadius * s, Color(0, 0, 0, 0.45f));
    if (m_rewarded) {
        painter.Text("X", cx, cy + 10 * s, 28 * s, Color(1, 1, 1), Painter::Align::Center, "Bold");
    } else {
        // Rounded up, so 4.2 seconds left reads 5, and the label never shows less than 1.
        int left = static_cast<int>(std::ceil(AdsPluginActivity::ClipSeconds - m_time));
        painter.Text(std::to_string(std::max(left, 1)), cx, cy + 10 * s, 28 * s, Color(1, 1, 1), Painter::Align::Center,
                     "Bold");
    }
    // The clip's progress along the bottom edge.
    float progress = static_cast<float>(std::min(1.0, m_time / AdsPluginActivity::ClipSeconds));
    painter.RoundRect(0, h - 8 * s, w * progress, 8 * s, 0, Color::FromHex("#3A2E5F"));
}

}  // namespace Platform::Mediation
