#pragma once
// The touch rotator: turns one object by forwarded drags, carries it on a little, and snaps it to quarter turns.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

template <typename T>
class Type;
class AnyTouchRecognizer;

/// Turns its platform about the world axes by the drags its owner forwards, with inertia, and on release turns it
/// onto the quarter-turn orientation nearest to its current one leaned towards the last drag. A plain object: the
/// owner forwards the touch callbacks and calls `Tick` once per frame.
class InnertiaRotator {
public:
    /// The configuration fields, authored on the owner's configured instance.
    static void Describe(Type<InnertiaRotator>& type);

    InnertiaRotator() = default;
    /// Takes the configuration of `copySerializeFieldsFrom` except the switch turn; the state starts afresh.
    InnertiaRotator(const InnertiaRotator& copySerializeFieldsFrom);
    InnertiaRotator& operator=(const InnertiaRotator&) = delete;

    // Touch callbacks, forwarded by the owner.
    void OnTouchEnter();
    void OnTouchMove(const AnyTouchRecognizer& recognizer);
    void OnTouchExit();
    /// Drops a press and all drag state at once.
    void ResetPress();

    /// The frame step, `deltaTime` in seconds; a frame of no time changes nothing.
    void Tick(float deltaTime);

    /// Takes a new platform; with `withRotate` it gets the target of the old one and may get a quarter turn about
    /// its own up axis (always with `withForceRotate`), which the following frames turn back.
    void SwitchTransform(SceneObject* newPlatformTranform, bool withRotate, bool withForceRotate);
    /// Ignores new presses until the platform has reached its target.
    void BlockInputToEndOfRotation();
    /// The snapped target, as Euler angles in degrees, for a drag target in degrees: the platform's rotation leaned
    /// `m_angleForFullingEulers` towards the drag, each angle rounded to a multiple of `minMagnetAngle` (exact
    /// halves to the even multiple).
    Vec3 CalcMagnetTargetRotation(const Vec3& targetRotation, float minMagnetAngle) const;

    SceneObject* PlatformTransform() const { return m_platform.Get(); }
    void SetPlatformTransform(SceneObject* platform) { m_platform = platform; }
    bool IsPress() const { return m_isPress; }
    void SetIsPress(bool isPress) { m_isPress = isPress; }
    /// The press resumes once the platform has reached its target.
    bool SetIsPressAfterRotatedOnce() const { return m_setIsPressAfterRotatedOnce; }
    void SetIsPressAfterRotatedOnce(bool value) { m_setIsPressAfterRotatedOnce = value; }
    /// The drag target in degrees: (0, horizontal part, vertical part).
    const Vec3& TargetRotation() const { return m_targetRotation; }
    /// Setting the drag target asks for a new release target.
    void SetTargetRotation(const Vec3& degrees);
    const Quat& TargetAutoRotation() const { return m_targetAutoRotation; }
    void SetTargetAutoRotation(const Quat& rotation) { m_targetAutoRotation = rotation; }
    bool CalculatedTargetRotation() const { return m_calculatedTargetRotation; }
    float MinMagnetAngle() const { return m_minMagnetAngle; }
    float RotateSpeed() const { return m_rotateSpeed; }
    /// Presses are ignored until the platform reaches its target.
    bool IsInputBlocked() const { return m_needBlockInputToEndOfRotation; }

private:
    void VelocityStep(float dt);
    void ClearDragState();
    void EndOfRotationReached();
    bool QuarterTurnOnSwitch() const;

    Ref<SceneObject> m_platform;
    bool m_isPress = false;
    bool m_setIsPressAfterRotatedOnce = false;

    // Configuration.
    float m_rotateSpeed = 1;  // release interpolation rate, per second
    /// Degrees per whole screen of drag: y for a horizontal drag (per width), z for a vertical one (per height). The
    /// sign chooses which way a drag turns; the slide uses the size only.
    Vec3 m_slideRotateSpeed{250, 200, 400};
    float m_angleForFullingEulers = 15;         // degrees of lean towards the last drag
    Vec3 m_maxRotateSpeed{15, 15, 15};          // degrees per frame, per axis
    float m_decelerationRate = 0.135f;          // velocity kept per second after release
    float m_detectionRotationOnScreen = 0.12f;  // screen sizes of drag that fix its axis
    float m_minMagnetAngle = 90;                // snap step, degrees
    bool m_supportBothDirs = false;
    float m_angleClockwiseOnSwitch = 90;  // degrees about the platform's up axis at a switch

    // State.
    bool m_inertia = false;
    Vec3 m_velocity{0};  // degrees per second
    Vec3 m_prevRot{0};   // degrees of the drag target already applied
    Vec3 m_targetRotation{0};
    Quat m_targetAutoRotation{1, 0, 0, 0};
    bool m_calculatedTargetRotation = false;
    bool m_directionDetected = false;
    bool m_priorDirectionIsX = true;
    bool m_needStartCheckEndOfRotation = false;
    bool m_needBlockInputToEndOfRotation = false;
};
