/*
 * Turns successive looks at the game into a choice of how the next action treats the run. Look
 * compares the player, its death and the top panel with what the previous look stored, so a run, a
 * death or a result screen counts once, when it first appears. Now reads only that stored state,
 * so its answer is as fresh as the last Look.
 */
#include "MonkeyRuns.h"
#include "Script.h"

#include "engine/assets/Data.h"
#include "game/Probe.h"
#include "platform/screens/FullScreenActivity.h"
#include "player/Player.h"

#include <fmt/format.h>

namespace {

std::string TopPanelName() {
    const Data top = Game::TopPanel();
    return top.kind() == Data::Kind::String ? top.AsString() : std::string();
}

}  // namespace

void MonkeyRuns::Look(double clock, std::mt19937& random) {
    const Player* player = RunPlayer();
    // A look that finds no player clears m_player, so even the same pointer coming back counts as
    // a new run and draws again.
    if (player && player != m_player) {
        ++m_seen.runs;
        m_runStart = clock;
        m_dead = false;
        // Half the runs are let go, a third of those each with the hands still, turning at random, or flown well first.
        const unsigned draw = random() % 6;
        m_temper = draw == 0   ? Temper::Still
                   : draw == 1 ? Temper::Turning
                   : draw == 2 ? Temper::Skilled
                               : Temper::Random;
        if (m_temper != Temper::Random) ++m_seen.letGo;
        m_skillEnd = clock + std::uniform_real_distribution<double>(0, kSkillLimit)(random);
    }
    m_player = player;
    const double since = clock - m_clock;
    m_clock = clock;
    const bool dead = player && player->IsDead();
    if (dead && !m_dead) {
        ++m_seen.deaths;
        m_takeOffer = random() % 2 == 0;
    }
    m_dead = dead;
    const std::string top = TopPanelName();
    const bool onResult = top == "ResultPanel" || top == "ResultPanelRandomMode";
    if (onResult && !m_onResult) ++m_seen.results;
    m_onResult = onResult;
    const bool clear = player && !MessageBoardUp() && !Platform::FullScreenActivity::Current();
    m_flying = clear && !dead && clock - m_runStart < kLetGoLimit && top == "HUDPanel";
    // The figure falls apart on the run's own screen before the countdown comes up.
    m_countdown = clear && dead && (top == "CountingPanel" || top == "HUDPanel");
    // Adds up the gaps between looks, the one before the first dead look included: at 5 s apart
    // the fifth look passes the 20 s limit. One look elsewhere resets it.
    m_deadOnRunScreen = dead && top == "HUDPanel" ? m_deadOnRunScreen + since : 0;
}

MonkeyRuns::Temper MonkeyRuns::Now() const {
    if (m_temper == Temper::Random) return Temper::Random;
    // Must come before the m_flying test, which is false for a dead player and would hand the
    // countdown to random input.
    if (m_countdown) return m_takeOffer ? Temper::Taking : Temper::Still;
    if (!m_flying) return Temper::Random;
    return m_temper == Temper::Skilled && m_clock >= m_skillEnd ? Temper::Still : m_temper;
}

std::string MonkeyRuns::Summary(const Counts& before) const {
    return fmt::format("{} runs, {} let go, {} deaths, {} result screens", m_seen.runs - before.runs,
                       m_seen.letGo - before.letGo, m_seen.deaths - before.deaths, m_seen.results - before.results);
}
