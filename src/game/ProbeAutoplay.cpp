/*
 * Reports the figure's place on the track and its boosters to the test driver, and switches the
 * run's auto-player. TrackState looks the player up afresh on each call, points a log that lives
 * between calls at it, then fills in the state keys it can answer. The two auto-player functions
 * share one lookup, from the run's player to the AutoPlayer on the same object.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "flow/RunParticipants.h"
#include "game/Probe.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/gates/Gate.h"
#include "level/interactives/BoosterKinds.h"
#include "player/Player.h"
#include "player/autoplay/AutoPlayer.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"

#include <set>
#include <string>

namespace Game {

namespace {

AutoPlayer* RunAutoPlayer() {
    MainManager* flow = MainManager::TryInstance();
    // The cast to Component gives access to the owning object; a cast of null stays null, so a
    // missing manager, player or AutoPlayer all end as null.
    auto* player = flow ? dynamic_cast<Component*>(flow->RunPlayer()) : nullptr;
    return player ? player->Owner().GetComponent<AutoPlayer>() : nullptr;
}

// A null booster also comes out as "Booster", since each dynamic_cast of null fails.
const char* BoosterKind(const Interactives::Booster* booster) {
    if (dynamic_cast<const Interactives::AutoSetPlayer*>(booster)) return "AutoSetPlayer";
    if (dynamic_cast<const Interactives::Slowdown*>(booster)) return "Slowdown";
    if (dynamic_cast<const Interactives::StopTime*>(booster)) return "StopTime";
    return "Booster";
}

/// The kinds of booster the present run's figure has picked up and used, heard from the player's own callbacks.
struct BoosterLog {
    Ref<Player> player;
    std::set<std::string> picked, used;

    void Follow(Player* current) {
        // The same player again keeps the log, so the kinds add up over repeated probes; a
        // different player starts it empty.
        if (player.Get() == current) return;
        if (Player* old = player.Get()) {
            // The callbacks hold this log's address, so a player that still exists must drop them,
            // or its boosters would land in the next player's lists.
            old->EventBoosterPickUped.RemoveAll(this);
            old->EventBoosterPickUsed.RemoveAll(this);
        }
        player = current;
        picked.clear();
        used.clear();
        if (!current) return;
        auto kind = [](Interactives::IBooster* booster) {
            return std::string(BoosterKind(dynamic_cast<Interactives::Booster*>(booster)));
        };
        current->EventBoosterPickUped.Add(this, [this, kind](Interactives::IBooster* b) { picked.insert(kind(b)); });
        current->EventBoosterPickUsed.Add(this, [this, kind](Interactives::IBooster* b) { used.insert(kind(b)); });
    }
};

// The set gives each kind once and in alphabetical order: Slowdown, Slowdown, AutoSetPlayer
// becomes AutoSetPlayer, Slowdown.
Data Kinds(const std::set<std::string>& kinds) {
    Data list = Data::List();
    for (const std::string& kind : kinds) list.Push(Data::String(kind));
    return list;
}

}  // namespace

void TrackState(Data& state) {
    // Nulls go in first, so the early return below still leaves every key present and no value
    // from an earlier probe survives.
    for (const char* key : {"world", "location", "ahead", "booster", "held", "boosteron", "picked", "used", "fov"})
        state[key] = Data::Null();
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    static BoosterLog log;
    // Runs before the null check so that the log also lets go of a player that is gone.
    log.Follow(player);
    if (!player) return;
    state["picked"] = Kinds(log.picked);
    state["used"] = Kinds(log.used);
    BalanceManager* balance = BalanceManager::TryInstance();
    if (WorldData* world = balance && player->Forma() ? balance->GetWorld(player->Forma()) : nullptr)
        state["world"] = Data::Int(world->Number);
    if (Level::LevelGenerator* level = Level::LevelGenerator::Current(); level && level->CurrentLocation())
        state["location"] = Data::String(level->CurrentLocation()->Owner().Name());
    // A gate at x 120 with the figure at 100 gives 20; with the figure at 125 it gives -5.
    if (Level::Gate* next = player->NextGates())
        state["ahead"] = Data::Float(next->Owner().Position().x - player->Position().x);
    if (Interactives::Booster* booster = player->Booster()) state["booster"] = Data::String(BoosterKind(booster));
    state["held"] = Data::Bool(player->IsBoosterPickUped());
    state["boosteron"] = Data::Bool(player->IsBoosterInProcess());
    if (Camera* camera = player->MainCamera()) state["fov"] = Data::Float(camera->fieldOfView);
}

bool SetAutoplay(bool on, std::string& error) {
    AutoPlayer* autoPlayer = RunAutoPlayer();
    if (!autoPlayer) {
        error = "no run with an auto-player";
        return false;
    }
    autoPlayer->SetEnabled(on);
    // From now on it checks each gate as the one before is judged; the gate already ahead is checked at once.
    Level::LevelPlayer* player = Level::LevelServices::Current().Player();
    if (on && player) autoPlayer->CheckThisGate(player->NextGates());
    return true;
}

bool AutoplayOn() {
    AutoPlayer* autoPlayer = RunAutoPlayer();
    return autoPlayer && autoPlayer->Enabled();
}

}  // namespace Game
