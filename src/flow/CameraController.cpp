/*
 * Moves the camera each frame part of the way towards a target rotation built from the current
 * tilt reading. The target always starts from the rotation saved at creation, not from the present
 * one, so tilts do not add up over time.
 */
#include "flow/CameraController.h"

#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "platform/Device.h"
#include "progression/profile/Profile.h"

#include <glm/gtc/quaternion.hpp>

void CameraController::Describe(Type<CameraController>& type) {
    type.Base<Component>()
        .Field("m_deviceAccelerationSpeed", &CameraController::m_deviceAccelerationSpeed)
        .Field("m_maxAngleCamera", &CameraController::m_maxAngleCamera)
        .Field("m_cameraAccelerationSpeed", &CameraController::m_cameraAccelerationSpeed)
        .Field("m_startAcceleration", &CameraController::m_startAcceleration)
        .Field("m_defaultAcceleration", &CameraController::m_defaultAcceleration);
}

Vec3 CameraController::GetAcceleration() const {
    // Without a profile the default reading is used, just as when the setting is off.
    Profile* profile = Profile::TryInstance();
    if (profile && profile->Settings().IsAccelerometerUse()) return Platform::Device().acceleration;
    return m_defaultAcceleration;
}

void CameraController::OnCreate() {
    m_startRotation = transform().Rotation();
}

Quat CameraController::TargetRotation(const Vec3& reading) {
    Vec3 a = reading * m_deviceAccelerationSpeed;
    if (m_startAcceleration == Vec3(0)) m_startAcceleration = Vec3(0, 0, 1);
    Quat tilt = Math::Euler(a.y, -a.x, 0);
    Quat reference = Math::Euler(m_startAcceleration);
    Vec3 relative = Math::ToEuler(tilt * glm::inverse(reference));
    for (int axis = 0; axis < 3; ++axis) {
        // Angles above 180 are read as negative so that the limit works both ways. With a limit of
        // 40, 350 becomes -10 and returns as 350, while 300 becomes -60, is held at -40 and
        // returns as 320.
        float d = relative[axis] > 180 ? relative[axis] - 360 : relative[axis];
        d = std::clamp(d, -m_maxAngleCamera[axis], m_maxAngleCamera[axis]);
        relative[axis] = d < 0 ? d + 360 : d;
    }
    return m_startRotation * Math::Euler(relative);
}

void CameraController::OnUpdate() {
    Quat target = TargetRotation(GetAcceleration());
    Quat current = transform().Rotation();
    // The shorter way round: q and -q are the same rotation.
    if (glm::dot(current, target) < 0) target = -target;
    // The clamp keeps a long frame from overshooting: one second at a rate of 1.3 counts as 1.
    float t = Math::Clamp01(Time::Delta() * m_cameraAccelerationSpeed);
    // Blending component by component shortens the quaternion, so it is normalized before use.
    transform().SetRotation(glm::normalize(current + (target - current) * t));
}
