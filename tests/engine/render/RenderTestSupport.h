/*
 * Each test gets its own Engine, created in SetUp and destroyed in TearDown. DrawFrame yields an
 * image, Pixel picks a colour out of it, and Distance compares two such colours.
 */
#pragma once
// A headless engine with a small offscreen display, and pixel reading for renderer tests.

#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions options;
        options.display.width = 160;
        options.display.height = 120;
        options.display.visible = false;
        options.audio = false;
        engine = std::make_unique<Engine>(options);
    }
    void TearDown() override { engine.reset(); }

    /// Runs one frame and reads the back buffer.
    Image DrawFrame(double dt = 1.0 / 60) {
        engine->RunFrame(dt);
        return engine->renderer()->ReadDisplay();
    }
    static Color Pixel(const Image& image, int x, int y) {
        // Four bytes per pixel, rows packed without padding: at width 160, pixel (3, 2) starts at
        // byte (2 * 160 + 3) * 4 = 1292. The coordinates must lie inside the image.
        const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    static float Distance(const Color& a, const Color& b) {
        // The largest single channel gap, not a sum, so one tolerance bounds red, green and blue
        // alike; alpha is ignored.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    std::unique_ptr<Engine> engine;
};
