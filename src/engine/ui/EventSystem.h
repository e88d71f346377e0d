#pragma once
// Hands the frame's fingers to the interface.

#include "engine/math/Math.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

class Graphic;
class SceneObject;

/// The topmost raycast-target graphic under a finger that goes down takes that finger: pointer down, up and click
/// go to the nearest handler at or above it, and past the drag threshold the nearest drag handler takes over
/// (with no click). Canvas groups that do not block let the finger through; non-interactable ones are left to the
/// handlers to respect. A finger that hits nothing belongs to the game and its gesture recognisers.
class EventSystem {
public:
    /// Pixels a finger must travel from where it went down before a press becomes a drag.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// One frame: delivers every finger's events (the interface's input system calls this after laying out).
    static void Process();
    /// The topmost graphic that takes the pointer at a screen point, or none.
    static Graphic* Raycast(const Vec2& pixels);
    /// Whether the interface took this finger when it went down.
    static bool IsPointerOverUi(int pointerId);
    /// The interface's current selection: the object of the button or toggle a finger last went down on, or none.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    /// A button or toggle that a tap at its centre would reach now.
    struct Tappable {
        std::string name;
        std::string path;
        Vec2 center;  // pixels
        Rect rect;    // pixels
    };
    /// Every interactable, visible selectable whose centre is not covered by another graphic, in draw order.
    static std::vector<Tappable> Tappables();
    /// Forgets every press and drag.
    static void Reset();
};

/// The engine part that lays out the canvases and delivers the fingers to them, before the gestures see them.
class UiInputSystem : public EngineSystem {
public:
    UiInputSystem();
    void OnInput() override;
};
