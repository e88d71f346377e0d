/*
 * Turns a platform by drags and settles it on a snapped orientation after release. The touch
 * callbacks record the drag as a total in m_targetRotation; Tick then has VelocityStep apply what
 * m_prevRot does not yet hold, and stops there while a press lasts. Without a press it works out
 * m_targetAutoRotation once and interpolates towards it, and arrival clears the drag state and
 * frees blocked input or a waiting press.
 */
#include "player/rotation/InnertiaRotator.h"

#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

/// The angle in degrees between two orientations, without a dead zone near zero.
float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same orientation, hence the absolute value; the cap at
    // 1 keeps rounding from pushing acos into NaN. A dot of 0.7071 gives 90 degrees.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * std::acos(std::min(d, 1.0f)) * Math::Rad2Deg;
}

bool SameRotation(const Quat& a, const Quat& b) {
    return a == b || a == -b;
}

bool IsZero(const Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

/// Rounds to a whole number, exact halves to the even one. Euler angles read back from a rotation carry a little
/// float noise, so a quotient within a ten-thousandth of a half counts as the half.
float RoundHalfToEven(float quotient) {
    // 1.49998 becomes 1.5 here and then 2; 0.50003 becomes 0.5 and then 0.
    float tidy = std::nearbyint(quotient * 1e4f) / 1e4f;
    return std::nearbyint(tidy);
}

}  // namespace

void InnertiaRotator::Describe(Type<InnertiaRotator>& type) {
    type.Field("m_rotateSpeed", &InnertiaRotator::m_rotateSpeed)
        .Field("m_slideRotateSpeed", &InnertiaRotator::m_slideRotateSpeed)
        .Field("m_angleForFullingEulers", &InnertiaRotator::m_angleForFullingEulers)
        .Field("m_maxRotateSpeed", &InnertiaRotator::m_maxRotateSpeed)
        .Field("m_decelerationRate", &InnertiaRotator::m_decelerationRate)
        .Field("m_detectionRotationOnScreen", &InnertiaRotator::m_detectionRotationOnScreen)
        .Field("m_minMagnetAngle", &InnertiaRotator::m_minMagnetAngle)
        .Field("m_supportBothDirs", &InnertiaRotator::m_supportBothDirs)
        .Field("m_angleClockwiseOnSwitch", &InnertiaRotator::m_angleClockwiseOnSwitch);
}

InnertiaRotator::InnertiaRotator(const InnertiaRotator& source)
    : m_rotateSpeed(source.m_rotateSpeed),
      m_slideRotateSpeed(source.m_slideRotateSpeed),
      m_angleForFullingEulers(source.m_angleForFullingEulers),
      m_maxRotateSpeed(source.m_maxRotateSpeed),
      m_decelerationRate(source.m_decelerationRate),
      m_detectionRotationOnScreen(source.m_detectionRotationOnScreen),
      m_minMagnetAngle(source.m_minMagnetAngle),
      m_supportBothDirs(source.m_supportBothDirs) {}

void InnertiaRotator::OnTouchEnter() {
    if (m_needBlockInputToEndOfRotation) return;
    m_calculatedTargetRotation = false;
    m_velocity = Vec3(0);
    m_targetRotation = Vec3(0);
    m_prevRot = Vec3(0);
    m_isPress = true;
    m_directionDetected = false;
}

void InnertiaRotator::OnTouchMove(const AnyTouchRecognizer& recognizer) {
    if (!m_isPress && !m_setIsPressAfterRotatedOnce) return;
    Vec2 d = recognizer.Displacement();
    float width = static_cast<float>(std::max(1, Screen::Width()));
    float height = static_cast<float>(std::max(1, Screen::Height()));
    Vec2 drag;
    bool axisFixed = m_directionDetected;
    if (m_supportBothDirs) {
        axisFixed = true;
        drag = Vec2(d.x / width, d.y / height);
    } else {
        // Until the drag is long enough, the axis is chosen anew at each move, ties going to
        // vertical. On a screen 1000 wide, (130, 50) picks x and gives 0.13, above the default
        // 0.12, so x stays fixed.
        if (!m_directionDetected) m_priorDirectionIsX = std::fabs(d.x) > std::fabs(d.y);
        drag = m_priorDirectionIsX ? Vec2(d.x / width, 0) : Vec2(0, d.y / height);
    }
    m_targetRotation = Vec3(0, drag.x, drag.y);
    if (!axisFixed && glm::length(m_targetRotation) > m_detectionRotationOnScreen) m_directionDetected = true;
    m_targetRotation *= m_slideRotateSpeed;
    if (m_setIsPressAfterRotatedOnce)
        m_targetAutoRotation = Math::Euler(CalcMagnetTargetRotation(m_targetRotation, 0.05f));
}

