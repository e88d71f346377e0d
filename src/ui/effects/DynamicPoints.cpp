/*
 * Moves a pooled interface object along a straight line and fades its graphics. SetTarget fixes
 * both ends of the path, and each Tick advances the time, then the opacity, then the position. The
 * flight runs on scaled time and the fade on real time, so in slowed play the point can vanish
 * before it arrives.
 */
#include "ui/effects/DynamicPoints.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void DynamicPoints::Describe(::Type<DynamicPoints>& type) {
    type.Base<Component>()
        .Field("m_lifeTime", &DynamicPoints::m_lifeTime)
        .Field("m_pauseBeforeFade", &DynamicPoints::m_pauseBeforeFade);
}

void DynamicPoints::SetTarget(SceneObject* target) {
    m_target = target;
    std::vector<Graphic*> graphics;
    Owner().GetComponentsInChildren(graphics, true);
    m_allGraphic.assign(graphics.begin(), graphics.end());
    // A point back from the pool faded out on its last flight.
    SetAlpha(1);
    m_time = 0;
    IsDone = false;
    m_startPosition = Owner().Position();
    // Without a target both ends are equal, so the point fades where it stands.
    m_endPosition = target ? target->Position() : m_startPosition;
    m_isFadeStarted = false;
}

void DynamicPoints::Tick() {
    m_time += Time::Delta();
    if (!m_isFadeStarted && m_time >= m_pauseBeforeFade) {
        m_isFadeStarted = true;
        m_fadeStart = Time::RealSinceStartup();
    }
    if (m_isFadeStarted) {
        // With the defaults the fade lasts 3 − 0.5 = 2.5 seconds, so opacity is half after 1.25
        // real seconds.
        float fadeTime = m_lifeTime - m_pauseBeforeFade;
        float faded = fadeTime > 0 ? static_cast<float>(Time::RealSinceStartup() - m_fadeStart) / fadeTime : 1;
        SetAlpha(1 - Math::Clamp01(faded));
    }
    if (m_time > m_lifeTime) {
        // Clamped so that the last step lands exactly on the end position.
        m_time = m_lifeTime;
        IsDone = true;
    }
    float t = m_lifeTime > 0 ? m_time / m_lifeTime : 1;
    MoveTo(Math::Lerp(m_startPosition, m_endPosition, t));
}

void DynamicPoints::MoveTo(const Vec3& world) {
    Vec3 before = Owner().LocalPosition();
    Owner().SetPosition(world);
    // The layout places interface objects from their anchored position, so the move is written there as well.
    if (auto* rect = Owner().GetComponent<RectTransform>()) {
        // The shift is measured in local space, after the parent's scale and rotation, because
        // anchoredPosition uses the parent's units.
        Vec3 moved = Owner().LocalPosition() - before;
        rect->anchoredPosition += Vec2(moved.x, moved.y);
    }
}

void DynamicPoints::SetAlpha(float alpha) {
    for (const Ref<Graphic>& graphic : m_allGraphic)
        if (graphic) graphic->tint.a = alpha;
}
