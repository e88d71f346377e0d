/*
 * Binds the tutorial's classes to the names under which the type registry knows them: first the
 * container, the state and the breaker, then the rules, then the actions. Game::RegisterTypes
 * calls it, and Application does that before it loads the boot scene. A new rule or action needs
 * its own line here.
 */
#include "flow/tutorial/TutorialTypes.h"

#include "engine/scene/Type.h"
#include "flow/tutorial/Scenario.h"
#include "flow/tutorial/ScenarioActions.h"
#include "flow/tutorial/ScenarioRules.h"

void RegisterTutorialTypes() {
    TypeRegistry::Register<Scenario::RulesContainer>("Scenario.RulesContainer");
    TypeRegistry::Register<Scenario::State>("Scenario.State");
    // This name has no Scenario prefix because the class lies outside that namespace.
    TypeRegistry::Register<MainScenarioStateBreaker>("MainScenarioStateBreaker");

    TypeRegistry::Register<Scenario::CurrentGameState>("Scenario.CurrentGameState");
    TypeRegistry::Register<Scenario::FirstInGameHintsNotShowed>("Scenario.FirstInGameHintsNotShowed");
    TypeRegistry::Register<Scenario::OtherRulesEndedForHideText>("Scenario.OtherRulesEndedForHideText");
    TypeRegistry::Register<Scenario::PlayerPassedGates>("Scenario.PlayerPassedGates");
    TypeRegistry::Register<Scenario::TrueOnStateEnd>("Scenario.TrueOnStateEnd");

    TypeRegistry::Register<Scenario::NothingAction>("Scenario.NothingAction");
    TypeRegistry::Register<Scenario::DisableSpeedUpAction>("Scenario.DisableSpeedUpAction");
    TypeRegistry::Register<Scenario::MarkFirstInGameHintsShowedAction>("Scenario.MarkFirstInGameHintsShowedAction");
    TypeRegistry::Register<Scenario::ShowTextAction>("Scenario.ShowTextAction");
    TypeRegistry::Register<Scenario::CompositeShowTextOnGatePassAction>("Scenario.CompositeShowTextOnGatePassAction");
}
