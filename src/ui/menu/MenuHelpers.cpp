#include "ui/menu/MenuHelpers.h"

#include "engine/scene/FieldTraits.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

namespace MenuHelpers {

std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode) {
    std::string result = path;
    const std::string name = ModeName(mode);
    for (size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at + name.size()))
        result.replace(at, 3, name);
    return result;
}

}  // namespace MenuHelpers

void MaxAspectPage::Describe(Type<MaxAspectPage>& type) {
    type.Base<Component>().Field("m_maxAspect", &MaxAspectPage::m_maxAspect);
}

void MaxAspectPage::OnUpdate() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect& parent = rect->ParentRect();
    float excess = parent.width - parent.height * m_maxAspect;
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    rect->sizeDelta.x = excess > 0 ? -excess : 0;
}
