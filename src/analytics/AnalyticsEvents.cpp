#include "analytics/AnalyticsEvents.h"

#include "analytics/Analytics.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

namespace AnalyticsEvents {

namespace {

using Data = Analytics::EventData;

GameMode CurrentMode() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->CurrentGameMode() : GameMode::Number;
}

GameMode LastPlayedMode() {
    Profile* profile = Profile::TryInstance();
    return profile ? profile->LastGameMode() : GameMode::Number;
}

/// GameMode of the current run by name, and the flown figure.
Data RunData() {
    std::string figure = FlownFigureName();
    return {{"GameMode", Analytics::Name(CurrentMode())}, {"FormaName", figure}, {"FormaIndex", FormaIndex(figure)}};
}

Data RunData(PanelType fromPanel) {
    Data data = RunData();
    data["FromPanel"] = Analytics::Enum(fromPanel);
    return data;
}

}  // namespace

int FormaIndex(const std::string& figureName) {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance) return -1;
    const std::vector<Figure*>& figures = balance->Figures();
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i] && figures[i]->Name() == figureName) return static_cast<int>(i);
    return -1;
}

std::string FlownFigureName() {
    GameFlowLink* flow = GameFlowLink::Current();
    PlayerLink* player = flow ? flow->Player() : nullptr;
    Figure* figure = player ? player->Forma() : nullptr;
    return figure ? figure->Name() : "None";
}

int BoughtFigures() {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance || !Profile::TryInstance()) return 0;
    int count = 0;
    for (Figure* figure : balance->Figures())
        if (figure && Level::IUnlockableExt::IsBought(*figure)) ++count;
    return count;
}

void StartGame(const std::string& figureName) {
    Analytics::CustomEvent("StartGame", {{"GameMode", Analytics::Name(CurrentMode())},
                                         {"FormaName", figureName},
                                         {"FormaIndex", FormaIndex(figureName)},
                                         {"BoughtFigures", BoughtFigures()}});
}

void FormDone(const std::string& figureName, float realTimeOfPass, float gameTimeOfPass) {
    Analytics::CustomEvent("FormDone", {{"GameMode", Analytics::Name(CurrentMode())},
                                        {"FormaName", figureName},
                                        {"FormaIndex", FormaIndex(figureName)},
                                        {"BoughtFigures", BoughtFigures()},
                                        {"RealTimeOfPassForm", realTimeOfPass},
                                        {"GameTimeOfPassForm", gameTimeOfPass}});
}

void FirstDead() {
    Analytics::CustomEvent("FirstDead");
}

void Dead() {
    Analytics::CustomEvent("Dead");
}

void PlayerDead() {
    Analytics::CustomEvent("PlayerDead", RunData());
}

void Resurect() {
    Analytics::CustomEvent("Resurect", RunData());
}

void ResurectProposed() {
    Analytics::CustomEvent("ResurectProposed", RunData(PanelType::CountingPanel));
}

void StartMenuFromPause() {
    Analytics::CustomEvent("StartMenu", RunData(PanelType::PausePanel));
}

void StartMenuFromResult(PanelType resultPanel) {
    Analytics::CustomEvent("StartMenu", RunData(resultPanel));
}

void StartMenuAfterLanguageChange() {
    Analytics::CustomEvent("StartMenu", {{"FromPanel", Analytics::Enum(PanelType::SelectLanguagePanel)},
                                         {"GameMode", Analytics::Name(LastPlayedMode())},
                                         {"FormaName", std::string("None")},
                                         {"FormaIndex", -1}});
}

void RestoreProgressProposed() {
    Analytics::CustomEvent("RestoreProgressProposed", RunData(PanelType::FigureProgressPanel));
}

void RestoreProgress() {
    Analytics::CustomEvent("RestoreProgress", RunData(PanelType::FigureProgressPanel));
}

void DoublePlasticProposed(PanelType resultPanel) {
    Analytics::CustomEvent("DoublePlasticProposed", RunData(resultPanel));
}

void SharingProposed(PanelType resultPanel) {
    Analytics::CustomEvent("SharingProposed", RunData(resultPanel));
}

void DoublePlastic(PanelType resultPanel) {
    Analytics::CustomEvent("DoublePlastic", RunData(resultPanel));
}

void ShareClickFromResult(PanelType resultPanel) {
    Analytics::CustomEvent("ShareClick", RunData(resultPanel));
}

void ShareClickFromScreen(PanelType screen) {
    Analytics::CustomEvent("ShareClick",
                           {{"FromPanel", Analytics::Name(screen)}, {"GameMode", Analytics::Name(LastPlayedMode())}});
}

void ShareClickFromCarousel(GameMode carouselMode) {
    Analytics::CustomEvent("ShareClick", {{"FromPanel", "SwipeFormsPanel." + Analytics::Name(carouselMode)},
                                          {"GameMode", Analytics::Name(LastPlayedMode())}});
}

void ClickOpenPanelButton(PanelType targetPanel) {
    Analytics::CustomEvent("ClickOpenPanelButton", {{"TargetPanel", Analytics::Name(targetPanel)},
                                                    {"GameMode", Analytics::Enum(LastPlayedMode())}});
}

void SwipeForm(GameMode carouselMode, bool buyFigureTipDone, bool next) {
    Analytics::CustomEvent("SwipeForm", {{"GameMode", Analytics::Enum(carouselMode)},
                                         {"BuyFigureTipDone", buyFigureTipDone},
                                         {"NextFigureDirection", std::string(next ? "Next" : "Prev")}});
}

void SkipForm(const std::string& figureName, bool priceOverridden) {
    Analytics::CustomEvent("SkipForm", {{"FormaName", figureName},
                                        {"FormaIndex", FormaIndex(figureName)},
                                        {"IsTutorialSkip", std::string(priceOverridden ? "True" : "False")}});
}

void ShowAdsForPlastic(PanelType fromPanel) {
    Analytics::CustomEvent("ShowAdsForPlastic", {{"FromPanel", Analytics::Name(fromPanel)},
                                                 {"GameMode", Analytics::Name(LastPlayedMode())}});
}

void BuyCheckCorrectSetForm(int newPlasticValue) {
    Analytics::CustomEvent("BuyCheckCorrectSetForm",
                           {{"GameMode", Analytics::Enum(LastPlayedMode())}, {"NewPlasticValue", newPlasticValue}});
}

void BuyHeart(int healthCount, int newPlasticValue) {
    Analytics::CustomEvent("BuyHeart", {{"GameMode", Analytics::Enum(LastPlayedMode())},
                                        {"HealthCount", healthCount},
                                        {"NewPlasticValue", newPlasticValue}});
}

void SelectMode(GameMode selectedMode) {
    Analytics::CustomEvent("SelectMode", {{"SelectedMode", Analytics::Enum(selectedMode)}});
}

void PanelShow(PanelType panel) {
    Analytics::CustomEvent(Analytics::Name(panel));
}

void TutorialActionEnd(const std::string& action, float deltaTime) {
    Analytics::CustomEvent("TutorialActionEnd", {{"Action", action}, {"DeltaTime", deltaTime}});
}

void TutorialBoost(const std::string& action, float deltaTime) {
    Analytics::CustomEvent("TutorialBoost", {{"Action", action}, {"DeltaTime", deltaTime}});
}

void ApplicationQuit() {
    Analytics::LogLastCustomEventData("OnApplicationQuit");
    Analytics::FlushEvents();
}

}  // namespace AnalyticsEvents
