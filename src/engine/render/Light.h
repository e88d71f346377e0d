#pragma once
// A light of the scene: one directional light (the brightest) and up to four point lights shade each frame.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

enum class LightType { Directional, Point };

/// A light source; directional lights shine along their object's +z.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    /// Reach of a point light in world units.
    float range = 10;

    /// Live lights.
    static const std::vector<Light*>& All();

protected:
    void OnLiveChanged(bool live) override;

private:
    int m_slot = -1;
};
