/*
 * Turns a menu preview by feeding a rotator from two sources: touch events while a finger drags,
 * and a small spin step each frame otherwise. SetConfigs or OnEnable, whichever comes last,
 * subscribes the touch handlers, and OnDisable, a new SetConfigs or the destructor removes them. A
 * stored rectangle marks a drag in progress, so move and end events without one do nothing.
 */
#include "ui/menu/TargetFormRotator.h"

#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "player/rotation/InnertiaRotator.h"

void TargetFormRotator::Describe(Type<TargetFormRotator>& type) {
    type.Base<Component>().Field("m_speed", &TargetFormRotator::m_speed);
}

// Defined here because the header only forward-declares the two types held by unique_ptr, whose
// deleters need them complete.
TargetFormRotator::TargetFormRotator() = default;

TargetFormRotator::~TargetFormRotator() {
    StopRecognizer();
}

float TargetFormRotator::GetRandomDir() {
    return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

void TargetFormRotator::SetConfigs(const InnertiaRotator& innertiaRotator, const Vec3& speed,
                                   const AnyTouchRecognizer& recognizer, const Rect& swipeTransform) {
    // Must come before the recogniser is replaced: the handlers have to be removed from the old
    // object, and the cleared flag lets the new one start.
    StopRecognizer();
    m_swipeTransform = swipeTransform;
    m_speed = speed;
    m_innertiaRotator = std::make_unique<InnertiaRotator>(innertiaRotator);
    m_innertiaRotator->SetPlatformTransform(&Owner());
    m_touchRecognizer = std::make_unique<AnyTouchRecognizer>(recognizer);
    if (IsActiveAndEnabled()) StartRecognizer();
}

void TargetFormRotator::OnEnable() {
    // Before SetConfigs there is no recogniser to start; SetConfigs then starts it itself.
    if (m_touchRecognizer) StartRecognizer();
}

void TargetFormRotator::OnDisable() {
    StopRecognizer();
}

void TargetFormRotator::StartRecognizer() {
    if (m_started) return;
    // Each axis draws its own sign: a speed of (0, 30, 0) spins at +30 or -30 about y.
    CurSpeed = {m_speed.x * GetRandomDir(), m_speed.y * GetRandomDir(), m_speed.z * GetRandomDir()};
    // A drag cut off by StopRecognizer never got its end event. Ending it here releases the
    // rotator and restores the swipe area; with no drag pending it returns at once.
    OnTouchEnd();
    m_touchRecognizer->onEntered.Add(this, &TargetFormRotator::OnTouchStart);
    m_touchRecognizer->onMoved.Add(this, &TargetFormRotator::OnTouchMove);
    m_touchRecognizer->onExited.Add(this, &TargetFormRotator::OnTouchEnd);
    m_touchRecognizer->Register();
    m_started = true;
}

void TargetFormRotator::StopRecognizer() {
    if (!m_started || !m_touchRecognizer) return;
    m_touchRecognizer->onEntered.Remove(this, &TargetFormRotator::OnTouchStart);
    m_touchRecognizer->onMoved.Remove(this, &TargetFormRotator::OnTouchMove);
    m_touchRecognizer->onExited.Remove(this, &TargetFormRotator::OnTouchEnd);
    m_touchRecognizer->Unregister();
    m_started = false;
}

void TargetFormRotator::OnTouchStart() {
    if (!m_innertiaRotator) return;
    // Read before the boundary is widened to the screen below.
    m_lastEnterTouchRect =
        m_touchRecognizer->HasBoundary() ? std::optional<Rect>(m_touchRecognizer->Boundary()) : std::nullopt;
    m_touchRecognizer->SetBoundary(
        Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    m_innertiaRotator->OnTouchEnter();
}

void TargetFormRotator::OnTouchMove() {
    if (m_innertiaRotator && m_lastEnterTouchRect) m_innertiaRotator->OnTouchMove(*m_touchRecognizer);
}

void TargetFormRotator::OnTouchEnd() {
    if (!m_innertiaRotator || !m_lastEnterTouchRect) return;
    m_innertiaRotator->OnTouchExit();
    m_touchRecognizer->SetBoundary(m_swipeTransform);
    m_lastEnterTouchRect.reset();
}

void TargetFormRotator::SwitchTargetTransform(SceneObject* targTransform) {
    if (!m_innertiaRotator) return;
    // Saved first, since the next line clears the press. Only a held preview gets the additional
    // 90 degrees about y.
    bool wasPressed = m_innertiaRotator->IsPress();
    m_innertiaRotator->SetIsPress(false);
    m_innertiaRotator->SwitchTransform(targTransform, true, true);
    if (wasPressed)
        m_innertiaRotator->SetTargetAutoRotation(Math::Euler(0, 90, 0) * m_innertiaRotator->TargetAutoRotation());
    m_innertiaRotator->SetIsPressAfterRotatedOnce(wasPressed);
}

void TargetFormRotator::OnUpdate() {
    if (!m_innertiaRotator) return;
    float dt = Time::Delta();
    // At 30 degrees per second and a frame of 0.02 s the target moves 0.6 degrees. The spin also
    // waits while a press is pending after a platform switch.
    if (!m_innertiaRotator->IsPress() && !m_innertiaRotator->SetIsPressAfterRotatedOnce())
        m_innertiaRotator->SetTargetAutoRotation(Math::Euler(CurSpeed * dt) * m_innertiaRotator->TargetAutoRotation());
    m_innertiaRotator->Tick(dt);
}
