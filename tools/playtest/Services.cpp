// The test driver's hold on the phone's stand-ins: `services WORD...` puts the network, the ad plugin and the
// promotion plugin in a state, or acts on the screen of theirs that is up:
//   services offline | mobile | online        the device's reachability
//   services nofill | closewithoutreward | showfails | noactivity | normal   the ad plugin's faults
//   services promonofill                      the promotion never becomes ready
//   services close | tap X Y                  closes the platform's screen, or taps it at screen fractions
//   services scroll F                         drags its list up by F screen heights (negative: down)
//   services debugmenu [off]                  shows the testers' overlay, as --debug does, or hides it again

#include "Script.h"

#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "flow/debug/GameDebugMenu.h"
#include "platform/device/Reachability.h"
#include "platform/mediation/AdsPluginActivity.h"
#include "platform/promotion/PromoPluginActivity.h"
#include "platform/screens/FullScreenActivity.h"

#include <cstdlib>

void ScriptRunner::DefineServices() {
    m_commands["services"] = [](const ScriptLine& line, std::string& error) {
        using Platform::NetworkReachability;
        namespace Mediation = Platform::Mediation;
        if (line.words.size() < 2) {
            error = "services takes a state such as offline, nofill or close";
            return false;
        }
        const std::string& word = line.words[1];
        Mediation::Faults faults = Mediation::AdsPluginActivity::GetFaults();
        if (word == "offline") {
            Platform::SetInternetReachability(NetworkReachability::NotReachable);
        } else if (word == "mobile") {
            Platform::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
        } else if (word == "online") {
            Platform::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        } else if (word == "nofill") {
            faults.noFill = true;
        } else if (word == "closewithoutreward") {
            faults.closedWithoutReward = true;
        } else if (word == "showfails") {
            faults.showFails = true;
        } else if (word == "noactivity") {
            faults.noActivity = true;
        } else if (word == "normal") {
            faults = {};
        } else if (word == "promonofill") {
            Platform::Promotion::PromoPluginActivity::SetFaults({.noFill = true});
        } else if (word == "close") {
            if (!Platform::FullScreenActivity::Back()) {
                error = "no screen of the platform is up";
                return false;
            }
        } else if (word == "tap" && line.words.size() == 4) {
            float x = std::strtof(line.words[2].c_str(), nullptr), y = std::strtof(line.words[3].c_str(), nullptr);
            if (!Platform::FullScreenActivity::Tap(
                    {x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())})) {
                error = "no screen of the platform is up";
                return false;
            }
        } else if (word == "scroll" && line.words.size() == 3) {
            float f = std::strtof(line.words[2].c_str(), nullptr);
            if (!Platform::FullScreenActivity::Scroll(f * static_cast<float>(Screen::Height()))) {
                error = "no screen of the platform is up";
                return false;
            }
        } else if (word == "debugmenu") {
            GameDebugMenu::ForceEnabled = true;
            GameDebugMenu* menu = GameDebugMenu::TryInstance();
            if (!menu) {
                error = "the debug menu is made once the splash has been shown";
                return false;
            }
            menu->Owner().SetActive(line.words.size() < 3 || line.words[2] != "off");
        } else {
            error = "services does not know '" + word + "'";
            return false;
        }
        Mediation::AdsPluginActivity::SetFaults(faults);
        return true;
    };
}
