#pragma once
// Fades and gates a whole branch of the interface.

#include "engine/scene/Component.h"

/// Multiplies the alpha of everything under it, and can make its branch non-interactable or let the pointer
/// through it to whatever lies below.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    /// False: graphics under it are not hit by the pointer, which passes to what lies below.
    bool blocksPointer = true;
    /// True: groups above this one do not count.
    bool ignoreParentGroups = false;

    /// The combined effect of the enabled groups on an object and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    };
    static State Of(const SceneObject& object);
    /// Applies the groups on one object to the state of its parent.
    static State Apply(const SceneObject& object, State parent);
};
