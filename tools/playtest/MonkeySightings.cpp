/*
 * Tallies where the game is at spaced-out looks, under a key built from scene, mode, panel and
 * whatever lies over them, then lists the keys by falling count.
 */
#include "MonkeySightings.h"
#include "Script.h"

#include "engine/assets/Data.h"
#include "game/Probe.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A missing or null value reads as "-", so a Game scene without a mode on HUDPanel is counted as
// Game/-/HUDPanel.
std::string Text(const Data& state, const char* key) {
    const Data* value = state.Find(key);
    return value && value->kind() != Data::Kind::Null ? value->AsString() : std::string("-");
}

}  // namespace

void MonkeySightings::Look(double clock) {
    if (clock < m_next) return;
    m_next = clock + kEvery;
    ++m_looks;
    const Data state = Game::Probe();
    std::string place = Text(state, "scene");
    if (place == "Game") place += "/" + Text(state, "mode");
    place += "/" + Text(state, "panel");
    if (MessageBoardUp()) place += "+board";
    if (Text(state, "activity") != "none") place += "+" + Text(state, "activity");
    ++m_seen[place];
}

std::string MonkeySightings::Summary() const {
    std::vector<std::pair<std::string, int>> seen(m_seen.begin(), m_seen.end());
    std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out = fmt::format("{} looks:", m_looks);
    for (const auto& [place, count] : seen) out += fmt::format(" {} {},", place, count);
    // Drops the comma after the last place; with no places seen, the colon has to stay.
    if (!seen.empty()) out.pop_back();
    return out;
}
