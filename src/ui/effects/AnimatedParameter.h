#pragma once
// A number label that moves from the value it shows towards a new one at a set speed.

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class Text;

/// Beside a number label: SetValue starts a move from the value shown now; the move takes 1 / GetSpeed() seconds.
class AnimatedParameter : public Component {
public:
    static void Describe(::Type<AnimatedParameter>& type);

    void SetValue(float value, bool animated);
    /// Moves per second: 2 makes a move last half a second.
    virtual float GetSpeed() const { return m_addValueSpeed; }
    float ShownValue() const { return m_lastValue; }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    float m_addValueSpeed = 1;

private:
    double Now() const;
    void Show(float value);

    bool m_useRealtime = false;
    Ref<Text> m_text;
    int32_t m_pointsAfterDot = 0;
    double m_startTime = 0;
    float m_fromValue = 0;
    float m_lastValue = 0;
    float m_targetValue = 0;
};

/// A counter that runs faster as the player flies faster.
class AnimatedParameterByPlayerSpeed : public AnimatedParameter {
public:
    static void Describe(::Type<AnimatedParameterByPlayerSpeed>& type);

    /// s + k × s × (speed factor − 1) for the player's speed factor; the plain speed s without a player.
    float GetSpeed() const override;

private:
    float m_playerSpeedKoefficientMultiplier = 15;
};
