#include "platform/services/ServicesScreen.h"

namespace Platform {

std::vector<std::string> ServicesScreen::Texts() const {
    std::vector<std::string> texts{m_title};
    for (const Row& row : m_rows) texts.push_back(row.value.empty() ? row.title : row.title + ": " + row.value);
    return texts;
}

void ServicesScreen::Paint(Painter& painter) {
    const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height()), s = w / 540;
    const Color ink = Color::FromHex("#2A2650"), accent = Color::FromHex("#4C58A8");
    painter.Gradient(Color::FromHex("#EEF0FA"), Color::FromHex("#D9DDF2"));
    painter.Text(m_title, 32 * s, 72 * s, 36 * s, ink, Painter::Align::Left, "ExtraBold");
    painter.Text("Game services · signed in on this computer", 32 * s, 104 * s, 16 * s, ink.WithAlpha(0.7f),
                 Painter::Align::Left, "Medium");
    float y = 128 * s;
    const float rowHeight = 48 * s;
    for (const Row& row : m_rows) {
        if (y + rowHeight > h - 64 * s) break;
        painter.RoundRect(24 * s, y, w - 48 * s, rowHeight - 8 * s, 16 * s, Color(1, 1, 1));
        painter.Text(row.title, 40 * s, y + 18 * s, 16 * s, ink, Painter::Align::Left, "Bold");
        painter.Text(row.detail, 40 * s, y + 34 * s, 12 * s, ink.WithAlpha(0.7f), Painter::Align::Left, "Medium");
        if (row.progress >= 0) {
            const float barX = w - 200 * s, barW = 96 * s;
            painter.RoundRect(barX, y + 16 * s, barW, 10 * s, 5 * s, Color::FromHex("#E3E6F5"));
            painter.RoundRect(barX, y + 16 * s, barW * static_cast<float>(row.progress), 10 * s, 5 * s, accent);
        }
        painter.Text(row.value, w - 40 * s, y + 26 * s, 16 * s, Color::FromHex("#2B9348"), Painter::Align::Right,
                     "Bold");
        y += rowHeight;
    }
    if (m_rows.empty())
        painter.Text("Nothing here yet", w / 2, h / 2, 22 * s, ink.WithAlpha(0.6f), Painter::Align::Center, "Medium");
    painter.Text("Tap to go back", w / 2, h - 32 * s, 16 * s, ink.WithAlpha(0.7f), Painter::Align::Center, "Medium");
}

}  // namespace Platform
