#pragma once
// The engine of the tools and the tests: the game's content and types, no window and no sound card.

#include "engine/Engine.h"

#include <filesystem>
#include <memory>

namespace Game {

/// Options for an engine over `assets` (and the build's `baked` content, which may be empty) with no sound
/// device: an offscreen GL display of `size` × `size` pixels without multisampling, or no GL at all when `size`
/// is 0.
EngineOptions HeadlessOptions(std::filesystem::path assets, std::filesystem::path baked = {}, int size = 64);

/// An engine made with `options`, with the game's types registered.
std::unique_ptr<Engine> MakeHeadlessEngine(const EngineOptions& options);

}  // namespace Game
