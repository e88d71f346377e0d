/*
 * Keeps a clip's playhead in seconds and converts it to and from a fraction of the clip's length,
 * marking each jump for the code that steps it.
 */
#include "engine/animation/AnimationState.h"

AnimationState::AnimationState(std::string name, AnimationClip* clip)
    : wrapMode(clip ? clip->GetWrapMode() : WrapMode::Once), m_clip(clip) {
    SetName(std::move(name));
}

float AnimationState::Length() const {
    AnimationClip* clip = m_clip.Get();
    return clip ? clip->Length() : 0.0f;
}

void AnimationState::SetTime(double seconds) {
    m_time = seconds;
    m_fresh = true;
    ++m_generation;
}

double AnimationState::NormalizedTime() const {
    float length = Length();
    // Without a clip or length this reads 0 rather than dividing by zero.
    return length > 0 ? m_time / length : 0.0;
}

void AnimationState::SetNormalizedTime(double fraction) {
    SetTime(fraction * Length());
}
