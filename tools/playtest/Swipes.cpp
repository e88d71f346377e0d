// The test driver's human player: `swipes N [ERROR]` flies on until N more gates are judged or the figure dies,
// turning the figure only by drags at a human pace. When a gate's pieces have flown in it waits 0.5 s to react,
// then makes the fewest swipes (a quarter turn each, 0.4 s a swipe) that bring the figure into a turn that passes
// the hole; with ERROR (0 to 1) it misreads that share of the holes and turns the figure into the nearest turn
// that strikes. It prints a line per gate with the swipes made and the seconds left once the figure had settled in a
// passing turn, a line per figure that takes over, and a summary.

#include "Script.h"
#include "SwipePlan.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "game/Application.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "player/autoplay/AutoPlayer.h"
#include "player/autoplay/WallColliders.h"
#include "player/rotation/InnertiaRotator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using SwipePlan::AllTurns;
using SwipePlan::Swipes;
using SwipePlan::TurnIndex;

/// The turns in which the figure passes the gate as built: its walls on and its pieces at rest, each turn swept.
std::vector<int> PassingTurns(Player& player, Level::Gate& gate, const std::vector<Quat>& all) {
    std::vector<int> passing;
    SceneObject* platform = player.InnertiaRotator().PlatformTransform();
    if (!platform) return passing;
    const Quat saved = platform->Rotation();
    WallColliders walls(&gate.Owner());
    GateAtRest resting(&gate);
    const float distance = gate.Owner().Position().x - player.Position().x + 2;
    for (size_t i = 0; i < all.size(); ++i) {
        platform->SetRotation(all[i]);
        if (!AutoPlayer::CheckColliders(player, distance, false)) passing.push_back(static_cast<int>(i));
    }
    platform->SetRotation(saved);
    return passing;
}

double Number(const std::string& word, double otherwise) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return end && *end == 0 ? value : otherwise;
}

}  // namespace

void ScriptRunner::CloseBoardAfterReading() {
    for (double t = 0; t < SwipePlan::kReactSeconds; t += m_frame) Step();
    if (MessageBoardUp()) Input::InjectBack();
    Step();
}

void ScriptRunner::SwipeAtHumanPace(const SwipePlan::Swipe& swipe, int passCount) {
    const double start = *m_clock;
    const Vec2 from(Screen::Width() * 0.5f, Screen::Height() * 0.45f);
    Gesture(from, from + Vec2(swipe.drag.x * Screen::Width(), swipe.drag.y * Screen::Height()),
            SwipePlan::kDragSeconds);
    Player* player = RunPlayer();
    while (*m_clock < start + SwipePlan::kSwipeSeconds && player && player->GatePassCount() == passCount)
        if (!Step()) break;
}

