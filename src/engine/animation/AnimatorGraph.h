#pragma once
// The authored parts of a state machine: parameters, states and the transitions between them.

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class AnimationClip;
class AnimatorStateListener;
template <typename T>
class Type;

enum class ParameterType { Bool, Int, Float, Trigger };

/// A named value that transitions test. Triggers are bools that the transition taking them sets back.
struct AnimatorParameter {
    static void Describe(Type<AnimatorParameter>& type);
    std::string name;
    ParameterType type = ParameterType::Bool;
    /// The starting value: 0 or 1 for bools and triggers.
    float value = 0;
};

enum class ConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // number above the threshold
    Less,      // number below the threshold
    Equals,    // whole number equal to the threshold
    NotEqual,  // whole number other than the threshold
};

/// One test of a parameter.
struct AnimatorCondition {
    static void Describe(Type<AnimatorCondition>& type);
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// A way out of a state, taken when all its conditions hold (and, with an exit time, once the state's clip has
/// played that fraction of its length; a state without a clip is past any exit time).
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the state being left
};

/// A state: the clip it plays (or none), at what speed, who hears it enter, stay and leave, and where it leads.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Hear this state only; listeners on the state machine's own object hear every state.
    std::vector<Ref<AnimatorStateListener>> listeners;
    /// Tried in order; the first that holds is taken.
    std::vector<AnimatorTransition> transitions;
};
