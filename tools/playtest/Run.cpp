// The test driver's hold on a run: `run WORD` acts on the run's player as the in-run screens do.
//   run resurrect      the countdown's continue: the dead figure comes back with health 1
//   run end            the pause screen's way out: the run ends without a death

#include "Script.h"

#include "engine/scene/SceneObject.h"
#include "flow/MainManager.h"
#include "player/Player.h"

void ScriptRunner::DefineRun() {
    m_commands["run"] = [](const ScriptLine& line, std::string& error) {
        MainManager* flow = MainManager::TryInstance();
        SceneObject* object = flow ? flow->PlayerObject() : nullptr;
        Player* player = object ? object->GetComponent<Player>() : nullptr;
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
