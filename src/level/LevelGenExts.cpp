/*
 * Puts track pieces into their slots by setting the parent first and then the local pose, which is
 * relative to that parent.
 */
#include "level/LevelGenExts.h"

#include "engine/scene/SceneObject.h"

namespace LevelGenExts {

void SetInTag(SceneObject& object, SceneObject& slot, const SceneObject* templatePose) {
    if (object.Parent() != &slot) object.SetParent(&slot, false);
    if (templatePose) {
        // Passing the object as its own template keeps its local pose under the new slot.
        SetFromTemplate(object, *templatePose);
    } else {
        SetLocalZeros(object);
    }
}

void SetLocalZeros(SceneObject& object) {
    // The quaternion's w comes first, so these values mean no rotation.
    object.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
}

void SetFromTemplate(SceneObject& object, const SceneObject& templatePose) {
    // Copied first: the template may be the object itself.
    Vec3 position = templatePose.LocalPosition();
    Quat rotation = templatePose.LocalRotation();
    Vec3 scale = templatePose.LocalScale();
    object.SetLocalPose(position, rotation);
    object.SetLocalScale(scale);
}

}  // namespace LevelGenExts
