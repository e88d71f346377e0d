#include "engine/scene/SceneObject.h"
#include "flow/MainManager.h"
#include "flow/RunParticipants.h"
#include "game/Probe.h"
#include "level/LevelServices.h"
#include "player/autoplay/AutoPlayer.h"

namespace Game {

namespace {

AutoPlayer* RunAutoPlayer() {
    MainManager* flow = MainManager::TryInstance();
    auto* player = flow ? dynamic_cast<Component*>(flow->RunPlayer()) : nullptr;
    return player ? player->Owner().GetComponent<AutoPlayer>() : nullptr;
}

}  // namespace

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
