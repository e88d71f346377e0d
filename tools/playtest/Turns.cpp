// The test driver's check of the judge against what the player sees: `turns N [FOLDER]` flies on until N more gates
// are judged, and before each gate turns the figure by drags (0.4 s a swipe, after 0.5 s to react) into the next
// of the 24 turns, passing or not. As the figure's centre crosses the gate it reads the figure's cubes and the
// gate's drawn blocks across the track, on the 0.2 grid around the figure's centre, and prints a line per gate:
// the figure, the turn, the cells of the cubes and the open cells of the hole, whether the cubes fit, what the judge
// said, how far the figure stood off its turn and off the hole's centre. With FOLDER it keeps three pictures of each
// gate from the run camera: 1.5 s before the gate, as the figure meets the gate's face, and at the judgement.
// Health is filled before each gate, so that strikes do not end the run. Fails when the cubes fit and the judge
// struck, or the other way round, or when the hole at the gate differs from the one 1.5 s before it.

#include "Script.h"
#include "SwipePlan.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "game/Application.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/balance/BalanceManager.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kCell = 0.2f;
/// Half a cube's trigger box: 0.03 under the cell.
constexpr float kHalfCube = 0.085f;

using Cell = std::pair<int, int>;  // (up, across), in cells from the figure's centre

/// What the figure and the gate were as the figure's centre crossed the gate.
struct Crossing {
    std::string figure;
    std::set<Cell> cubes;
    std::set<Cell> open;
    bool covered = false;  // a cube's square overlaps a drawn block
    float turnedOff = 0;   // degrees between the figure and its wanted turn
    Vec2 offHole{0};       // the figure's centre off the hole's, up and across
};

std::vector<Bounds> Blocks(Level::Gate& gate) {
    std::vector<Renderer*> renderers;
    gate.Owner().GetComponentsInChildren(renderers);
    std::vector<Bounds> blocks;
    // The pieces' solid blocks; their rims, linings, edges and the hover glow are drawn over the hole's faces.
    for (Renderer* renderer : renderers)
        if (renderer->Owner().Name().rfind("Block", 0) == 0) blocks.push_back(renderer->WorldBounds());
    return blocks;
}

bool Overlaps(const std::vector<Bounds>& blocks, float y, float z, float half) {
    for (const Bounds& b : blocks)
        if (y + half > b.Min().y && y - half < b.Max().y && z + half > b.Min().z && z - half < b.Max().z) return true;
    return false;
}

Crossing Read(Player& player, Level::Gate& gate, const Quat& wanted) {
    Crossing crossing;
    Figure& figure = *player.Forma();
    crossing.figure = figure.Name();
    const Vec3 centre = figure.Owner().Position();
    const std::vector<Bounds> blocks = Blocks(gate);
    for (const Vec3& point : figure.Points()) {
        const Vec3 p = figure.Owner().TransformPoint(point);
        crossing.cubes.insert({static_cast<int>(std::lround((p.y - centre.y) / kCell)),
                               static_cast<int>(std::lround((p.z - centre.z) / kCell))});
        crossing.covered = crossing.covered || Overlaps(blocks, p.y, p.z, kHalfCube);
    }
    for (int up = -3; up <= 3; ++up)
        for (int across = -3; across <= 3; ++across)
            if (!Overlaps(blocks, centre.y + up * kCell, centre.z + across * kCell, 0.01f))
                crossing.open.insert({up, across});
    crossing.turnedOff = Math::Angle(figure.Owner().Rotation(), wanted);
    if (BoxCollider* hole = gate.HoleBoxCollider()) {
        const Vec3 at = hole->Owner().TransformPoint(hole->center);
        crossing.offHole = {centre.y - at.y, centre.z - at.z};
    }
    return crossing;
}

std::string Cells(const std::set<Cell>& cells) {
    std::string text;
    for (const auto& [up, across] : cells) text += fmt::format("{}{},{}", text.empty() ? "" : " ", up, across);
    return "[" + text + "]";
}

bool Fits(const Crossing& crossing) {
    for (const Cell& cell : crossing.cubes)
        if (!crossing.open.count(cell)) return false;
    return true;
}

}  // namespace

