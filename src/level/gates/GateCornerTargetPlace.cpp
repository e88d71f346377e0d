#include "level/gates/GateCornerTargetPlace.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/UiImage.h"
#include "level/LevelServices.h"

#include <algorithm>

namespace Level {

void GateCornerTargetPlace::Describe(Type<GateCornerTargetPlace>& type) {
    type.Base<Component>()
        .Field("m_image", &GateCornerTargetPlace::m_image)
        .Field("m_toAlphaSpeed", &GateCornerTargetPlace::m_toAlphaSpeed)
        .Field("m_mark", &GateCornerTargetPlace::m_mark)
        .Method("StartGoToAlpha", &GateCornerTargetPlace::StartGoToAlpha);
}

void GateCornerTargetPlace::OnEnable() {
    if (UiImage* image = m_image.Get()) m_startColor = image->color;
    SetReachable(true);
}

void GateCornerTargetPlace::SetReachable(bool reachable) {
    m_reachable = reachable;
    std::vector<Collider*> colliders;
    Owner().GetComponents(colliders);
    for (Collider* collider : colliders) collider->SetEnabled(reachable);
    OnUpdate();
}

void GateCornerTargetPlace::OnUpdate() {
    SceneObject* mark = m_mark.Get();
    if (!mark) return;
    // A piece on the place hangs below it beside the mark, and covers the spot the mark shows.
    bool occupied = false;
    for (size_t i = 0; i < Owner().ChildCount(); ++i) occupied = occupied || Owner().Child(i) != mark;
    if (mark->ActiveSelf() != (m_reachable && !occupied)) mark->SetActive(m_reachable && !occupied);
}

void GateCornerTargetPlace::OnDisable() {
    StopAllRoutines();
    if (UiImage* image = m_image.Get(); image && m_startColor) image->color = *m_startColor;
    m_startColor.reset();
}

void GateCornerTargetPlace::StartGoToAlpha() {
    // The released gate takes no more pieces; while it is still between the camera and the figure, the finger
    // reaches the next gate's pieces through it.
    SetReachable(false);
    StartRoutine(GoToAlpha());
}

Routine GateCornerTargetPlace::GoToAlpha() {
    UiImage* image = m_image.Get();
    if (!image) co_return;
    Color color = m_startColor.value_or(image->color);
    while (color.a > 0) {
        LevelPlayer* player = LevelServices::Current().Player();
        float speed = player ? player->CurMoveSpeedXKoefficient() : 1.0f;
        color.a = std::max(0.0f, color.a - Time::Delta() * m_toAlphaSpeed * speed);
        if (UiImage* current = m_image.Get()) current->color = color;
        co_await NextFrame();
    }
}

}  // namespace Level
