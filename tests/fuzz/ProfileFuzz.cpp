// Any text as the saved profile: the game's own tables and profile start on it, keep a record they cannot read
// under the backup key, never hold a negative balance, and save what they hold as a record that reads back.

#include "FuzzSupport.h"

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/HeadlessEngine.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Engine>& TheEngine() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    Log::SetPrintLevel(LogType::Exception);
    fs::path baked = fs::canonical("/proc/self/exe").parent_path() / "baked";
    TheEngine() = Game::MakeHeadlessEngine(Game::HeadlessOptions(Fuzz::Assets(), baked, 0));
    Preferences::Open(Fuzz::FreshFolder("profile"));
    BalanceManager::InitInstance();
    (void)argv;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Preferences& store = Preferences::Get();
    store.DeleteAll();
    store.SetString(Profile::MainSaveKey, text);
    Profile::InitInstance();
    const bool keptAside = store.HasKey(Profile::BackupSaveKey);
    if (keptAside) Fuzz::Require(store.GetString(Profile::BackupSaveKey) == text, "the unreadable profile is not kept");
    Fuzz::Require(Profile::Instance().Inventory().Plastic() >= 0, "the profile holds a negative balance");
    Profile::FreeInstance();
    // What was saved at the end is one the next start reads without setting anything aside.
    store.DeleteKey(Profile::BackupSaveKey);
    Profile::InitInstance();
    Fuzz::Require(!store.HasKey(Profile::BackupSaveKey), "the profile the game saved cannot be read back");
    Profile::FreeInstance();
    return 0;
}
