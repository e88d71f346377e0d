#pragma once
// Camera values that ease along an authored curve of the global time scale (speed-up, pause, slow-down).

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Camera;
template <typename T>
class Type;

namespace Effects::Camera {

/// Each frame eases the time scale it applied last towards the present one and applies the curve's value there.
/// The easing runs on scaled time, so the value stands still while the game's time is stopped.
class ChangerByTimeScale : public Component {
public:
    static void Describe(Type<ChangerByTimeScale>& type);
    /// Closeness at which easing ends and snaps to the time scale.
    static constexpr float Tolerance = 0.01f;

    void OnUpdate() override;

protected:
    virtual void ApplyNewValue(float value) = 0;

    Curve m_byScaleChangeParams;
    /// Easing rate per second; 0 or less follows the time scale at once.
    float m_maxApplySpeed = 3;
    /// Starts below any time scale, so the first frames ease in from the curve's value at -1.
    float m_lastApplyedScale = -1;
};

/// Sets the field of view (degrees) of the camera on its object.
class FovChangerByTimeScale : public ChangerByTimeScale {
public:
    static void Describe(Type<FovChangerByTimeScale>& type);

protected:
    void ApplyNewValue(float value) override;

private:
    Ref<::Camera> m_camera;
};

/// Sets the local depth (z) of its object, keeping x and y.
class PosZChangerByTimeScale : public ChangerByTimeScale {
public:
    static void Describe(Type<PosZChangerByTimeScale>& type);

protected:
    void ApplyNewValue(float value) override;
};

}  // namespace Effects::Camera
