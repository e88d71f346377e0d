#pragma once
// Small helpers the menu pages share: mode names in resource paths.

#include "core/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace MenuHelpers {

/// The enumeration name of a mode ("Single", "Random", ...).
std::string ModeName(MainManagerTypes::GameMode mode);
/// `path` with "{0}" replaced by the mode's name.
std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode);
/// The modes the figure carousel has a page for: the implemented ones, in order.
std::vector<MainManagerTypes::GameMode> PageModes();
/// The modes the mode picker has a toggle for: those with a page and those only announced, in order.
std::vector<MainManagerTypes::GameMode> ToggleModes();
/// `path` filled in with each of the modes' names.
std::vector<std::string> FormatModePaths(const std::string& path, const std::vector<MainManagerTypes::GameMode>& modes);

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
