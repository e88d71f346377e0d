#pragma once
// Placement of track pieces in their slots.

class SceneObject;

namespace LevelGenExts {

/// Parents `object` to `slot` (dropping its world pose), then copies `templatePose`'s local pose, or zeroes it.
void SetInTag(SceneObject& object, SceneObject& slot, const SceneObject* templatePose);
/// Local position zero, rotation identity, scale one.
void SetLocalZeros(SceneObject& object);
/// Copies the local position, rotation and scale of `templatePose`.
void SetFromTemplate(SceneObject& object, const SceneObject& templatePose);

}  // namespace LevelGenExts
