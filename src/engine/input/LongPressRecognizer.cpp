/*
 * Steps a press through its states once per frame. Idle turns Possible when the required fingers
 * are down, then Recognized when they have stayed long enough. A lifted finger leads to Failed
 * from either state, and too much movement does so only before recognition. Failed lasts until the
 * press's fingers are up.
 */
#include "engine/input/LongPressRecognizer.h"

#include "engine/input/Screen.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace {

const Touch* Down(const std::vector<const Touch*>& touches, int id) {
    for (const Touch* touch : touches)
        if (touch->id == id && touch->phase != TouchPhase::Ended) return touch;
    return nullptr;
}

// Frame times add up with rounding error: a press held for exactly the minimum still counts.
constexpr float kDurationTolerance = 1e-4f;

}  // namespace

void LongPressRecognizer::Describe(Type<LongPressRecognizer>& type) {
    type.Field("minimumDuration", &LongPressRecognizer::minimumDuration)
        .Field("allowableMovementCm", &LongPressRecognizer::allowableMovementCm)
        .Field("requiredTouches", &LongPressRecognizer::requiredTouches);
}

LongPressRecognizer::LongPressRecognizer(const LongPressRecognizer& configured)
    : GestureRecognizer(configured),
      minimumDuration(configured.minimumDuration),
      allowableMovementCm(configured.allowableMovementCm),
      requiredTouches(configured.requiredTouches) {}

void LongPressRecognizer::Process(const std::vector<const Touch*>& touches, float realDelta) {
    switch (m_state) {
        case State::Idle:
            TryBegin(touches);
            break;
        case State::Possible:
            // Checked before time is added, so a finger that lifts or strays in the very frame
            // that would complete the press still fails it.
            if (!AllFingersDown(touches) || WanderedTooFar(touches)) {
                m_state = State::Failed;
                break;
            }
            m_elapsed += realDelta;
            // With a minimum of 0.5, a sum of 0.49995 passes and 0.4998 does not.
            if (m_elapsed + kDurationTolerance >= minimumDuration) {
                // The state changes before the callback, so a callback that unregisters this
                // recogniser leaves it in Idle.
                m_state = State::Recognized;
                onBegan();
            }
            break;
        case State::Recognized:
            if (!AllFingersDown(touches)) {
                m_state = State::Failed;
                onEnded();
            }
            break;
        case State::Failed:
            break;
    }
    // A failed or finished press waits until its fingers have all lifted.
    if (m_state == State::Failed && !AnyFingerDown(touches)) {
        m_state = State::Idle;
        // Tries at once, because a finger that began in this frame will no longer count as fresh
        // in the next.
        TryBegin(touches);
    }
}

void LongPressRecognizer::TryBegin(const std::vector<const Touch*>& touches) {
    std::vector<const Touch*> down;
    bool fresh = false;
    for (const Touch* touch : touches) {
        if (touch->phase == TouchPhase::Ended) continue;
        down.push_back(touch);
        fresh = fresh || touch->phase == TouchPhase::Began;
    }
    // Some finger must have just gone down: when one of two fingers lifts, the remaining one does
    // not start a one-finger press. The count must match exactly.
    if (!fresh || static_cast<int>(down.size()) != requiredTouches) return;
    m_fingers.clear();
    // Movement is measured from here, so with two required fingers the earlier one starts from its
    // present place, not from where it went down.
    for (const Touch* touch : down) m_fingers.push_back({touch->id, touch->position});
    m_elapsed = 0;
    m_state = State::Possible;
}

bool LongPressRecognizer::AllFingersDown(const std::vector<const Touch*>& touches) const {
    return std::all_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) { return Down(touches, f.id); });
}

bool LongPressRecognizer::AnyFingerDown(const std::vector<const Touch*>& touches) const {
    return std::any_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) { return Down(touches, f.id); });
}

bool LongPressRecognizer::WanderedTooFar(const std::vector<const Touch*>& touches) const {
    // Worked out anew each step, so a changed allowance applies at once. At 40 pixels per
    // centimetre and 1 cm, an offset of (24, 32) is exactly 40 pixels and still passes.
    float limit = allowableMovementCm * Screen::PixelsPerCm();
    return std::any_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) {
        const Touch* touch = Down(touches, f.id);
        return touch && glm::length(touch->position - f.start) > limit;
    });
}

void LongPressRecognizer::Reset() {
    m_state = State::Idle;
    m_fingers.clear();
    m_elapsed = 0;
}
