#pragma once
// The interpreter of the first-run tutorial: a graph of states on a state machine, each state running its actions
// and leaving through one of its rule containers once a container has fired and every action has finished.

#include "engine/animation/AnimatorStateListener.h"
#include "engine/assets/ConfigAsset.h"

#include <string>
#include <vector>

class Animator;

namespace Scenario {

class State;

namespace ScenarioKeys {
/// Preference key (an int): 1 once the in-game hints were shown.
inline constexpr const char* FirstInGameHintsShowed = "ScenarioFirstInGameHintsShowed";
}  // namespace ScenarioKeys

/// A condition that a state's exit waits for. An asset, shared by every state and container that lists it: it
/// carries one set of run-time fields.
class Rule : public ConfigAsset {
public:
    static void Describe(::Type<Rule>& type);

    /// The base stores the state as CurState.
    virtual void SetActive(State& state, bool active);
    virtual void Tick(State& /*state*/) {}
    virtual bool IsTriggered() = 0;

    Ref<State> CurState;

protected:
    Rule() = default;
};

/// Something a state does while it is current. An asset, shared like the rules.
class Action : public ConfigAsset {
public:
    static void Describe(::Type<Action>& type);

    /// The base notes the game time and clears Finished.
    virtual void Run();
    virtual void Stop() {}
    virtual void Tick() {}
    virtual void Finish() { Finished = true; }

    /// Game seconds at the last Run.
    float StartTime = 0;
    bool Finished = false;

protected:
    Action() = default;
};

/// One exit of a state: its rules must hold at once; then it sets the bool parameter named after its destination
/// state's object ("Exit" without one) and stays fired until its state is left.
class RulesContainer {
public:
    static void Describe(::Type<RulesContainer>& type);

    void SetActive(State& state, bool active);
    void Tick(State& state);
    std::string GetParameterName() const;
    bool IsTriggered() const { return m_lastResult; }
    State* DestinationState() const { return m_destinationState.Get(); }
    const std::vector<Ref<Rule>>& Rules() const { return m_rules; }

    Ref<State> m_destinationState;
    std::vector<Ref<Rule>> m_rules;

private:
    void SetParameter(bool value) const;

    Ref<State> m_currentState;
    bool m_lastResult = false;
};

/// A state of the graph, listed as a listener of its state on the machine. It holds the machine still (speed 0)
/// from its entry until a container has fired and all its actions have finished.
class State : public AnimatorStateListener {
public:
    static void Describe(::Type<State>& type);

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorState& state) override;
    void OnStateExit(Animator& animator, const AnimatorState& state) override;

    Animator* StateMachine() const { return m_stateMachine.Get(); }
    bool IsFinished() const { return m_isFinished; }
    const std::vector<Ref<Action>>& Actions() const { return m_actions; }

protected:
    virtual void OnRuleContainerTriggered(RulesContainer& /*container*/) {}
    virtual bool IsAvailableToFinish(bool someRuleTriggered) const { return someRuleTriggered && m_isFinished; }

private:
    std::vector<Ref<Action>> m_actions;
    std::vector<RulesContainer> m_rulesContainers;
    Ref<Animator> m_stateMachine;
    bool m_isFinished = false;
};

}  // namespace Scenario

/// Restarts the scenario at every scene load: while its state is current, a starting load plays the entry state.
/// Placed on the machine's own object it hears every state, so any state gives way to the entry state.
class MainScenarioStateBreaker : public AnimatorStateListener {
public:
    static void Describe(::Type<MainScenarioStateBreaker>& type);

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateExit(Animator& animator, const AnimatorState& state) override;
    void OnDestroy() override;

private:
    void OnSceneStartLoad();
    void Unsubscribe();

    std::string m_onStartLoadingEntryState = "EntryState";
    Ref<Animator> m_stateMachine;
    bool m_subscribed = false;
};
