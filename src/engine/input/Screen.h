#pragma once
// The screen's size in pixels, its density and its safe area. Without a display the size is a setting, so that
// headless runs can lay out for any device.

#include "engine/math/Math.h"

class Screen {
public:
    /// Size of the drawable in pixels.
    static int Width();
    static int Height();
    /// Dots per inch: what the display reports, or 96 without one.
    static float Dpi();
    static float PixelsPerCm();
    /// The part of the screen that no notch or rounded corner covers, pixels, origin bottom-left. The full screen on
    /// the desktop.
    static Rect SafeArea();

    /// Size used when there is no display (540x960 by default).
    static void SetHeadlessSize(int width, int height);
    /// Replaces the reported density; 0 asks the display again.
    static void SetDpi(float dpi);
    /// Replaces the safe area (a simulated notch); an empty rectangle restores the full screen.
    static void SetSafeArea(const Rect& area);
    /// Back to the defaults (the input system does this when the engine starts).
    static void Reset();
};
