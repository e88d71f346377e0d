// The test driver's hold on a run: `run WORD` acts on the run's player as the in-run screens do.
//   run resurrect      the countdown's continue: the dead figure comes back with health 1
//   run end            the pause screen's way out: the run ends without a death
// `fly N` flies on until N more gates are judged, failing at once on a strike or on a gate flown past unjudged.
// `fps N` changes the simulated frame rate from here on.

#include "Script.h"

#include "engine/scene/SceneObject.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

Player* RunPlayer() {
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    return object ? object->GetComponent<Player>() : nullptr;
}

namespace {

/// A whole positive number from a script word, or 0.
double Number(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    return end && *end == 0 ? value : 0;
}

}  // namespace

void ScriptRunner::DefineRun() {
    m_commands["run"] = [](const ScriptLine& line, std::string& error) {
        Player* player = RunPlayer();
        if (!player) {
            error = "run needs a run in progress";
            return false;
        }
        const std::string word = line.words.size() == 2 ? line.words[1] : std::string();
        if (word == "resurrect") {
            if (!player->IsDead() || player->IsDeadForEndGame() || player->DeadProgress() < 1) {
                error = "run resurrect needs a figure whose death has ended";
                return false;
            }
            player->Resurect();
        } else if (word == "end") {
            player->KillForEndGame();
        } else {
            error = "run takes resurrect or end";
            return false;
        }
        return true;
    };
}

void ScriptRunner::DefineFlight() {
    m_commands["fps"] = [this](const ScriptLine& line, std::string& error) {
        const double fps = line.words.size() == 2 ? Number(line.words[1]) : 0;
        if (fps < 1 || fps > 1000) {
            error = "fps takes a frame rate from 1 to 1000";
            return false;
        }
        m_frame = 1.0 / fps;
        return true;
    };
    m_commands["fly"] = [this](const ScriptLine& line, std::string& error) {
        const double count = line.words.size() == 2 ? Number(line.words[1]) : 0;
        if (count < 1) {
            error = "fly takes a number of gates";
            return false;
        }
        Player* player = RunPlayer();
        if (!player) {
            error = "fly needs a run in progress";
            return false;
        }
        const int target = player->GatePassCount() + static_cast<int>(count);
        const int hitsBefore = player->GateHitCount();
        std::set<std::string> figures;
        std::set<int> worlds;
        const double start = *m_clock;
        const auto wallStart = std::chrono::steady_clock::now();
        while (player->GatePassCount() < target) {
            if (player->Forma()) {
                figures.insert(player->Forma()->Name());
                if (BalanceManager* balance = BalanceManager::TryInstance())
                    if (WorldData* world = balance->GetWorld(player->Forma())) worlds.insert(world->Number);
            }
            if (player->GateHitCount() > hitsBefore) {
                error = "a gate was struck, the " + std::to_string(player->GatePassCount()) + "th";
                return false;
            }
            // The judgement comes at the end of the physics step of the exit, a little past the gate's centre.
            Level::Gate* next = player->NextGates();
            if (next && player->Position().x - next->Owner().Position().x > 3) {
                error = "a gate was flown past without a judgement, after " + std::to_string(player->GatePassCount());
                return false;
            }
            if (player->IsDead() || *m_clock - start > 20000 || !Step()) {
                error = "the run ended or stalled after " + std::to_string(player->GatePassCount()) + " gates";
                return false;
            }
            player = RunPlayer();
            if (!player) {
                error = "the run ended";
                return false;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf(
            "flew %d gates at %.0f frames a second: %d struck, %zu figures, %zu worlds, %.0f game seconds, "
            "%.1f seconds\n",
            static_cast<int>(count), 1.0 / m_frame, player->GateHitCount() - hitsBefore, figures.size(), worlds.size(),
            *m_clock - start, wall);
        return player->GateHitCount() == hitsBefore;
    };
}
