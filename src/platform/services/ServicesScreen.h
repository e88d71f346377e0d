#pragma once
// The desktop game services' own screen: a list of achievements or boards over the suspended game.

#include "platform/screens/FullScreenActivity.h"

#include <string>
#include <vector>

namespace Platform {

/// A titled list of rows in the look of the game's menu screens: a back button and a centred heading over a
/// column of cards that scrolls; the back button or Back closes it. It eases in and out as the menus' screens do.
class ServicesScreen final : public FullScreenActivity {
public:
    struct Row {
        std::string title;
        std::string detail;
        /// 0..1 draws a progress bar; below 0 draws none.
        double progress = -1;
        /// Shown at the right: a score, or "Done".
        std::string value;
    };

    /// Where everything goes at one window size, in pixels from the top left; one unit of the 8-unit grid is
    /// `unit` pixels, as the menus' canvas scales by the window's height.
    struct Layout {
        float unit = 1;
        Vec2 back;  // the back button's centre
        float backRadius = 0;
        float titleSize = 0;  // pixels, shrunk so that the heading fits between the back button and its mirror
        float columnLeft = 0;
        float columnWidth = 0;
        float bodyTop = 0;  // the rows scroll under the header above this line
        float rowGap = 0;
        /// Each row's top before scrolling and its height: a description that does not fit one line takes two.
        std::vector<float> rowTops, rowHeights;
        /// Each row's description as its lines at this size.
        std::vector<std::vector<std::string>> rowDetails;
        float maxScroll = 0;  // pixels the list can move up
    };

    ServicesScreen(std::string title, std::string icon, std::vector<Row> rows, std::string emptyText)
        : m_title(std::move(title)),
          m_icon(std::move(icon)),
          m_rows(std::move(rows)),
          m_emptyText(std::move(emptyText)) {}
    std::string Name() const override { return "services"; }
    bool Update(double) override { return !m_done; }
    void Paint(Painter& painter) override;
    void OnTap(const Vec2& pixelsFromTop) override;
    void OnPress(const Vec2& pixelsFromTop) override;
    /// The back button stays down while the screen it closed eases out.
    void OnRelease() override { m_backHeld = m_backHeld && m_done; }
    void OnScroll(float pixels) override;
    void OnBack() override { m_done = true; }
    double EaseInSeconds() const override { return 0.24; }
    double EaseOutSeconds() const override { return 0.16; }
    /// The back button is held down.
    bool BackHeld() const { return m_backHeld; }
    /// The title, then each row as "title: value" (or the title alone when it has no value), then the rows'
    /// descriptions.
    std::vector<std::string> Texts() const override;

    Layout Arrange(int width, int height) const;
    /// Pixels the list is moved up, kept inside what the rows need at the last painted size.
    float Scroll() const { return m_scroll; }
    /// The description's lines in a row's width at the layout's size: one, or two split at a space.
    static std::vector<std::string> DetailLines(const std::string& detail, const Layout& layout);

private:
    Vec2 ScreenSize() const;
    bool OnBackButton(const Vec2& pixelsFromTop) const;
    void PaintRow(Painter& painter, const Layout& layout, size_t index, float top) const;
    void PaintHeader(Painter& painter, const Layout& layout, float rise) const;

    std::string m_title;
    std::string m_icon;
    std::vector<Row> m_rows;
    std::string m_emptyText;
    float m_scroll = 0;
    Vec2 m_size;  // of the last paint, when there is no display to ask
    bool m_done = false;
    bool m_backHeld = false;
};

}  // namespace Platform
