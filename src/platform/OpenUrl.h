#pragma once
// Opens a web address in the desktop's browser.

#include <string>

namespace Platform {

/// Hands an http(s) address to the desktop's opener as one argument, with no shell in between; anything else is
/// refused. False when nothing was started.
bool OpenUrl(const std::string& address);

}  // namespace Platform
