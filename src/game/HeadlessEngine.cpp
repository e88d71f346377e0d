/*
 * Prepares silent, windowless engines in two steps, so that a caller can adjust the options before
 * the engine is made.
 */
#include "game/HeadlessEngine.h"

#include "game/Game.h"

namespace Game {

EngineOptions HeadlessOptions(std::filesystem::path assets, std::filesystem::path baked, int size) {
    EngineOptions options;
    // A negative size also turns graphics off, though it is still copied into the display options.
    options.graphics = size > 0;
    options.display = {.width = size, .height = size, .samples = 0, .visible = false};
    options.audio = false;
    options.assets = std::move(assets);
    options.baked = std::move(baked);
    return options;
}

std::unique_ptr<Engine> MakeHeadlessEngine(const EngineOptions& options) {
    auto engine = std::make_unique<Engine>(options);
    RegisterTypes();
    return engine;
}

}  // namespace Game
