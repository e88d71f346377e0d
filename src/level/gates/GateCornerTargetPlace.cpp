#include "level/gates/GateCornerTargetPlace.h"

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
        .Method("StartGoToAlpha", &GateCornerTargetPlace::StartGoToAlpha);
}

void GateCornerTargetPlace::OnEnable() {
    if (UiImage* image = m_image.Get()) m_startColor = image->color;
}

void GateCornerTargetPlace::OnDisable() {
    StopAllRoutines();
    if (UiImage* image = m_image.Get(); image && m_startColor) image->color = *m_startColor;
    m_startColor.reset();
}

void GateCornerTargetPlace::StartGoToAlpha() {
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