void ScriptRunner::DefineTurns() {
    m_commands["turns"] = [this](const ScriptLine& line, std::string& error) {
        const int count = line.words.size() >= 2 ? std::atoi(line.words[1].c_str()) : 0;
        if (count < 1 || line.words.size() > 3) {
            error = "turns takes a number of gates and optionally a folder for pictures";
            return false;
        }
        const std::filesystem::path folder = line.words.size() == 3 ? line.words[2] : std::string();
        if (!folder.empty()) std::filesystem::create_directories(folder);
        Player* player = RunPlayer();
        if (!player) {
            error = "turns needs a run in progress";
            return false;
        }
        auto picture = [&](const std::string& name) {
            if (folder.empty() || !m_app.engine().display()) return;
            Step(true);
            Screenshot::OfDisplay().SavePng(folder / (name + ".png"));
        };
        constexpr double kReadAhead = 1.5;
        const std::vector<Quat> all = SwipePlan::AllTurns();
        const int target = player->GatePassCount() + count;
        int disagreements = 0, next = 0;
        Level::Gate* gate = nullptr;
        int wanted = 0;
        double seen = -1, shownAt = 0;
        bool entering = false, before = false, faced = false, crossed = false;
        Crossing crossing;
        std::set<Cell> openWhenRead;  // the hole 1.5 s before the gate, on the grid around the figure's centre
        int passCount = player->GatePassCount(), hits = player->GateHitCount();
        std::vector<int> first, distance;
        // A judged gate: its line, and its picture at the judgement.
        auto judged = [&] {
            if (player->GatePassCount() == passCount) return;
            passCount = player->GatePassCount();
            const bool struck = player->GateHitCount() > hits;
            hits = player->GateHitCount();
            picture(fmt::format("gate{:02}-judged", passCount));
            if (gate && crossed) {
                const bool fits = Fits(crossing) && !crossing.covered;
                const bool changed = openWhenRead != crossing.open;
                const Vec3 euler = Math::ToEuler(all[static_cast<size_t>(wanted)]);
                std::printf(
                    "gate %d %s turn %d (%.0f %.0f %.0f): cubes %s open %s, %s, judged %s, %.1f degrees off the "
                    "turn, centre off the hole by %.3f up %.3f across%s%s\n",
                    passCount, crossing.figure.c_str(), wanted, euler.x, euler.y, euler.z,
                    Cells(crossing.cubes).c_str(), Cells(crossing.open).c_str(), fits ? "fits" : "does not fit",
                    struck ? "struck" : "passed", crossing.turnedOff, crossing.offHole.x, crossing.offHole.y,
                    changed ? (", CHANGED from " + Cells(openWhenRead) + " 1.5 s before").c_str() : "",
                    fits == struck ? ", DISAGREE" : "");
                if (fits == struck || changed) ++disagreements;
            }
            gate = nullptr;
        };
        while (player->GatePassCount() < target && !player->IsDead()) {
            judged();
            Level::Gate* ahead = player->NextGates();
            if (ahead != gate) {
                gate = ahead;
                wanted = next++ % static_cast<int>(all.size());
                seen = -1;
                entering = before = faced = crossed = false;
                shownAt = *m_clock;
                if (BalanceManager* balance = BalanceManager::TryInstance())
                    player->SetCurHealth(static_cast<float>(balance->MaxHealth()));
            }
            if (gate && seen < 0) {
                entering = entering || gate->AnimationPlaying();
                if ((entering && !gate->AnimationPlaying()) || (!entering && *m_clock > shownAt + 0.5)) seen = *m_clock;
            }
            if (MessageBoardUp()) {
                CloseBoardAfterReading();
                player = RunPlayer();
                if (!player) break;
                continue;
            }
            if (gate && player->Forma()) {
                const float toGate = gate->Owner().Position().x - player->Position().x;
                const float speed = player->TargetMoveSpeedX() * std::max(Time::Scale(), 0.01f);
                if (!before && toGate < kReadAhead * speed) {
                    before = true;
                    openWhenRead = Read(*player, *gate, all[static_cast<size_t>(wanted)]).open;
                    picture(fmt::format("gate{:02}-before", passCount + 1));
                }
                if (!faced && toGate < 0.5f) {
                    faced = true;
                    picture(fmt::format("gate{:02}-face", passCount + 1));
                }
                if (!crossed && toGate <= 0) {
                    crossed = true;
                    crossing = Read(*player, *gate, all[static_cast<size_t>(wanted)]);
                }
            }
            ::InnertiaRotator& rotator = player->InnertiaRotator();
            const int now = SwipePlan::TurnIndex(all, Math::Euler(rotator.CalcMagnetTargetRotation(Vec3(0), 90)));
            const bool ready = gate && seen >= 0 && *m_clock >= seen + SwipePlan::kReactSeconds &&
                               !rotator.IsInputBlocked() && player->InputEnabled && rotator.PlatformTransform();
            if (!ready || now == wanted || now < 0) {
                if (!Step()) break;
                continue;
            }
            SwipePlan::Plan(all, {wanted}, first, distance);
            SwipeAtHumanPace(SwipePlan::Swipes()[static_cast<size_t>(first[static_cast<size_t>(now)])], passCount);
            player = RunPlayer();
            if (!player) break;
        }
        if (!player) {
            error = "the run ended";
            return false;
        }
        judged();
        if (disagreements > 0) {
            error = fmt::format("the judge and the cubes disagreed at {} gates", disagreements);
            return false;
        }
        return true;
    };
}
