#pragma once
// Draws a camera's view with another shader while it is enabled.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

class Shader;

/// Gives the camera on its object a replacement shader: with an empty tag every object is drawn with it, otherwise
/// only objects whose shader has the same value of that tag.
class CameraDrawReplacer : public Component {
public:
    static void Describe(Type<CameraDrawReplacer>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// A shader by name, as content names it.
    std::string m_shader;
    std::string m_tag;
};
