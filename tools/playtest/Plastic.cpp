// The test driver's purse: `plastic N` adds N plastic to the balance, as the testers' overlay does outside a run,
// for a script that needs more than its runs can earn in the time it has.

#include "Script.h"

#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"

#include <string>

void ScriptRunner::DefinePlastic() {
    m_commands["plastic"] = [](const ScriptLine& line, std::string& error) {
        int count = 0;
        size_t used = 0;
        try {
            if (line.words.size() == 2) count = std::stoi(line.words[1], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (line.words.size() != 2 || used != line.words[1].size() || count <= 0) {
            error = "plastic takes a number above 0";
            return false;
        }
        Profile* profile = Profile::TryInstance();
        if (!profile) {
            error = "plastic needs the profile, made once the splash has been shown";
            return false;
        }
        profile->Inventory().SetPlastic(profile->Inventory().Plastic() + count);
        return true;
    };
}
