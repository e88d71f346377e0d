#pragma once
// Joining paths by the platform's rules.

#include <initializer_list>
#include <string>

namespace PathExt {

/// Joins the parts left to right; a part that is an absolute path replaces what came before. Throws
/// std::invalid_argument without parts.
std::string Combine(std::initializer_list<std::string> args);

}  // namespace PathExt