void ScriptRunner::DefineSwipes() {
    m_commands["swipes"] = [this](const ScriptLine& line, std::string& error) {
        const int count = line.words.size() >= 2 ? static_cast<int>(Number(line.words[1], 0)) : 0;
        const double errorRate = line.words.size() >= 3 ? Number(line.words[2], -1) : 0;
        if (count < 1 || line.words.size() > 3 || errorRate < 0 || errorRate > 1) {
            error = "swipes takes a number of gates and an error rate from 0 to 1";
            return false;
        }
        Player* player = RunPlayer();
        if (!player) {
            error = "swipes needs a run in progress";
            return false;
        }
        const std::vector<Quat> all = AllTurns();
        std::mt19937 random(static_cast<unsigned>(m_app.options().seed * 2246822519u + 7));
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const int target = player->GatePassCount() + count;
        const int hitsStart = player->GateHitCount();
        int maxSwipes = 0, totalSwipes = 0, gates = 0, misread = 0, lastOpening = player->GatePassCount();
        double leastSpare = 1e9, openedAt = *m_clock;
        int hitsAtOpening = player->GateHitCount();
        std::string figure = player->Forma() ? player->Forma()->Name() : std::string();
        Level::Gate* gate = nullptr;
        double seen = -1, shownAt = 0, solvedAt = -1;
        bool entering = false;
        int swipes = 0, passCount = player->GatePassCount(), hitsAtGate = player->GateHitCount();
        std::vector<int> passing, first, distance;
        // A judged gate: how it went and how much time was left once the figure was right.
        auto judged = [&] {
            if (player->GatePassCount() == passCount) return;
            passCount = player->GatePassCount();
            if (gate) {
                std::printf("gate %d: %d swipes, %.2f s to spare at speed %.2f%s\n", passCount, swipes, solvedAt,
                            player->CurMoveSpeedXKoefficient(), player->GateHitCount() > hitsAtGate ? ", struck" : "");
                if (solvedAt >= 0) leastSpare = std::min(leastSpare, solvedAt);
                ++gates;
            }
            hitsAtGate = player->GateHitCount();
            gate = nullptr;
        };
        while (player->GatePassCount() < target && !player->IsDead()) {
            judged();
            if (player->Forma() && player->Forma()->Name() != figure) {
                std::printf("%s took over after %d gates, %d struck, %.1f s\n", player->Forma()->Name().c_str(),
                            player->GatePassCount() - lastOpening, player->GateHitCount() - hitsAtOpening,
                            *m_clock - openedAt);
                figure = player->Forma()->Name();
                lastOpening = player->GatePassCount();
                hitsAtOpening = player->GateHitCount();
                openedAt = *m_clock;
            }
            Level::Gate* ahead = player->NextGates();
            if (ahead != gate) {
                gate = ahead;
                seen = -1;
                entering = false;
                shownAt = *m_clock;
                solvedAt = -1;
                swipes = 0;
                passing.clear();
            }
            // The hole can be read once the pieces have flown in (at once for a gate that enters without a clip).
            if (gate && seen < 0) {
                entering = entering || gate->AnimationPlaying();
                if ((entering && !gate->AnimationPlaying()) || (!entering && *m_clock > shownAt + 0.5)) seen = *m_clock;
            }
            // A board that comes up over the run is closed with Back once the player has seen it.
            if (MessageBoardUp()) {
                CloseBoardAfterReading();
                player = RunPlayer();
                if (!player) break;
                continue;
            }
            ::InnertiaRotator& rotator = player->InnertiaRotator();
            SceneObject* platform = rotator.PlatformTransform();
            if (!gate || !platform || seen < 0 || *m_clock < seen + SwipePlan::kReactSeconds ||
                rotator.IsInputBlocked() || !player->InputEnabled) {
                if (!Step()) break;
                continue;
            }
            if (passing.empty()) {
                passing = PassingTurns(*player, *gate, all);
                if (passing.empty()) {
                    error = "a gate that no turn passes";
                    return false;
                }
                // A misread hole: the player heads for the nearest turn that strikes it, and keeps to it.
                if (unit(random) < errorRate && passing.size() < all.size()) {
                    std::vector<int> striking;
                    for (int i = 0; i < static_cast<int>(all.size()); ++i)
                        if (std::find(passing.begin(), passing.end(), i) == passing.end()) striking.push_back(i);
                    passing = striking;
                    ++misread;
                }
            }
            SwipePlan::Plan(all, passing, first, distance);
            const int now = TurnIndex(all, Math::Euler(rotator.CalcMagnetTargetRotation(Vec3(0), 90)));
            if (now < 0 || distance[static_cast<size_t>(now)] == 0) {
                // Settled in a passing turn: the seconds left until the figure meets the gate's face.
                if (solvedAt < 0 && now >= 0 && Math::Angle(platform->Rotation(), all[static_cast<size_t>(now)]) < 1)
                    solvedAt = (gate->Owner().Position().x - 0.5f - player->Position().x) /
                               std::max(0.01f, player->TargetMoveSpeedX() * std::max(Time::Scale(), 0.01f));
                if (!Step()) break;
                continue;
            }
            SwipeAtHumanPace(Swipes()[static_cast<size_t>(first[static_cast<size_t>(now)])], passCount);
            ++swipes;
            ++totalSwipes;
            maxSwipes = std::max(maxSwipes, swipes);
            player = RunPlayer();
            if (!player) break;
        }
        if (!player) {
            error = "the run ended";
            return false;
        }
        judged();
        std::printf(
            "swiped through %d gates at error %.2f: %d misread, %d struck, %d swipes, at most %d for a gate, %.2f s "
            "to spare at least, %d plastic in the run%s\n",
            gates, errorRate, misread, player->GateHitCount() - hitsStart, totalSwipes, maxSwipes,
            leastSpare < 1e8 ? leastSpare : 0.0, player->TotalSessionStats().m_plastic,
            player->IsDead() ? ", then died" : "");
        return true;
    };
}
