#pragma once
// One-time flags in the preference store, kept as the integers 1 and 0.

#include <string_view>

namespace ProfilePrefs::PrefsExt {

/// True only when the key holds the integer 1; a missing key gives `defaultValue`.
bool GetBool(std::string_view key, bool defaultValue);
/// Stores 1 or 0; the store is flushed at the next save point.
void SetBool(std::string_view key, bool value);

}  // namespace ProfilePrefs::PrefsExt
