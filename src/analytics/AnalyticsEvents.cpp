/*
 * Builds the menus' events: each function gathers its keys and values and hands them to the
 * facade, which records and sends them. The last played mode comes from the profile and figure
 * places from the balance tables; when either manager is absent a fallback value is sent and the
 * event still goes out.
 */
#include "analytics/AnalyticsEvents.h"

#include "analytics/Analytics.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

namespace AnalyticsEvents {

namespace {

// Without a profile this gives Number, which is no playable mode.
GameMode LastPlayedMode() {
    Profile* profile = Profile::TryInstance();
    return profile ? profile->LastGameMode() : GameMode::Number;
}

}  // namespace

int FormaIndex(const std::string& figureName) {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance) return -1;
    const std::vector<Figure*>& figures = balance->Figures();
    // Empty entries are skipped but still counted: in a list of A, none, B, the place of B is 2.
    // Of two figures with one name, the first wins.
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i] && figures[i]->Name() == figureName) return static_cast<int>(i);
    return -1;
}

void ShareClickFromScreen(PanelType screen) {
    Analytics::CustomEvent("ShareClick",
                           {{"FromPanel", Analytics::Name(screen)}, {"GameMode", Analytics::Name(LastPlayedMode())}});
}

// The two modes may differ: the carousel's is part of the panel text, while "GameMode" is the last
// one played.
void ShareClickFromCarousel(GameMode carouselMode) {
    Analytics::CustomEvent("ShareClick", {{"FromPanel", "SwipeFormsPanel." + Analytics::Name(carouselMode)},
                                          {"GameMode", Analytics::Name(LastPlayedMode())}});
}

void SwipeForm(GameMode carouselMode, bool buyFigureTipDone, bool next) {
    Analytics::CustomEvent("SwipeForm", {{"GameMode", Analytics::Enum(carouselMode)},
                                         {"BuyFigureTipDone", buyFigureTipDone},
                                         {"NextFigureDirection", std::string(next ? "Next" : "Prev")}});
}

// The flag is sent as the text "True" or "False", not as a boolean, and an unknown figure is sent
// with index -1.
void SkipForm(const std::string& figureName, bool priceOverridden) {
    Analytics::CustomEvent("SkipForm", {{"FormaName", figureName},
                                        {"FormaIndex", FormaIndex(figureName)},
                                        {"IsTutorialSkip", std::string(priceOverridden ? "True" : "False")}});
}

void ShowAdsForPlastic(PanelType fromPanel) {
    Analytics::CustomEvent("ShowAdsForPlastic", {{"FromPanel", Analytics::Name(fromPanel)},
                                                 {"GameMode", Analytics::Name(LastPlayedMode())}});
}

void SelectMode(GameMode selectedMode) {
    Analytics::CustomEvent("SelectMode", {{"SelectedMode", Analytics::Enum(selectedMode)}});
}

void ApplicationQuit() {
    // The summary goes first so that the flush covers it too.
    Analytics::LogLastCustomEventData("OnApplicationQuit");
    Analytics::FlushEvents();
}

}  // namespace AnalyticsEvents
