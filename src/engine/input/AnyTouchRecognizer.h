#pragma once
// A recogniser that follows one finger from the moment it goes down until it lifts.

#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Event.h"

template <typename T>
class Type;

/// Follows the first finger that goes down (inside the boundary, when there is one) and reports it entering,
/// moving and lifting, with its displacement from the start point.
class AnyTouchRecognizer : public GestureRecognizer {
public:
    static void Describe(Type<AnyTouchRecognizer>& type);
    AnyTouchRecognizer() = default;
    /// Takes the configured one's boundary; callbacks and state stay its own.
    AnyTouchRecognizer(const AnyTouchRecognizer& configured);

    /// Fingers must go down inside this rectangle: pixels, origin bottom-left.
    void SetBoundary(const Rect& pixels);
    bool HasBoundary() const { return m_useBoundary; }
    const Rect& Boundary() const { return m_boundary; }

    bool IsTouching() const { return m_touchId >= 0; }
    /// The followed finger's id, or -1.
    int TouchId() const { return m_touchId; }
    /// Where the followed finger is and where its displacement is measured from, pixels.
    const Vec2& Position() const { return m_position; }
    Vec2 Displacement() const { return m_position - m_start; }
    /// Measures the displacement from where the finger is now.
    void ResetStartPosition() { m_start = m_position; }

    Event<> onEntered;
    Event<> onMoved;
    Event<> onExited;

protected:
    void Process(const std::vector<const Touch*>& touches, float realDelta) override;
    void Reset() override;

private:
    Rect m_boundary;
    bool m_useBoundary = false;
    int m_touchId = -1;
    Vec2 m_start{0};
    Vec2 m_position{0};
};
