#pragma once
// The frame's pointer and key input: fingers with their phases, the Back key, and injection for the test driver.
// Positions are pixels with the origin at the bottom-left corner of the drawable and y up, like the interface's
// screen space.

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/World.h"

#include <vector>

class Input {
public:
    /// The fingers of this frame, in the order they went down. A finger that ended stays for one frame as Ended.
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    /// The finger with this id, or none.
    static const Touch* FindTouch(int id);
    /// True in the frame in which Escape (or a phone's Back) was pressed.
    static bool BackPressed();
    /// True in the frame in which the key went down, and while it is held.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    /// True in a frame in which any key went down.
    static bool AnyKeyDown();

    // Synthetic input, applied in order at the next input step. A finger that goes down and up within one frame
    // still shows Began in one frame and Ended in the next.
    static void InjectPointerDown(const Vec2& pixels, int id = 0);
    static void InjectPointerMove(const Vec2& pixels, int id = 0);
    static void InjectPointerUp(const Vec2& pixels, int id = 0);
    static void InjectBack();
    /// A key goes down (or up) at the next input step.
    static void InjectKey(Key key, bool down);

    /// The interface took the finger (the event system calls this when it goes down over a graphic).
    static void MarkOverUi(int id);
    /// Forgets all fingers, pending events and the Back key.
    static void Reset();
};

/// The engine part that turns window events (or injected ones) into the frame's input, first in every frame.
/// With a window it also handles closing (quit), resizing, focus and minimising.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    void OnInput() override;

private:
    void PumpWindowEvents();
    bool m_focused = true;
};
