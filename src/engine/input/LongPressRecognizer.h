#pragma once
// A recogniser for fingers held still for a while.

#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Event.h"

template <typename T>
class Type;

/// Recognises the required number of fingers held down for a minimum time without wandering too far, then reports
/// when the press ends. The allowed movement may change while the press is held.
class LongPressRecognizer : public GestureRecognizer {
public:
    static void Describe(Type<LongPressRecognizer>& type);
    LongPressRecognizer() = default;
    /// Takes the configured one's settings; callbacks and state stay its own.
    LongPressRecognizer(const LongPressRecognizer& configured);

    /// Real seconds the fingers must stay down.
    float minimumDuration = 0.5f;
    /// How far each finger may move from where it went down before the press fails, centimetres.
    float allowableMovementCm = 1.0f;
    int requiredTouches = 1;

    /// The press is recognised.
    Event<> onBegan;
    /// A recognised press ended: a finger lifted.
    Event<> onEnded;

protected:
    void Process(const std::vector<const Touch*>& touches, float realDelta) override;
    void Reset() override;

private:
    enum class State { Idle, Possible, Recognized, Failed };
    struct Finger {
        int id;
        Vec2 start;
    };
    bool AllFingersDown(const std::vector<const Touch*>& touches) const;
    bool AnyFingerDown(const std::vector<const Touch*>& touches) const;
    bool WanderedTooFar(const std::vector<const Touch*>& touches) const;
    void TryBegin(const std::vector<const Touch*>& touches);

    State m_state = State::Idle;
    std::vector<Finger> m_fingers;
    float m_elapsed = 0;
};
