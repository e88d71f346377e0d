/*
 * Runs a state machine of clips one step per frame: enter the current state if its listeners have
 * not been told yet, move its clip on, write the pose, fire the passed events, then take the first
 * transition that holds. Listeners and event handlers run inside these steps and may call Play,
 * switch the object off or destroy it. So m_generation goes up with each switch, and a step that
 * has called out checks it, m_live and a Ref to itself before going on. Parameter values live in
 * m_values, under the same index as in m_parameters.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    RegisterEnum<ParameterType>({{"Bool", ParameterType::Bool},
                                 {"Int", ParameterType::Int},
                                 {"Float", ParameterType::Float},
                                 {"Trigger", ParameterType::Trigger}});
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    RegisterEnum<ConditionMode>({{"If", ConditionMode::If},
                                 {"IfNot", ConditionMode::IfNot},
                                 {"Greater", ConditionMode::Greater},
                                 {"Less", ConditionMode::Less},
                                 {"Equals", ConditionMode::Equals},
                                 {"NotEqual", ConditionMode::NotEqual}});
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("listeners", &AnimatorState::listeners)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorStateListener::Describe(Type<AnimatorStateListener>& type) {
    type.Base<Component>();
}

// Clips refer to these names: ResolveBinding finds a field such as m_speed by its registered name,
// and FireAnimationEvent finds Play, SetTrigger and ResetTrigger the same way, so renaming one
// cuts off the clips that use it. The cast picks the one-argument Play, since the bare name is
// ambiguous between the overloads.
void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("m_states", &Animator::m_states)
        .Field("m_anyStateTransitions", &Animator::m_anyStateTransitions)
        .Field("m_parameters", &Animator::m_parameters)
        .Field("m_defaultState", &Animator::m_defaultState)
        .Field("m_speed", &Animator::m_speed)
        .Field<bool>("m_unscaledTime", &Animator::m_unscaledTime)
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

// ---- states

int Animator::IndexOf(std::string_view name) const {
    // With duplicate names the lowest index wins, so a later state of the same name cannot be
    // reached by name.
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into m_states and goes stale when AddState makes the vector grow.
AnimatorState* Animator::State(std::string_view name) {
    int index = IndexOf(name);
    return index >= 0 ? &m_states[index] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    // The result is a reference, so the case without a state needs a string that outlives the
    // call.
    static const std::string none;
    return m_current >= 0 ? m_states[m_current].name : none;
}

double Animator::CurrentStateNormalizedTime() const {
    if (m_current < 0) return 0;
    AnimationClip* clip = m_states[m_current].clip.Get();
    float length = clip ? clip->Length() : 0.0f;
    // The time is not wrapped: 3 s into a looping clip of 2 s gives 1.5.
    return length > 0 ? m_time / length : 0.0;
}

// The reference holds only until the next AddState, which may move the states.
AnimatorState& Animator::AddState(std::string name, AnimationClip* clip) {
    m_states.push_back({});
    AnimatorState& state = m_states.back();
    state.name = std::move(name);
    state.clip = clip;
    return state;
}

// Only the source state must exist already. The target is looked up by name when the transition is
// tested, so it may be added later.
void Animator::AddTransition(std::string_view from, AnimatorTransition transition) {
    int index = IndexOf(from);
    if (index < 0) throw std::invalid_argument(fmt::format("the state machine has no state '{}'", from));
    m_states[index].transitions.push_back(std::move(transition));
}

void Animator::Play(const std::string& state) {
    Play(state, 0.0f);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int index = IndexOf(state);
    if (index < 0) {
        Log::Error("{}: the state machine has no state '{}'", Owner().Path(), state);
        return;
    }
    SwitchTo(index, normalizedTime);
}

// Prepares the start without telling listeners: m_entered stays false, so the next Animate calls
// Enter. A named default that is missing gives index -1, which the max turns into the first state.
// Returns false when there are no states.
bool Animator::ResetToDefault() {
    if (m_states.empty()) return false;
    int index = m_defaultState.empty() ? 0 : IndexOf(m_defaultState);
    m_current = std::max(index, 0);
    m_time = 0;
    m_fresh = true;
    m_entered = false;
    m_sampler.Reset();
    ++m_generation;
    return true;
}

// Order matters here: the old state hears its exit while it is still current, then the new state
// is set up, then it hears its entry. If an exit listener calls Play, the nested call raises
// m_generation, say from 6 to 7, and this outer call, which remembers 6, gives way.
void Animator::SwitchTo(int state, float normalizedTime) {
    Ref<Animator> self(this);
    const uint32_t generation = ++m_generation;
    if (m_entered && m_current >= 0) {
        // Cleared before the listeners run, so that a nested switch does not send the same exit
        // twice.
        m_entered = false;
        Notify(Hook::Exit, m_current);
        // A listener that switched the machine itself has the last word.
        if (!self || m_generation != generation) return;
    }
    m_current = state;
    AnimationClip* clip = m_states[state].clip.Get();
    // A fraction of 0.5 in a clip of 2 s starts at 1 s.
    m_time = clip ? normalizedTime * clip->Length() : 0.0;
    m_fresh = true;
    m_entered = false;
    m_sampler.Reset();
    // While the machine is not live the switch only stores the state. OnLiveChanged then keeps it,
    // and the first Animate enters it.
    if (m_live) Enter();
}

void Animator::Enter() {
    // Set before the listeners run: one that switches again from inside its call must find this
    // state entered, or the state would be left without an exit.
    m_entered = true;
    m_enterFrame = Time::FrameCount();
    Notify(Hook::Enter, m_current);
}

void Animator::Notify(Hook hook, int state) {
    // The state's own listeners come first, then those on this object that are not already in the
    // list, so one found in both places hears once. Refs are held because a listener may destroy
    // another that is still waiting.
    std::vector<Ref<AnimatorStateListener>> listeners = m_states[state].listeners;
    std::vector<AnimatorStateListener*> own;
    Owner().GetComponents(own);
    for (AnimatorStateListener* listener : own)
        if (std::find(listeners.begin(), listeners.end(), Ref<AnimatorStateListener>(listener)) == listeners.end())
            listeners.emplace_back(listener);
    // A copy: a listener may add states, which would move the one it is told about.
    const AnimatorState told = m_states[state];
    for (const Ref<AnimatorStateListener>& ref : listeners) {
        AnimatorStateListener* listener = ref.Get();
        if (!listener) continue;
        // A listener that throws is logged, and the ones after it still hear.
        try {
            switch (hook) {
                case Hook::Enter:
                    listener->OnStateEnter(*this, told);
                    break;
                case Hook::Update:
                    listener->OnStateUpdate(*this, told);
                    break;
                case Hook::Exit:
                    listener->OnStateExit(*this, told);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Exception(e, listener->Owner().Path() + ".OnState");
        }
    }
}

// ---- parameters

int Animator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Only appends, so values set at run time survive when parameters are added: with 2 values and 3
// parameters, just index 2 is copied. Changing an authored value after its copy was made does not
// reach the running one.
void Animator::SyncValues() const {
    // Values start from the authored ones; parameters added later start from theirs.
    for (size_t i = m_values.size(); i < m_parameters.size(); ++i) m_values.push_back(m_parameters[i].value);
}

const float* Animator::Value(std::string_view name) const {
    // Must come before the lookup result is used, so that a found index lies inside m_values.
    SyncValues();
    int index = FindParameter(name);
    if (index < 0) {
        Log::Error("{}: the state machine has no parameter '{}'", Owner().Path(), name);
        return nullptr;
    }
    return &m_values[index];
}

float* Animator::Value(std::string_view name) {
    return const_cast<float*>(static_cast<const Animator*>(this)->Value(name));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Value(name)) *v = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const float* v = Value(name);
    return v && *v != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Value(name)) *v = value;
}

float Animator::GetFloat(std::string_view name) const {
    const float* v = Value(name);
    return v ? *v : 0.0f;
}

// Stored as 1 and left set until a transition that tests it is taken or ResetTrigger clears it. A
// trigger that no transition can use yet therefore waits.
void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

// ---- the frame

void Animator::OnCreate() {
    CheckGraph();
}

// Reports without stopping the machine: Holds refuses a transition whose target or parameter is
// missing, and ResetToDefault falls back to the first state.
void Animator::CheckGraph() const {
    auto checkTransition = [this](const AnimatorTransition& transition, const std::string& from) {
        if (IndexOf(transition.to) < 0)
            Log::Error("{}: a transition from '{}' leads to the missing state '{}'", Owner().Path(), from,
                       transition.to);
        for (const AnimatorCondition& condition : transition.conditions)
            if (FindParameter(condition.parameter) < 0)
                Log::Error("{}: a transition from '{}' tests the missing parameter '{}'", Owner().Path(), from,
                           condition.parameter);
    };
    for (const AnimatorState& state : m_states)
        for (const AnimatorTransition& transition : state.transitions) checkTransition(transition, state.name);
    for (const AnimatorTransition& transition : m_anyStateTransitions) checkTransition(transition, "any state");
    if (!m_defaultState.empty() && IndexOf(m_defaultState) < 0)
        Log::Error("{}: the state machine has no default state '{}'", Owner().Path(), m_defaultState);
}

void Animator::OnLiveChanged(bool live) {
    AnimatedComponent::OnLiveChanged(live);
    // Set before the exit is told. A Play from an exit listener then stores its state without
    // entering it, and the reset to -1 below drops it.
    m_live = live;
    if (live) {
        // A state chosen by Play before the machine went live is kept.
        if (m_current < 0) ResetToDefault();
        return;
    }
    // Switched off, the machine leaves its state and starts over from the default state when it runs again.
    if (m_entered && m_current >= 0) {
        m_entered = false;
        Notify(Hook::Exit, m_current);
    }
    m_current = -1;
}

void Animator::Animate(float dt) {
    if (m_current < 0 && !ResetToDefault()) return;
    Ref<Animator> self(this);
    if (!m_entered) {
        Enter();
        if (!self || !m_live) return;
    }
    // Read after Enter, so a switch made by an enter listener does not end the step, and the clip
    // of the state it chose advances at once. A switch made by an event handler in AdvanceClip
    // does end it.
    const uint32_t generation = m_generation;
    AdvanceClip(dt);
    if (!self || !m_live || m_generation != generation) return;
    if (m_speed != 0) {
        if (const AnimatorTransition* transition = ChooseTransition()) {
            // The target and the triggers are dealt with before SwitchTo, whose listeners may add
            // states and so move the transition this pointer leads to. Clearing first also means
            // that a trigger set again by a listener stays set.
            int target = IndexOf(transition->to);
            for (const AnimatorCondition& condition : transition->conditions) {
                int parameter = FindParameter(condition.parameter);
                if (parameter >= 0 && m_parameters[parameter].type == ParameterType::Trigger) m_values[parameter] = 0;
            }
            SwitchTo(target, 0);
            return;
        }
    }
    // The frame test leaves out a state entered at the top of this step or by a Play earlier in
    // the same frame.
    if (m_enterFrame != Time::FrameCount()) Notify(Hook::Update, m_current);
}

void Animator::AdvanceClip(float dt) {
    const AnimatorState& state = m_states[m_current];
    const double from = m_time;
    const bool fresh = m_fresh;
    m_fresh = false;
    // A fresh state shows its starting pose before it moves. Otherwise 0.1 s at machine speed 2
    // and state speed 3 adds 0.6 s, and a negative product runs the clip backwards.
    m_time = fresh ? from : from + static_cast<double>(dt) * m_speed * state.speed;
    Ref<AnimationClip> clip = state.clip;
    if (!clip) return;
    // A clip that would stop holds its last pose instead: the state lasts until a transition leaves it.
    WrapMode mode = clip->GetWrapMode() == WrapMode::Once ? WrapMode::ClampForever : clip->GetWrapMode();
    std::vector<int> passed;
    clip->EventsBetween(from, m_time, fresh, mode, passed);
    // The pose is written before the events fire, so handlers see the object as it stands at the
    // new time.
    m_sampler.Apply(*clip, Owner(), clip->LocalTime(m_time, mode), 1.0f);
    const uint32_t generation = m_generation;
    Ref<Animator> self(this);
    for (int index : passed) {
        // Checked before each event, because the handler of the previous one may have switched the
        // state or destroyed the machine or the clip. The remaining events are then dropped.
        if (!self || !clip || !m_live || m_generation != generation) return;
        // A handler may also have shortened the event list. The event is copied below so that it
        // stays whole while its own handler runs.
        if (index >= static_cast<int>(clip->Events().size())) return;
        AnimationEvent event = clip->Events()[index];
        FireAnimationEvent(event, Owner());
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (IndexOf(transition.to) < 0) return false;
    // With a clip of 2 s and an exit time of 0.75, the transition is blocked until 1.5 s.
    if (transition.hasExitTime && CurrentStateNormalizedTime() < transition.exitTime && m_states[m_current].clip.Get())
        return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        int parameter = FindParameter(condition.parameter);
        if (parameter < 0) return false;
        SyncValues();
        float value = m_values[parameter];
        bool ok = false;
        switch (condition.mode) {
            case ConditionMode::If:
                ok = value != 0;
                break;
            case ConditionMode::IfNot:
                ok = value == 0;
                break;
            case ConditionMode::Greater:
                ok = value > condition.threshold;
                break;
            case ConditionMode::Less:
                ok = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                // Both sides are rounded to the nearest whole number, so 1.6 and 2.4 both equal a
                // threshold of 2.
                ok = std::lround(value) == std::lround(condition.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(value) != std::lround(condition.threshold);
                break;
        }
        if (!ok) return false;
    }
    // A transition without conditions gets here as soon as its target exists and its exit time, if
    // it has one, is reached.
    return true;
}

// Transitions from any state go before the state's own. One that leads to the current state is
// skipped, or it would restart that state for as long as its conditions hold; a state's own
// transition may lead back to itself. The pointer leads into the machine's vectors, so use it
// before anything can add to them.
const AnimatorTransition* Animator::ChooseTransition() const {
    for (const AnimatorTransition& transition : m_anyStateTransitions)
        if (transition.to != m_states[m_current].name && Holds(transition)) return &transition;
    for (const AnimatorTransition& transition : m_states[m_current].transitions)
        if (Holds(transition)) return &transition;
    return nullptr;
}