// Keeps m_targetRotation and the velocity: the next Tick needs the drag's direction for the snap
// and the speed for the slide.
void InnertiaRotator::OnTouchExit() {
    m_isPress = false;
    m_directionDetected = false;
}

// Unlike a release, this zeroes the drag, so the next snap starts from the platform's rotation
// without any lean.
void InnertiaRotator::ResetPress() {
    m_calculatedTargetRotation = false;
    m_velocity = Vec3(0);
    m_isPress = false;
    m_targetRotation = Vec3(0);
    m_prevRot = Vec3(0);
    m_directionDetected = false;
}

void InnertiaRotator::BlockInputToEndOfRotation() {
    m_needStartCheckEndOfRotation = true;
    m_needBlockInputToEndOfRotation = true;
    m_isPress = false;
    m_directionDetected = false;
}

void InnertiaRotator::SetTargetRotation(const Vec3& degrees) {
    m_targetRotation = degrees;
    m_calculatedTargetRotation = false;
}

void InnertiaRotator::Tick(float deltaTime) {
    // The velocity divides by the frame time: a frame of no time (a paused clock) leaves everything as it is.
    if (!(deltaTime > 0)) return;
    SceneObject* platform = m_platform.Get();
    if (!platform) return;
    VelocityStep(deltaTime);
    if (m_isPress) return;
    // Once per release: the lean is added to the current rotation, so computing it again on the
    // way could pick a further target.
    if (!m_calculatedTargetRotation) {
        m_calculatedTargetRotation = true;
        m_targetAutoRotation = Math::Euler(CalcMagnetTargetRotation(m_targetRotation, m_minMagnetAngle));
    }
    Quat rotation = platform->Rotation();
    if (!SameRotation(rotation, m_targetAutoRotation)) {
        // Covers a share of what is left: at speed 1 and 0.02 seconds, 2 percent. Such steps keep
        // shrinking, so the code below lands exactly once within 0.2 degrees (for a snap step of
        // 90).
        rotation = Math::Slerp(rotation, m_targetAutoRotation, m_rotateSpeed * deltaTime);
        platform->SetRotation(rotation);
        float left = AngleBetween(rotation, m_targetAutoRotation);
        if (left < m_minMagnetAngle / 450) {
            platform->SetRotation(m_targetAutoRotation);
            ClearDragState();
        }
        if (m_needStartCheckEndOfRotation && left <= 1) {
            m_needStartCheckEndOfRotation = false;
            m_needBlockInputToEndOfRotation = false;
        }
        if (m_setIsPressAfterRotatedOnce && left <= 1) {
            platform->SetRotation(m_targetAutoRotation);
            m_isPress = true;
            m_setIsPressAfterRotatedOnce = false;
        }
    } else {
        ClearDragState();
        EndOfRotationReached();
    }
}

// Does the releases for a platform that already stands on its target, where Tick's near-target
// checks do not run and a block would otherwise stay.
void InnertiaRotator::EndOfRotationReached() {
    if (m_needStartCheckEndOfRotation) {
        m_needStartCheckEndOfRotation = false;
        m_needBlockInputToEndOfRotation = false;
    }
    if (m_setIsPressAfterRotatedOnce) {
        m_isPress = true;
        m_setIsPressAfterRotatedOnce = false;
    }
}

// Leaves m_calculatedTargetRotation set, so the zeroed drag does not lead to a new target.
void InnertiaRotator::ClearDragState() {
    m_inertia = false;
    m_velocity = Vec3(0);
    m_prevRot = Vec3(0);
    m_targetRotation = Vec3(0);
}

