#pragma once
// Clips played by name on one object.

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AnimationClip;
class AnimationState;
template <typename T>
class Type;

/// Plays clips by name on its object and the children below it, one state per clip.
///
/// A clip is playing from the Play call on. The next animation step shows its pose at the state's time and fires
/// the events that lie exactly there; later steps advance it by the frame's time times its speed. Every event
/// between two steps fires once, in the order it is passed, however long the frame. A clip that ends (wrap mode
/// Once) shows its last pose, stops and rewinds.
class Animation final : public AnimatedComponent {
public:
    static void Describe(Type<Animation>& type);
    Animation();
    ~Animation() override;

    /// Plays the default clip, or the named one, and stops all others. A clip that is playing already goes on;
    /// a stopped one starts from its state's time (0 unless set). False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Sets the time of every clip, or of the named one, back to 0 without stopping it.
    void Rewind();
    void Rewind(std::string_view name);
    /// Applies every enabled state's pose at its present time now, without advancing or firing events.
    void Sample();

    /// Adds `clip` under `name` (its own name when empty); a clip already there under that name is replaced.
    void AddClip(AnimationClip* clip, std::string name = {});
    void RemoveClip(std::string_view name);
    void RemoveClip(AnimationClip* clip);
    int GetClipCount() const;
    /// The state of the clip of that name, or none.
    AnimationState* State(std::string_view name);

    /// The clip that Play without a name plays.
    AnimationClip* DefaultClip() const { return m_clip.Get(); }
    void SetDefaultClip(AnimationClip* clip);
    void SetPlaysAutomatically(bool automatic) { m_playAutomatically = automatic; }

protected:
    void Animate(float dt) override;
    void OnEnable() override;

private:
    void BuildStates() const;
    AnimationState* Find(std::string_view name) const;
    void Start(AnimationState& state);
    void Halt(AnimationState& state);
    void Step(AnimationState& state, float dt);

    Ref<AnimationClip> m_clip;
    std::vector<Ref<AnimationClip>> m_clips;
    bool m_playAutomatically = true;

    /// Built from the clip list on first use, so that loaded and copied animations get theirs.
    mutable std::vector<std::unique_ptr<AnimationState>> m_states;
    mutable bool m_statesBuilt = false;
    std::vector<int> m_eventScratch;
};
