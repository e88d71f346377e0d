#pragma once
// The language the player's system is set to.

#include <string>

namespace Platform {

/// The locale that names the system's language for messages, such as "de_DE.UTF-8": the first of LANGUAGE's list,
/// LC_ALL, LC_MESSAGES and LANG that is set; empty when none is.
std::string SystemLocale();

}  // namespace Platform