// Called from Tick after its checks, so the platform exists and dt is above zero.
void InnertiaRotator::VelocityStep(float dt) {
    if (m_isPress || !IsZero(m_velocity)) {
        m_inertia = true;
        if (!m_isPress) {
            // At 0.135 per second, half a second leaves about 37 percent; parts below 1 degree per
            // second are then cut to zero so the slide ends.
            m_velocity *= std::pow(m_decelerationRate, dt);
            for (int i = 0; i < 3; ++i)
                if (std::fabs(m_velocity[i]) < 1) m_velocity[i] = 0;
        }
    }
    Vec3 step = m_targetRotation - m_prevRot;
    for (int i = 0; i < 3; ++i) {
        // What exceeds the limit waits for later frames: a jump of 26 degrees at a limit of 15 is
        // taken as 15, then 11.
        float limit = std::fabs(m_maxRotateSpeed[i]);
        step[i] = std::clamp(step[i], -limit, limit);
    }
    if (m_inertia) {
        m_velocity = Math::Lerp(m_velocity, step / dt, dt * 10);
        if (IsZero(m_velocity)) m_inertia = false;
    }
    // Signed: a tuning that turns against the drag's screen axis turns its slide the same way.
    Vec3 slide{0};
    for (int i = 0; i < 3; ++i)
        if (m_slideRotateSpeed[i] != 0) slide[i] = m_velocity[i] / m_slideRotateSpeed[i];
    // All three must be non-zero, so clearing the drag state also stops the slide.
    if (!IsZero(slide) && !IsZero(m_targetRotation) && !IsZero(m_prevRot)) m_platform->Rotate(step + slide, true);
    m_prevRot += step;
}

// The lean tips close cases: at a yaw of 40 and a step of 90, a positive horizontal drag makes 55,
// which rounds to 90, while 40 alone rounds to 0. A zero drag has no direction and gives no lean.
Vec3 InnertiaRotator::CalcMagnetTargetRotation(const Vec3& targetRotation, float minMagnetAngle) const {
    float length = glm::length(targetRotation);
    Vec3 n = length > 0 ? targetRotation / length : Vec3(0);
    Quat lean = Math::Euler(n * m_angleForFullingEulers);
    Quat rotation = m_platform ? m_platform->Rotation() : Math::Identity();
    Vec3 euler = Math::ToEuler(lean * rotation);
    if (minMagnetAngle <= 0) return euler;
    for (int i = 0; i < 3; ++i) euler[i] = RoundHalfToEven(euler[i] / minMagnetAngle) * minMagnetAngle;
    return euler;
}

// The platform is stored first, so the target comes from the new platform's own rotation, before
// any extra turn; m_calculatedTargetRotation then keeps Tick from replacing it.
void InnertiaRotator::SwitchTransform(SceneObject* newPlatformTranform, bool withRotate, bool withForceRotate) {
    m_platform = newPlatformTranform;
    if (!withRotate || !newPlatformTranform) return;
    m_calculatedTargetRotation = true;
    m_targetAutoRotation = Math::Euler(CalcMagnetTargetRotation(m_targetRotation, m_minMagnetAngle));
    m_isPress = false;
    m_directionDetected = false;
    if (withForceRotate || QuarterTurnOnSwitch()) {
        if (m_minMagnetAngle > 0)
            m_angleClockwiseOnSwitch = std::trunc(m_angleClockwiseOnSwitch / m_minMagnetAngle) * m_minMagnetAngle;
        newPlatformTranform->Rotate(Vec3(0, m_angleClockwiseOnSwitch, 0), false);
    }
}

// One axis less than 45 degrees apart is enough; false needs all three at 45 or more.
bool InnertiaRotator::QuarterTurnOnSwitch() const {
    // Compared as Euler angles of the target, axis by axis, with the platform's angles in whole degrees.
    Vec3 platform = Math::ToEuler(m_platform->Rotation());
    Vec3 target = Math::ToEuler(m_targetAutoRotation);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Math::DeltaAngle(std::round(platform[i]), target[i])) < 45) return true;
    return false;
}
