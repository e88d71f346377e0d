// Any text as a saved achievement record: the game's achievements start on it, keep a record they cannot read
// beside it, and hold a progress between 0 and 100 percent.

#include "FuzzSupport.h"

#include "core/social/achievements/Achievement.h"
#include "core/social/achievements/AchievementManager.h"
#include "engine/assets/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/HeadlessEngine.h"
#include "platform/services/LocalGameServices.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fs = std::filesystem;
using Social::Achievements::AchievementManager;

namespace {

// Filled once by LLVMFuzzerInitialize and kept for the life of the process, so all inputs share
// one engine.
std::unique_ptr<Engine>& TheEngine() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetPrintLevel(LogType::Exception);
    TheEngine() = Game::MakeHeadlessEngine(Game::HeadlessOptions(Fuzz::Assets(), {}, 0));
    fs::path folder = Fuzz::FreshFolder("records");
    Preferences::Open(folder);
    Platform::GameServices::SetActive(std::make_unique<Platform::LocalGameServices>(folder / "services"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Preferences& store = Preferences::Get();
    store.DeleteAll();
    std::string key;
    {
        // This first start serves only to learn the key of the first achievement's record. The
        // manager is then freed, so the reference must not outlive the block and the next
        // Instance() starts anew on the stored text.
        AchievementManager& achievements = AchievementManager::Instance();
        Fuzz::Require(!achievements.Elements().empty(), "the game has no achievements");
        key = achievements.Elements().front()->PrefsKey();
        AchievementManager::FreeInstance();
    }
    // Drops the assets the first start loaded, so that the second does not meet achievements
    // already read.
    Resources::Clear();
    store.SetString(key, text);
    AchievementManager& achievements = AchievementManager::Instance();
    for (const auto& achievement : achievements.Elements()) {
        double percent = achievement->percentCompleted();
        // A NaN fails here too, since both comparisons are false for it.
        Fuzz::Require(percent >= 0 && percent <= 100, "an achievement's progress is out of range");
    }
    AchievementManager::FreeInstance();
    Resources::Clear();
    const std::string aside = store.GetString(key + ".Unreadable");
    // Empty stands for nothing set aside, or for an input that was itself empty; anything else
    // must match the input byte for byte.
    Fuzz::Require(aside.empty() || aside == text, "the unreadable record is not kept");
    return 0;
}
