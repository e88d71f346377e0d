#include "platform/services/ServicesScreen.h"

#include "engine/system/Display.h"

#include <algorithm>

namespace Platform {

namespace {

// The menus' colours: the sheet, the heading's ink, the secondary ink, the accent, the back button's face (and held).
const Color kSheet = Color::FromHex("#F7F2F6");
const Color kInk = Color::FromHex("#3B3452");
const Color kSecondary = Color::FromHex("#5A5370");
const Color kAccent = Color::FromHex("#4C58A8");
const Color kButton = Color::FromHex("#ECEEF8");
const Color kButtonHeld = Color::FromHex("#D5D9EE");
const Color kPale = Color::FromHex("#D9D4E4");
const Color kDone = Color::FromHex("#2B7A3F");
constexpr float kDetailSize = 17;  // units
const Color kLocked = Color::FromHex("#A9A2C0");

/// The largest size from `largest` down to `smallest` pixels at which the text fits `width`.
float FittedSize(const std::string& text, float largest, float smallest, float width, std::string_view weight) {
    float measured = Painter::MeasureText(text, largest, weight);
    if (measured <= width || measured <= 0) return largest;
    return std::max(smallest, largest * width / measured);
}

}  // namespace

std::vector<std::string> ServicesScreen::Texts() const {
    std::vector<std::string> texts{m_title};
    for (const Row& row : m_rows) texts.push_back(row.value.empty() ? row.title : row.title + ": " + row.value);
    for (const Row& row : m_rows)
        if (!row.detail.empty()) texts.push_back(row.detail);
    return texts;
}

ServicesScreen::Layout ServicesScreen::Arrange(int width, int height) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Layout layout;
    // As the menus' canvas, 960 units tall, but never below a pixel a unit, so that a wide, low window keeps the
    // text readable (the list scrolls); a narrow window shrinks it so that the 432-unit column keeps a margin.
    layout.unit = std::min(std::max(h / 960, 1.0f), w / 448);
    const float u = layout.unit;
    layout.columnWidth = 432 * u;
    layout.columnLeft = (w - layout.columnWidth) / 2;
    layout.backRadius = 28 * u;
    layout.back = {layout.columnLeft + 8 * u + layout.backRadius, 8 * u + 44 * u};
    layout.titleSize = FittedSize(m_title, 28 * u, 16 * u, layout.columnWidth - 160 * u, "Bold");
    layout.bodyTop = 104 * u;
    layout.rowGap = 8 * u;
    float top = layout.bodyTop + 8 * u;
    for (const Row& row : m_rows) {
        layout.rowDetails.push_back(DetailLines(row.detail, layout));
        float rowHeight = (layout.rowDetails.back().size() > 1 ? 108 : 88) * u;
        layout.rowTops.push_back(top);
        layout.rowHeights.push_back(rowHeight);
        top += rowHeight + layout.rowGap;
    }
    layout.maxScroll = std::max(0.0f, top + 16 * u - h);
    return layout;
}

std::vector<std::string> ServicesScreen::DetailLines(const std::string& detail, const Layout& layout) {
    const float width = layout.columnWidth - 108 * layout.unit, size = kDetailSize * layout.unit;
    if (Painter::MeasureText(detail, size, "Medium") <= width) return {detail};
    // The last space that leaves the first line inside the width; a text without one stays whole.
    for (size_t space = detail.rfind(' '); space != std::string::npos && space > 0;
         space = detail.rfind(' ', space - 1)) {
        std::string first = detail.substr(0, space);
        if (Painter::MeasureText(first, size, "Medium") <= width) return {first, detail.substr(space + 1)};
    }
    return {detail};
}

Vec2 ServicesScreen::ScreenSize() const {
    // A tap can come before the first paint (the test driver paints only for its pictures).
    if (const Display* display = Display::Current())
        return {static_cast<float>(display->Width()), static_cast<float>(display->Height())};
    return m_size;
}

void ServicesScreen::OnScroll(float pixels) {
    m_scroll += pixels;
    const Vec2 size = ScreenSize();
    if (size.x > 0)
        m_scroll = std::clamp(m_scroll, 0.0f, Arrange(static_cast<int>(size.x), static_cast<int>(size.y)).maxScroll);
}

bool ServicesScreen::OnBackButton(const Vec2& pixelsFromTop) const {
    const Vec2 size = ScreenSize();
    if (size.x <= 0) return false;
    Layout layout = Arrange(static_cast<int>(size.x), static_cast<int>(size.y));
    return glm::length(pixelsFromTop - layout.back) <= layout.backRadius;
}

