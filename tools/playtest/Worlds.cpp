// The test driver's way into a world: `world N [K]` makes world N's K-th figure (the first by default) bought and
// chosen, so that the next `start Single` flies its location under its colours; its last figure leads on into the next
// world.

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
        int number = 0;
        try {
            number = line.words.size() == 2 ? std::stoi(line.words[1]) : 0;
        } catch (const std::exception&) {
            number = 0;
        }
        WorldData* world = balance->GetWorld(number);
        if (!world || world->Forms().empty() || !world->Forms().front()) {
            error =
                "world takes the number of a world with figures (1.." + std::to_string(balance->Worlds().size()) + ")";
            return false;
        }
        Figure& first = *world->Forms().front();
        profile->Inventory().Figures().Buy(first);
        profile->SetSelectedForm(first.Name());
        return true;
    };
}
