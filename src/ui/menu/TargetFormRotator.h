#pragma once
// A figure preview of the menus: it spins slowly by itself and turns under a finger.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class AnyTouchRecognizer;
class InnertiaRotator;

/// Sits on a preview and owns its own copies of a configured touch rotator and touch recogniser. Touches must begin
/// inside the swipe area; once begun, a drag is followed over the whole screen. While untouched the rotator's target
/// keeps turning by the spin, so the preview spins on from wherever a release left it.
class TargetFormRotator : public Component {
public:
    static void Describe(Type<TargetFormRotator>& type);
    TargetFormRotator();
    ~TargetFormRotator() override;

    /// Stores the swipe area (pixels) and the spin (degrees per second about the world axes), and makes the own
    /// rotator, turning this object, and the own recogniser; starts the recogniser when enabled.
    void SetConfigs(const InnertiaRotator& innertiaRotator, const Vec3& speed, const AnyTouchRecognizer& recognizer,
                    const Rect& swipeTransform);
    /// A new platform for the rotator: it gets a forced quarter turn, and a finger still down takes it over again
    /// once it has turned to its target.
    void SwitchTargetTransform(SceneObject* targTransform);

    const Vec3& Speed() const { return m_speed; }
    void SetSpeed(const Vec3& speed) { m_speed = speed; }
    InnertiaRotator* Rotator() const { return m_innertiaRotator.get(); }
    AnyTouchRecognizer* TouchRecognizer() const { return m_touchRecognizer.get(); }
    /// +1 or -1 with equal chance.
    static float GetRandomDir();

    /// The spin in force, degrees per second: the configured one with signs drawn at each start of the recogniser.
    Vec3 CurSpeed{0};

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void StartRecognizer();
    void StopRecognizer();
    void OnTouchStart();
    void OnTouchMove();
    void OnTouchEnd();

    Vec3 m_speed{0};
    std::unique_ptr<InnertiaRotator> m_innertiaRotator;
    std::unique_ptr<AnyTouchRecognizer> m_touchRecognizer;
    std::optional<Rect> m_lastEnterTouchRect;
    Rect m_swipeTransform{0, 0, 0, 0};
    bool m_started = false;
};
