#pragma once
// Which GL context GPU objects belong to. Each new renderer starts a new generation, so that meshes and
// programs made for an earlier context (an earlier test's display) are made again instead of reused.

namespace GpuContext {
unsigned Generation();
/// Called when a renderer starts on a fresh context.
void BeginGeneration();
}  // namespace GpuContext
