// The test driver's way into a world: `world N [K]` makes world N's K-th figure (the first by default) bought and
// chosen, so that the next `start Single` flies its location under its colours; its last figure leads on into the
// next world.

#include "Script.h"

#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/profile/Profile.h"

#include <string>

void ScriptRunner::DefineWorlds() {
    m_commands["world"] = [](const ScriptLine& line, std::string& error) {
        BalanceManager* balance = BalanceManager::TryInstance();
        Profile* profile = Profile::TryInstance();
        if (!balance || !profile) {
            error = "world needs the game to have started";
            return false;
        }
        int number = 0, figure = 1;
        try {
            if (line.words.size() >= 2 && line.words.size() <= 3) number = std::stoi(line.words[1]);
            if (line.words.size() == 3) figure = std::stoi(line.words[2]);
        } catch (const std::exception&) {
            number = 0;
        }
        WorldData* world = balance->GetWorld(number);
        const int count = world ? static_cast<int>(world->Forms().size()) : 0;
        if (figure < 1 || figure > count || !world->Forms()[static_cast<size_t>(figure - 1)]) {
            error = "world takes the number of a world (1.." + std::to_string(balance->Worlds().size()) +
                    ") and optionally the number of one of its figures";
            return false;
        }
        Figure& chosen = *world->Forms()[static_cast<size_t>(figure - 1)];
        profile->Inventory().Figures().Buy(chosen);
        profile->SetSelectedForm(chosen.Name());
        return true;
    };
}
