#pragma once
// Building small interfaces in code for the interface tests.

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace uitest {

inline SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    return o;
}

/// An object with a rectangle under `parent`: anchors, size and position in canvas units.
inline RectTransform* MakeRect(SceneObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                               Vec2 sizeDelta = Vec2(0), Vec2 position = Vec2(0), Vec2 pivot = Vec2(0.5f)) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = sizeDelta;
    rect->anchoredPosition = position;
    rect->pivot = pivot;
    return rect;
}

/// A solid image of a size, centred at `position` from the parent's centre.
inline UiImage* MakeImage(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position = Vec2(0),
                          Color color = {1, 1, 1, 1}) {
    RectTransform* rect = MakeRect(parent, name, Vec2(0.5f), Vec2(0.5f), size, position);
    auto* image = rect->Owner().AddComponent<UiImage>();
    image->color = color;
    return image;
}

/// Fingers in screen pixels; each call runs the frames a real finger would take.
inline void Tap(Engine& engine, Vec2 at, int id = 0) {
    Input::InjectPointerDown(at, id);
    engine.RunFrame(0.02, false);
    Input::InjectPointerUp(at, id);
    engine.RunFrame(0.02, false);
    engine.RunFrame(0.02, false);
}

inline void Drag(Engine& engine, Vec2 from, Vec2 to, int steps = 5, int id = 0) {
    Input::InjectPointerDown(from, id);
    engine.RunFrame(0.02, false);
    for (int i = 1; i <= steps; ++i) {
        Input::InjectPointerMove(Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
        engine.RunFrame(0.02, false);
    }
    Input::InjectPointerUp(to, id);
    engine.RunFrame(0.02, false);
    engine.RunFrame(0.02, false);
}

}  // namespace uitest
