#pragma once
// The engine the picture commands draw with: a hidden display of the picture's size, no sound.

#include "engine/Engine.h"

#include <filesystem>

inline EngineOptions PictureEngineOptions(int width, int height, const std::filesystem::path& assets,
                                          const std::filesystem::path& baked) {
    EngineOptions options;
    options.display.width = width;
    options.display.height = height;
    options.display.visible = false;
    options.audio = false;
    options.assets = assets;
    options.baked = baked;
    return options;
}
