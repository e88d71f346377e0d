#pragma once
// Small helpers the menu pages share: mode names in resource paths, and finding a component by an interface.

#include "core/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace MenuHelpers {

/// The enumeration name of a mode ("Single", "Random", ...).
std::string ModeName(MainManagerTypes::GameMode mode);
/// `path` with "{0}" replaced by the mode's name.
std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode);

/// The first component of the object that derives from I, or none.
template <typename I>
I* FindInterface(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<I*>(object.ComponentAt(i))) return found;
    return nullptr;
}

/// The first component of the object or its descendants (inactive ones too) that derives from I, or none.
template <typename I>
I* FindInterfaceInChildren(const SceneObject& object) {
    if (I* own = FindInterface<I>(object)) return own;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (I* found = FindInterfaceInChildren<I>(*object.Child(i))) return found;
    return nullptr;
}

}  // namespace MenuHelpers

/// Keeps a full-screen page of a menu no wider than the designed portrait aspect, centred, so that on a wide
/// window the page stays over the narrowed 3D view.
class MaxAspectPage : public Component {
public:
    static void Describe(Type<MaxAspectPage>& type);
    void OnUpdate() override;

private:
    float m_maxAspect = 0.625f;  // width over height
};
