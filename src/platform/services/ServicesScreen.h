#pragma once
// The desktop game services' own screen: a list of achievements or boards over the suspended game.

#include "platform/screens/FullScreenActivity.h"

#include <string>
#include <vector>

namespace Platform {

/// A titled list of rows; a tap or Back closes it.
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

    ServicesScreen(std::string title, std::vector<Row> rows) : m_title(std::move(title)), m_rows(std::move(rows)) {}
    std::string Name() const override { return "services"; }
    bool Update(double) override { return !m_done; }
    void Paint(Painter& painter) override;
    void OnTap(const Vec2&) override { m_done = true; }
    void OnBack() override { m_done = true; }
    /// The title, then each row as "title: value" (or the title alone when it has no value).
    std::vector<std::string> Texts() const override;

private:
    std::string m_title;
    std::vector<Row> m_rows;
    bool m_done = false;
};

}  // namespace Platform
