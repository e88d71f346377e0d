/*
 * Animates a number label by interpolating between two values over time. SetValue fixes the start
 * value, the target and the start time, and OnUpdate works out the shown value from the time
 * elapsed since then. Both read the same clock through Now, either scaled or real time. A derived
 * class changes the pace by overriding GetSpeed.
 */
#include "ui/effects/AnimatedParameter.h"

#include "engine/math/Math.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"

#include <cmath>

void AnimatedParameter::Describe(::Type<AnimatedParameter>& type) {
    type.Base<Component>()
        .Field("m_useRealtime", &AnimatedParameter::m_useRealtime)
        .Field("m_text", &AnimatedParameter::m_text)
        .Field("m_addValueSpeed", &AnimatedParameter::m_addValueSpeed)
        .Field("m_pointsAfterDot", &AnimatedParameter::m_pointsAfterDot)
        .Field("m_targetValue", &AnimatedParameter::m_targetValue);
}

void AnimatedParameter::OnCreate() {
    // With all three values equal, OnUpdate has nothing to move until SetValue is called.
    m_lastValue = m_fromValue = m_targetValue;
    Show(m_targetValue);
}

double AnimatedParameter::Now() const {
    return m_useRealtime ? Time::RealSinceStartup() : Time::Now();
}

void AnimatedParameter::Show(float value) {
    if (m_text) m_text->text = NumberFormat::Fixed(value, m_pointsAfterDot);
}

void AnimatedParameter::SetValue(float value, bool animated) {
    // Starting from the shown value keeps the label from jumping when a new target arrives in
    // mid-move.
    m_fromValue = m_lastValue;
    m_targetValue = value;
    m_startTime = Now();
    if (!animated) {
        m_fromValue = m_lastValue = value;
        Show(value);
    }
}

void AnimatedParameter::OnUpdate() {
    if (std::abs(m_lastValue - m_targetValue) <= 0.001f) return;
    float k = static_cast<float>(Now() - m_startTime) * GetSpeed();
    // From 0 to 10 at speed 2, k is 0.5 after a quarter of a second and the label shows 5. From k
    // = 1 the target is assigned exactly, which ends the updates.
    m_lastValue = k >= 1 ? m_targetValue : Math::Lerp(m_fromValue, m_targetValue, k);
    Show(m_lastValue);
}

void AnimatedParameterByPlayerSpeed::Describe(::Type<AnimatedParameterByPlayerSpeed>& type) {
    type.Base<AnimatedParameter>().Field("m_playerSpeedKoefficientMultiplier",
                                         &AnimatedParameterByPlayerSpeed::m_playerSpeedKoefficientMultiplier);
}

float AnimatedParameterByPlayerSpeed::GetSpeed() const {
    float s = m_addValueSpeed;
    GameFlowLink* flow = GameFlowLink::Current();
    PlayerLink* player = flow ? flow->Player() : nullptr;
    if (!player) return s;
    // With s = 1, a multiplier of 15 and a speed factor of 1.2, the result is 1 + 15 × 0.2 = 4.
    return s + m_playerSpeedKoefficientMultiplier * s * (player->CurMoveSpeedXKoefficient() - 1);
}
