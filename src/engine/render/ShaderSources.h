#pragma once
// The text of the built-in shaders and the prelude every shader is compiled with.

#include <string_view>

namespace ShaderSources {
extern const char* const Prelude;
/// The source of a built-in shader, or null.
const char* Builtin(std::string_view name);
}  // namespace ShaderSources
