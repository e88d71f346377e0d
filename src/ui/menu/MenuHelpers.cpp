/*
 * Turns game modes into names, resource paths and ordered lists for the menu, and limits the width
 * of a page. The path helpers all go through ModeName, and both mode lists come from one scan that
 * differs only in its test. The page component works out its width again on each update, so it
 * follows a resized parent.
 */
#include "ui/menu/MenuHelpers.h"

#include "core/helpers/GameModeExt.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

namespace MenuHelpers {

std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    // A value without a registered name gives its number as text, so a path is still formed.
    return std::to_string(static_cast<int>(mode));
}

std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode) {
    std::string result = path;
    const std::string name = ModeName(mode);
    // The search goes on behind the inserted name, so replaced text is not scanned again.
    for (size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at + name.size()))
        result.replace(at, 3, name);
    return result;
}

namespace {
std::vector<MainManagerTypes::GameMode> ModesWhere(bool (*offered)(MainManagerTypes::GameMode)) {
    std::vector<MainManagerTypes::GameMode> modes;
    for (int m = 0; m < static_cast<int>(MainManagerTypes::GameMode::Number); ++m)
        if (offered(static_cast<MainManagerTypes::GameMode>(m)))
            modes.push_back(static_cast<MainManagerTypes::GameMode>(m));
    return modes;
}
}  // namespace

std::vector<MainManagerTypes::GameMode> PageModes() {
    return ModesWhere(&GameModeExt::IsImplemented);
}

// Contains all of PageModes, but positions can differ: if mode 1 is only announced, mode 2 is
// further along here than there.
std::vector<MainManagerTypes::GameMode> ToggleModes() {
    return ModesWhere([](MainManagerTypes::GameMode mode) {
        return GameModeExt::IsImplemented(mode) || GameModeExt::IsComingSoon(mode);
    });
}

std::vector<std::string> FormatModePaths(const std::string& path,
                                         const std::vector<MainManagerTypes::GameMode>& modes) {
    std::vector<std::string> paths;
    for (MainManagerTypes::GameMode mode : modes) paths.push_back(FormatModePath(path, mode));
    return paths;
}

}  // namespace MenuHelpers

void MaxAspectPage::Describe(Type<MaxAspectPage>& type) {
    type.Base<Component>().Field("m_maxAspect", &MaxAspectPage::m_maxAspect);
}

void MaxAspectPage::OnUpdate() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect& parent = rect->ParentRect();
    // A parent of 1000 by 800 at 0.625 allows a width of 500, so the excess is 500 and sizeDelta.x
    // becomes -500 against the stretched anchors.
    float excess = parent.width - parent.height * m_maxAspect;
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    rect->sizeDelta.x = excess > 0 ? -excess : 0;
}