void ServicesScreen::OnPress(const Vec2& pixelsFromTop) {
    m_backHeld = OnBackButton(pixelsFromTop);
}

void ServicesScreen::OnTap(const Vec2& pixelsFromTop) {
    if (OnBackButton(pixelsFromTop)) m_done = true;
}

void ServicesScreen::Paint(Painter& painter) {
    m_size = {static_cast<float>(painter.Width()), static_cast<float>(painter.Height())};
    const Layout layout = Arrange(painter.Width(), painter.Height());
    m_scroll = std::clamp(m_scroll, 0.0f, layout.maxScroll);
    // The page rises into place as it fades in and sinks as it fades out.
    const float rise = (1 - Shown()) * 24 * layout.unit;
    painter.RoundRect(0, 0, m_size.x, m_size.y, 0, kSheet);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        float top = layout.rowTops[i] - m_scroll + rise;
        if (top + layout.rowHeights[i] > 0 && top < m_size.y) PaintRow(painter, layout, i, top);
    }
    if (m_rows.empty())
        painter.Text(m_emptyText, m_size.x / 2, m_size.y / 2 + rise, 22 * layout.unit, kSecondary,
                     Painter::Align::Center, "Medium");
    PaintHeader(painter, layout, rise);
}

void ServicesScreen::PaintHeader(Painter& painter, const Layout& layout, float rise) const {
    const float u = layout.unit;
    // The sheet again over the rows that scrolled under the header.
    painter.RoundRect(0, 0, m_size.x, layout.bodyTop + rise, 0, kSheet);
    // Held down, the button darkens and shrinks a little, as the menus' round buttons do.
    const float press = m_backHeld ? 0.92f : 1.0f;
    const Vec2 back = layout.back + Vec2(0, rise);
    painter.Circle(back.x, back.y, layout.backRadius * press, m_backHeld ? kButtonHeld : kButton);
    painter.Icon("arrow-left", back.x, back.y, 32 * u * press, Color::FromHex("#3F4A99"));
    const float baseline = back.y + layout.titleSize * 0.36f;
    painter.Text(m_title, m_size.x / 2, baseline, layout.titleSize, kInk, Painter::Align::Center, "Bold");
}

void ServicesScreen::PaintRow(Painter& painter, const Layout& layout, size_t index, float top) const {
    const Row& row = m_rows[index];
    const float height = layout.rowHeights[index];
    const float u = layout.unit, left = layout.columnLeft, width = layout.columnWidth;
    painter.RoundRect(left + 2 * u, top + 4 * u, width - 4 * u, height, 24 * u, Color::FromHex("#1E1A3314"));
    painter.RoundRect(left, top, width, height, 24 * u, Color(1, 1, 1));
    const bool done = row.progress >= 1 || (row.progress < 0 && !row.value.empty());
    painter.Circle(left + 44 * u, top + height / 2, 24 * u, done ? Color::FromHex("#E6E8F7") : kSheet);
    painter.Icon(m_icon, left + 44 * u, top + height / 2, 28 * u, done ? kAccent : kLocked);

    const float textLeft = left + 84 * u, right = left + width - 24 * u;
    float valueWidth = 0;
    if (!row.value.empty()) {
        valueWidth = painter.Text(row.value, right, top + 38 * u, 20 * u, row.progress >= 0 ? kDone : kInk,
                                  Painter::Align::Right, "Bold");
    } else if (row.progress > 0) {
        // The platform hears of an achievement only once it is earned, so an empty bar would say nothing.
        valueWidth = 88 * u;
        painter.RoundRect(right - valueWidth, top + 24 * u, valueWidth, 8 * u, 4 * u, kPale);
        painter.RoundRect(right - valueWidth, top + 24 * u, valueWidth * static_cast<float>(row.progress), 8 * u, 4 * u,
                          kAccent);
    }
    const float titleWidth = right - textLeft - (valueWidth > 0 ? valueWidth + 16 * u : 0);
    painter.Text(row.title, textLeft, top + 38 * u, FittedSize(row.title, 22 * u, 16 * u, titleWidth, "Bold"), kInk,
                 Painter::Align::Left, "Bold");
    float baseline = top + 64 * u;
    for (const std::string& line : layout.rowDetails[index]) {
        painter.Text(line, textLeft, baseline, kDetailSize * u, kSecondary, Painter::Align::Left, "Medium");
        baseline += 22 * u;
    }
}

}  // namespace Platform
