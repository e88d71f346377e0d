/*
 * Supplies the answers that the tutorial's states poll through IsTriggered. Three of the rules
 * work the answer out afresh at each asking, from the game flow, the preferences or the current
 * state. The other two latch a flag, which their SetActive clears so that a rule can be used
 * again. Activation therefore has to come before the asking, and for the gate rule it is also what
 * connects it to the player's events.
 */
#include "flow/tutorial/ScenarioRules.h"

#include "engine/scene/FieldTraits.h"
#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"
#include "flow/LoadingScreen.h"
#include "flow/tutorial/ScenarioActions.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"

namespace Scenario {

void CurrentGameState::Describe(::Type<CurrentGameState>& type) {
    type.Base<Rule>().Field("m_targetGameState", &CurrentGameState::m_targetGameState);
}

bool CurrentGameState::IsTriggered() {
    // The state changes when the scene has loaded, before the loading screen has gone.
    if (LoadingScreen* loading = LoadingScreen::TryInstance(); loading && loading->IsLoading()) return false;
    // Without a game flow the answer is false, so an exit waiting on this rule stays shut.
    GameFlowLink* flow = GameFlowLink::Current();
    return flow && flow->CurrentGameState() == m_targetGameState;
}

void FirstInGameHintsNotShowed::Describe(::Type<FirstInGameHintsNotShowed>& type) {
    type.Base<Rule>();
}

bool FirstInGameHintsNotShowed::IsTriggered() {
    // A store without the key reads as 0 and triggers the rule; MarkFirstInGameHintsShowed writes
    // 1, and from then on it answers false.
    return Preferences::Get().GetInt(ScenarioKeys::FirstInGameHintsShowed, 0) != 1;
}

void OtherRulesEndedForHideText::Describe(::Type<OtherRulesEndedForHideText>& type) {
    type.Base<Rule>().Field("m_otherRule", &OtherRulesEndedForHideText::m_otherRule);
}

void OtherRulesEndedForHideText::SetActive(State& state, bool active) {
    Rule::SetActive(state, active);
    // Cleared on deactivation as well as activation, so the next use asks the other rule again and
    // hides the texts again.
    m_hideTextStarted = false;
}

bool OtherRulesEndedForHideText::IsTriggered() {
    // Once latched, the other rule is no longer asked: the answer stays true even if that rule
    // turns false, and StartHide is not called a second time.
    if (m_hideTextStarted) return true;
    if (m_otherRule && !m_otherRule->IsTriggered()) return false;
    if (CurState)
        for (const Ref<Action>& action : CurState->Actions())
            if (auto* text = dynamic_cast<ShowTextAction*>(action.Get())) text->StartHide();
    // Set even when there is no current state or it holds no text. True means that hiding has been
    // started, not that the fade-out is over.
    m_hideTextStarted = true;
    return true;
}

void PlayerPassedGates::Describe(::Type<PlayerPassedGates>& type) {
    type.Base<Rule>().Field("m_triggerOnFirstNotGateColumn", &PlayerPassedGates::m_triggerOnFirstNotGateColumn);
}

void PlayerPassedGates::SetActive(State& state, bool active) {
    Rule::SetActive(state, active);
    m_isTriggered = false;
    if (active) {
        GameFlowLink* flow = GameFlowLink::Current();
        // The player is kept so that deactivation unsubscribes from the same one that was
        // subscribed to here.
        m_player = flow ? flow->Player() : nullptr;
        if (!m_player) return;
        if (m_triggerOnFirstNotGateColumn)
            m_player->EventFirstSectionOfNotGatePassed.Add(this, &PlayerPassedGates::OnFirstSectionOfNotGatePassed);
        m_player->EventGatePassed.Add(this, &PlayerPassedGates::OnGatePassed);
        return;
    }
    if (m_player) {
        m_player->EventGatePassed.Remove(this, &PlayerPassedGates::OnGatePassed);
        // The same setting guards both adding and removing this handler, so it must not change
        // while the rule is active.
        if (m_triggerOnFirstNotGateColumn)
            m_player->EventFirstSectionOfNotGatePassed.Remove(this, &PlayerPassedGates::OnFirstSectionOfNotGatePassed);
    }
    m_player = nullptr;
}

void PlayerPassedGates::OnGatePassed(Level::Gate* /*gate*/, bool /*damaged*/) {
    // The damage flag is ignored: a struck gate counts as much as a clean pass.
    m_isTriggered = true;
}

void PlayerPassedGates::OnFirstSectionOfNotGatePassed(Level::Section* /*section*/) {
    m_isTriggered = true;
}

void TrueOnStateEnd::Describe(::Type<TrueOnStateEnd>& type) {
    type.Base<Rule>();
}

bool TrueOnStateEnd::IsTriggered() {
    return CurState && CurState->IsFinished();
}

}  // namespace Scenario
