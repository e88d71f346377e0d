// Any bytes as the preference store's file: the store opens, keeps a file it cannot read whole beside it, saves,
// and reads back what it saved.

#include "FuzzSupport.h"

#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

#include <cstddef>
#include <cstdint>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetPrintLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path folder = Fuzz::FreshFolder("preferences");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Fuzz::WriteFile(folder / "preferences.json", bytes);
    {
        Preferences store(folder);
        const fs::path aside = folder / "preferences.json.unreadable-1";
        if (fs::exists(aside))
            Fuzz::Require(ReadFileText(aside) == bytes, "the unreadable store is not kept whole");
        else
            Fuzz::Require(ReadFileText(store.File()) == bytes, "a readable store was rewritten on opening");
        store.SetString("fuzz.text", bytes);
        store.SetLong("fuzz.number", static_cast<int64_t>(size));
        Fuzz::Require(store.Save(), "the store cannot be saved");
    }
    const bool asideBefore = fs::exists(folder / "preferences.json.unreadable-1");
    Preferences again(folder);
    // A store this writer wrote is always read back whole: nothing more is set aside.
    Fuzz::Require(fs::exists(folder / "preferences.json.unreadable-1") == asideBefore &&
                      !fs::exists(folder / "preferences.json.unreadable-2"),
                  "a store the game saved cannot be read back");
    if (Fuzz::ValidUtf8(bytes)) Fuzz::Require(again.GetString("fuzz.text") == bytes, "a saved text does not read back");
    Fuzz::Require(again.GetLong("fuzz.number", -1) == static_cast<int64_t>(size), "a saved number does not read back");
    return 0;
}
