/*
 * Snaps box colliders to the grid in place, axis by axis. Each pass gathers the boxes afresh, and
 * neither pass reads what the other writes.
 */
#include "figures/CollidersRound.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<BoxCollider*> Boxes(SceneObject& object) {
    std::vector<BoxCollider*> boxes;
    object.GetComponentsInChildren(boxes, false);
    return boxes;
}

}  // namespace

void CollidersRound::RoundAll(SceneObject& object) {
    RoundSizes(object);
    RoundCenters(object);
}

double CollidersRound::RoundToStep(double x, double step) {
    return std::nearbyint(x / step) * step;
}

// A size of 0.6 becomes 0.57, and a second run keeps it, since 0.57 first rounds back to 0.6. A
// size of 0.04 rounds to 0 and would end at -0.03 without the clamp.
void CollidersRound::RoundSizes(SceneObject& object) {
    for (BoxCollider* box : Boxes(object))
        for (int axis = 0; axis < 3; ++axis)
            box->size[axis] =
                static_cast<float>(std::max(0.0, RoundToStep(box->size[axis], s_maxSizeStepOnUnits) - s_decSizeDelta));
}

void CollidersRound::RoundCenters(SceneObject& object) {
    for (BoxCollider* box : Boxes(object))
        for (int axis = 0; axis < 3; ++axis)
            box->center[axis] = static_cast<float>(RoundToStep(box->center[axis], s_maxCenterStepOnUnits));
}
