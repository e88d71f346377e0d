#pragma once
// Small helpers the menu pages share: mode names in resource paths.

#include "core/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace MenuHelpers {

/// The enumeration name of a mode ("Single", "Random", ...).
std::string ModeName(MainManagerTypes::GameMode mode);
/// `path` with "{0}" replaced by the mode's name.
std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode);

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
