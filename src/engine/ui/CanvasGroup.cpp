/*
 * Folds the canvas groups on an object and its ancestors into one State: alphas multiply, and a
 * single false flag switches the branch off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Type.h"

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::State CanvasGroup::Apply(const SceneObject& object, State parent) {
    State state = parent;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* group = dynamic_cast<CanvasGroup*>(object.ComponentAt(i));
        if (!group || !group->Alive() || !group->Enabled()) continue;
        // Drops what came from above and also from groups earlier on this same object.
        if (group->ignoreParentGroups) state = State{};
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksPointer = state.blocksPointer && group->blocksPointer;
    }
    return state;
}

CanvasGroup::State CanvasGroup::Of(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    State state;
    // Runs from the root down to the object, because a group that ignores its parents may discard
    // only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(**it, state);
    return state;
}
