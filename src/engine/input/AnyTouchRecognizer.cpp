/*
 * Follows one finger at a time by its id and turns its phases into entered, moved and exited
 * callbacks, updating the state before each callback runs.
 */
#include "engine/input/AnyTouchRecognizer.h"

#include "engine/scene/Type.h"

void AnyTouchRecognizer::Describe(Type<AnyTouchRecognizer>& type) {
    type.Field("useBoundary", &AnyTouchRecognizer::m_useBoundary).Field("boundary", &AnyTouchRecognizer::m_boundary);
}

AnyTouchRecognizer::AnyTouchRecognizer(const AnyTouchRecognizer& configured)
    : GestureRecognizer(configured), m_boundary(configured.m_boundary), m_useBoundary(configured.m_useBoundary) {}

void AnyTouchRecognizer::SetBoundary(const Rect& pixels) {
    m_boundary = pixels;
    m_useBoundary = true;
}

void AnyTouchRecognizer::Process(const std::vector<const Touch*>& touches, float /*realDelta*/) {
    if (m_touchId >= 0) {
        const Touch* followed = nullptr;
        for (const Touch* touch : touches)
            if (touch->id == m_touchId) followed = touch;
        // A finger missing from the list counts as lifted too, and the last known position then
        // stays. The id is cleared first, so onExited already sees IsTouching() as false.
        if (!followed || followed->phase == TouchPhase::Ended) {
            if (followed) m_position = followed->position;
            m_touchId = -1;
            onExited();
        } else if (followed->phase == TouchPhase::Moved) {
            m_position = followed->position;
            onMoved();
        }
        return;
    }
    for (const Touch* touch : touches) {
        // Only a finger in its Began frame qualifies: one that went down outside the boundary and
        // slides in later is not picked up.
        if (touch->phase != TouchPhase::Began) continue;
        if (m_useBoundary && !m_boundary.Contains(touch->position)) continue;
        m_touchId = touch->id;
        m_start = m_position = touch->position;
        onEntered();
        return;
    }
}

void AnyTouchRecognizer::Reset() {
    m_touchId = -1;
}
