#pragma once
// The base of components that a state machine tells about its states.

#include "engine/scene/Component.h"

class Animator;
struct AnimatorState;
template <typename T>
class Type;

/// Told when a state machine enters a state, once per frame while it stays (not in the frames it enters or
/// leaves), and when it leaves; the state left always hears before the state entered. Listeners hear whether or
/// not their own object is active.
class AnimatorStateListener : public Component {
public:
    static void Describe(Type<AnimatorStateListener>& type);

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}

protected:
    AnimatorStateListener() = default;
};
