#pragma once
// A state machine of clips on one object.

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipBinding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AnimationClip;
template <typename T>
class Type;

/// One layer of named states, each playing a clip (or none) on the object and its children, with parameters that
/// transitions test.
///
/// Each frame the current state's clip advances by the frame's time times the machine's and the state's speed,
/// then the first transition that holds is taken: the old state hears that it is left, then the new one that it
/// is entered. At speed 0 the clip stands and no transition is taken; listeners still hear every frame. The
/// default state (the first, unless named) is entered in the first frame the machine runs; Play switches at once.
class Animator final : public AnimatedComponent {
public:
    static void Describe(Type<Animator>& type);

    /// Leaves the current state and enters `state` now, at the given normalised time of its clip.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);

    /// The current state's name, or "" when the machine does not run.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// The fraction of the clip's length since the current state was entered.
    double CurrentStateNormalizedTime() const;

    /// Parameters by name; an unknown name is logged and reads as false or 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Playback rate of the whole machine; 0 holds it in its state.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Building a machine in code.
    AnimatorState& AddState(std::string name, AnimationClip* clip = nullptr);
    void AddTransition(std::string_view from, AnimatorTransition transition);
    /// The state entered first; the first state when empty.
    void SetDefaultState(std::string name) { m_defaultState = std::move(name); }
    /// The state of that name, to add listeners or transitions to; none when missing.
    AnimatorState* State(std::string_view name);

protected:
    void Animate(float dt) override;
    void OnCreate() override;
    void OnLiveChanged(bool live) override;

private:
    enum class Hook { Enter, Update, Exit };

    int IndexOf(std::string_view state) const;
    int FindParameter(std::string_view name) const;
    float* Value(std::string_view name);
    const float* Value(std::string_view name) const;
    void SyncValues() const;
    bool ResetToDefault();
    void SwitchTo(int state, float normalizedTime);
    void Enter();
    void Notify(Hook hook, int state);
    void AdvanceClip(float dt);
    const AnimatorTransition* ChooseTransition() const;
    bool Holds(const AnimatorTransition& transition) const;
    void CheckGraph() const;

    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_anyStateTransitions;
    std::vector<AnimatorParameter> m_parameters;
    std::string m_defaultState;
    float m_speed = 1;

    int m_current = -1;
    double m_time = 0;
    bool m_fresh = false;    // the next step samples without advancing and counts events at the present time
    bool m_entered = false;  // the current state has heard that it is entered
    bool m_live = false;
    long m_enterFrame = -1;
    uint32_t m_generation = 0;  // changes with every switch, so that a step can tell a callback took over
    mutable std::vector<float> m_values;
    ClipSampler m_sampler;
};
