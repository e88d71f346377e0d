#pragma once
// Setting a scene object's own active flag only when that changes it.

#include "engine/scene/SceneObject.h"

namespace SceneObjectExtension {

/// Sets the object's own active flag when it differs from `active`; whether its parents are active does not count.
inline void TrySetActive(SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace SceneObjectExtension
