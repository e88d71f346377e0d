#pragma once
// Camera tilt: the camera leans a little as the player tilts the device.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Eases its camera towards its start rotation turned by the device's tilt relative to a reference tilt, each
/// axis limited. With the accelerometer switched off in the settings it uses a fixed reading.
class CameraController : public Component {
public:
    static void Describe(Type<CameraController>& type);

    /// The accelerometer's reading (units of gravity) when the player uses it, else the default reading.
    Vec3 GetAcceleration() const;
    const Vec3& DefaultAcceleration() const { return m_defaultAcceleration; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// The rotation the camera eases towards for a reading.
    Quat TargetRotation(const Vec3& reading);

    Vec3 m_deviceAccelerationSpeed{1, 1, 1};
    /// Degrees per axis.
    Vec3 m_maxAngleCamera{40, 40, 40};
    /// Easing rate per second.
    float m_cameraAccelerationSpeed = 1.3f;
    /// The reference tilt, Euler degrees; (0, 0, 0) stands for (0, 0, 1).
    Vec3 m_startAcceleration{0, 0, 35};
    Vec3 m_defaultAcceleration{0, 0, 0};
    Quat m_startRotation{1, 0, 0, 0};
};
