#pragma once
// The playing state of one clip inside an Animation.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

class Animation;

/// One clip of an Animation under its name there: how fast and where it plays, and whether it plays at all.
/// Reached by name through Animation::State; a Ref to it reads empty once its clip is removed.
class AnimationState final : public Object {
public:
    AnimationState(std::string name, AnimationClip* clip);

    AnimationClip* Clip() const { return m_clip.Get(); }
    /// The clip's length in seconds.
    float Length() const;

    /// Seconds since the clip's start; runs past the length while looping, and down when the speed is negative.
    double Time() const { return m_time; }
    void SetTime(double seconds);
    /// Time as a fraction of the length.
    double NormalizedTime() const;
    void SetNormalizedTime(double fraction);

    /// Playback rate: 1 forward, -1 backwards, 0 held.
    float speed = 1;
    /// How much of the clip's pose is laid over the present values, 0..1.
    float weight = 1;
    /// The state advances and is sampled while enabled; an enabled state is a playing one.
    bool enabled = false;
    /// Taken from the clip when the state is made.
    WrapMode wrapMode = WrapMode::Once;

private:
    friend class Animation;

    Ref<AnimationClip> m_clip;
    double m_time = 0;
    /// The next step samples without advancing and counts events at the present time as passed.
    bool m_fresh = false;
    /// Changes with every Play, Stop and jump, so that a step can tell that an event handler took over.
    uint32_t m_generation = 0;
    ClipSampler m_sampler;
};
