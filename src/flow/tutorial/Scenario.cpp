/*
 * Drives a graph of states on an animator. Entering a state freezes the animator, runs the actions
 * and arms the rule containers; each update ticks the unfinished actions first and the containers
 * after them. A container whose rules hold sets a bool on the machine, and the speed returns to 1
 * once the state may finish. Leaving the state disarms the containers and stops the actions. A
 * separate listener sends the machine to its entry state when a scene starts loading.
 */
#include "flow/tutorial/Scenario.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "flow/LoadingScreen.h"

namespace Scenario {

void Rule::Describe(::Type<Rule>& type) {
    type.Base<ConfigAsset>();
}

void Rule::SetActive(State& state, bool /*active*/) {
    // The flag is ignored, so CurState is set on leaving as well and is not cleared; a derived
    // rule that cares must look at the flag itself.
    CurState = &state;
}

void Action::Describe(::Type<Action>& type) {
    type.Base<ConfigAsset>();
}

void Action::Run() {
    StartTime = static_cast<float>(Time::Now());
    // The asset keeps its fields between runs. Without this reset a second entry would find
    // Finished still true, and State::OnStateUpdate would skip the action. An override of Run
    // should therefore call the base first.
    Finished = false;
}

void RulesContainer::Describe(::Type<RulesContainer>& type) {
    type.Field("m_destinationState", &RulesContainer::m_destinationState).Field("m_rules", &RulesContainer::m_rules);
}

void RulesContainer::SetActive(State& state, bool active) {
    for (const Ref<Rule>& rule : m_rules)
        if (rule) rule->SetActive(state, active);
    if (active) {
        m_currentState = &state;
        m_lastResult = false;
    } else if (m_lastResult) {
        // Only a container that fired has set its parameter, so only that one takes it back; left
        // true, it would still be set at the next visit.
        SetParameter(false);
    }
}

void RulesContainer::Tick(State& state) {
    bool all = true;
    // Every rule is ticked and asked, also after one said no: some act when asked, in list order.
    for (const Ref<Rule>& rule : m_rules) {
        if (!rule) continue;
        rule->Tick(state);
        // The call stands left of && on purpose: the other way round, a false `all` would keep the
        // rule from being asked.
        all = rule->IsTriggered() && all;
    }
    // Fires once per entry; rules that stop holding later do not undo it. With no rules `all`
    // stays true, so the container fires on its first tick.
    if (all && !m_lastResult) {
        m_lastResult = true;
        SetParameter(true);
    }
}

std::string RulesContainer::GetParameterName() const {
    return m_destinationState ? m_destinationState->Owner().Name() : "Exit";
}

void RulesContainer::SetParameter(bool value) const {
    if (m_currentState)
        if (Animator* machine = m_currentState->StateMachine()) machine->SetBool(GetParameterName(), value);
}

void State::Describe(::Type<State>& type) {
    type.Base<AnimatorStateListener>()
        .Field("m_actions", &State::m_actions)
        .Field("m_rulesContainers", &State::m_rulesContainers);
}

void State::OnStateEnter(Animator& animator, const AnimatorState& /*state*/) {
    m_stateMachine = &animator;
    // Updates must keep coming at speed 0, because OnStateUpdate is what sets the speed back to 1.
    animator.SetSpeed(0);
    m_isFinished = false;
    for (const Ref<Action>& action : m_actions)
        if (action) action->Run();
    for (RulesContainer& container : m_rulesContainers) container.SetActive(*this, true);
}

void State::OnStateUpdate(Animator& animator, const AnimatorState& /*state*/) {
    bool all = true;
    for (const Ref<Action>& action : m_actions) {
        // Empty and finished entries do not hold the state back, so a state without actions counts
        // as finished on its first update.
        if (!action || action->Finished) continue;
        action->Tick();
        all = all && action->Finished;
    }
    m_isFinished = all;
    bool some = false;
    for (RulesContainer& container : m_rulesContainers) {
        // Remembered to catch the moment of firing, so that OnRuleContainerTriggered is called
        // once per entry. The loop goes on after a hit, so several containers can fire in one
        // update.
        bool before = container.IsTriggered();
        container.Tick(*this);
        some = some || container.IsTriggered();
        if (!before && container.IsTriggered()) {
            OnRuleContainerTriggered(container);
            some = true;
        }
    }
    // A fired container stays fired, so the two conditions need not meet in one frame: fired in
    // frame 10 with the last action done in frame 50, the speed rises in frame 50.
    if (IsAvailableToFinish(some)) animator.SetSpeed(1);
}

void State::OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {
    for (RulesContainer& container : m_rulesContainers) container.SetActive(*this, false);
    for (const Ref<Action>& action : m_actions)
        if (action) action->Stop();
}

}  // namespace Scenario

void MainScenarioStateBreaker::Describe(::Type<MainScenarioStateBreaker>& type) {
    type.Base<AnimatorStateListener>().Field("m_onStartLoadingEntryState",
                                             &MainScenarioStateBreaker::m_onStartLoadingEntryState);
}

void MainScenarioStateBreaker::OnStateEnter(Animator& animator, const AnimatorState& /*state*/) {
    m_stateMachine = &animator;
    // Keeps a second entry without an exit in between from adding the handler twice.
    if (m_subscribed) return;
    LoadingScreen::Instance().EventSceneStartLoad.Add(this, &MainScenarioStateBreaker::OnSceneStartLoad);
    m_subscribed = true;
}

void MainScenarioStateBreaker::OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {
    Unsubscribe();
}

void MainScenarioStateBreaker::OnDestroy() {
    Unsubscribe();
}

void MainScenarioStateBreaker::Unsubscribe() {
    // Reached from both the exit and the destruction; the flag makes the second call do nothing.
    if (!m_subscribed) return;
    m_subscribed = false;
    if (LoadingScreen* loading = LoadingScreen::TryInstance())
        loading->EventSceneStartLoad.Remove(this, &MainScenarioStateBreaker::OnSceneStartLoad);
}

void MainScenarioStateBreaker::OnSceneStartLoad() {
    if (m_stateMachine) m_stateMachine->Play(m_onStartLoadingEntryState);
}
