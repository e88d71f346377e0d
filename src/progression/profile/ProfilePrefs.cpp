/*
 * Passes booleans through the integer preferences; the default becomes 1 or 0 too, so one
 * comparison decides both cases.
 */
#include "progression/profile/ProfilePrefs.h"

#include "engine/system/Preferences.h"

namespace ProfilePrefs::PrefsExt {

bool GetBool(std::string_view key, bool defaultValue) {
    return Preferences::Get().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Preferences::Get().SetInt(key, value ? 1 : 0);
}

}  // namespace ProfilePrefs::PrefsExt
