#pragma once
// The rules that the tutorial's exits wait for: the game's state, the hints' preference flag, the player's first
// gate, the end of a state's own actions, and the hiding of a state's texts.

#include "core/GameMode.h"
#include "flow/tutorial/Scenario.h"
#include "progression/links/InterfaceRef.h"

class PlayerLink;
namespace Level {
class Gate;
class Section;
}  // namespace Level

namespace Scenario {

/// True in the target game state, but never while the loading screen loads a scene.
class CurrentGameState : public Rule {
public:
    static void Describe(::Type<CurrentGameState>& type);
    bool IsTriggered() override;

private:
    MainManagerTypes::GameState m_targetGameState = MainManagerTypes::GameState::MainMenu;
};

/// True until the in-game hints have been marked as shown.
class FirstInGameHintsNotShowed : public Rule {
public:
    static void Describe(::Type<FirstInGameHintsNotShowed>& type);
    bool IsTriggered() override;
};

/// Once the other rule holds (or at once without one), the first asking starts hiding every text of the state;
/// from then on it answers true until it is activated again.
class OtherRulesEndedForHideText : public Rule {
public:
    static void Describe(::Type<OtherRulesEndedForHideText>& type);
    void SetActive(State& state, bool active) override;
    bool IsTriggered() override;

private:
    Ref<Rule> m_otherRule;
    bool m_hideTextStarted = false;
};

/// Fires at the player's first judged gate, or earlier when the player reaches the first section with gates.
class PlayerPassedGates : public Rule {
public:
    static void Describe(::Type<PlayerPassedGates>& type);
    void SetActive(State& state, bool active) override;
    bool IsTriggered() override { return m_isTriggered; }

private:
    void OnGatePassed(Level::Gate* gate, bool damaged);
    void OnFirstSectionOfNotGatePassed(Level::Section* section);

    bool m_triggerOnFirstNotGateColumn = true;
    bool m_isTriggered = false;
    InterfaceRef<PlayerLink> m_player;
};

/// True once every action of the state has finished.
class TrueOnStateEnd : public Rule {
public:
    static void Describe(::Type<TrueOnStateEnd>& type);
    bool IsTriggered() override;
};

}  // namespace Scenario
