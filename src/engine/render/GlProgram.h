#pragma once
// Building a GL program from shader text, as the renderer, the interface and the phone's own screens do.

#include <span>
#include <string>

namespace GlProgram {

/// A linked program of a vertex and a fragment stage, each compiled from its parts joined in order; 0, with the
/// compiler's or the linker's log in `error` ("vertex: ...", "fragment: ..." or "link: ..."), when it does not
/// build. Needs a current GL context.
unsigned Build(std::span<const char* const> vertexParts, std::span<const char* const> fragmentParts,
               std::string& error);

}  // namespace GlProgram
