#pragma once
// One finger on the screen as the frame sees it. The mouse is finger 0.

#include "engine/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// 0 is the mouse (or the test driver's pointer); real fingers count from 1.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels, origin at the bottom-left corner of the drawable, y up.
    Vec2 position{0};
    /// Movement since the previous frame, pixels.
    Vec2 delta{0};
    /// Where the finger went down, pixels.
    Vec2 startPosition{0};
    /// Real seconds since start-up when the finger went down.
    double startTime = 0;
    /// The interface took this finger when it went down: gesture recognisers leave it alone.
    bool overUi = false;
};
