#pragma once
// The look of a scene: ambient light, fog and the gradient sky behind everything.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

/// Plain values, so that code can read and blend them.
struct Environment {
    static void Describe(Type<Environment>& type);
    Color ambient{0.55f, 0.58f, 0.65f, 1};
    FogMode fogMode = FogMode::Off;
    Color fogColor{0.8f, 0.85f, 0.92f, 1};
    /// Linear fog: starts at and is complete at these distances from the camera, in world units.
    float fogStart = 10;
    float fogEnd = 100;
    /// Exponential fog: per world unit.
    float fogDensity = 0.02f;
    Color skyTop{0.45f, 0.62f, 0.9f, 1};
    Color skyHorizon{0.85f, 0.9f, 0.96f, 1};
    Color skyBottom{0.75f, 0.8f, 0.88f, 1};
};

/// Holds a scene's environment; the newest live one is the one in force.
class RenderSettings : public Component {
public:
    static void Describe(Type<RenderSettings>& type);
    ~RenderSettings() override;

    Environment environment;

    /// The environment in force: the newest live RenderSettings', else a program-wide default.
    static Environment& Current();

protected:
    void OnLiveChanged(bool live) override;
};
