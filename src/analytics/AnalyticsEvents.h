#pragma once
// The game's whole vocabulary of custom analytics events: one call per event, sent from the place where the event
// happens. Each call fills the data keys from the game's state as the vocabulary says: "GameMode" is the current
// mode of the game flow or the profile's last played mode, "FormaName" and "FormaIndex" the figure being flown
// unless a figure is named.

#include "core/GameMode.h"
#include "core/PanelType.h"
#include "engine/math/Math.h"

#include <string>

namespace AnalyticsEvents {

using GameMode = MainManagerTypes::GameMode;

// Data helpers.
/// The 0-based place of the figure named so in the balance tables' figure list; -1 when there is none.
int FormaIndex(const std::string& figureName);
/// The figure flown in the current run, or "None" outside runs.
std::string FlownFigureName();
/// The number of figures bought.
int BoughtFigures();

// A run.
/// The run controller is initialised; `figureName` is the figure flown at the start.
void StartGame(const std::string& figureName);
/// The flown figure is replaced: the figure replaced, the run controller's real-time measure of its flight and
/// the game time since it was taken (seconds).
void FormDone(const std::string& figureName, float realTimeOfPass, float gameTimeOfPass);
/// The first death ever on this device; sent just before Dead.
void FirstDead();
void Dead();
/// The death animation has ended.
void PlayerDead();
void Resurect();

// In-run screens.
/// The countdown shows with the offer of a continue.
void ResurectProposed();
/// Leaving for the menu from the pause screen with an empty run.
void StartMenuFromPause();
/// Leaving for the menu from the result screen of that type.
void StartMenuFromResult(PanelType resultPanel);
/// Back to the menu after a change of language.
void StartMenuAfterLanguageChange();
void RestoreProgressProposed();
void RestoreProgress();
void DoublePlasticProposed(PanelType resultPanel);
void SharingProposed(PanelType resultPanel);
void DoublePlastic(PanelType resultPanel);

// Sharing and menus.
void ShareClickFromResult(PanelType resultPanel);
/// From the locations or worlds screen.
void ShareClickFromScreen(PanelType screen);
/// From the figure carousel of that mode: "SwipeFormsPanel.<mode>".
void ShareClickFromCarousel(GameMode carouselMode);
/// A panel button opens a screen that is not already shown.
void ClickOpenPanelButton(PanelType targetPanel);
void SwipeForm(GameMode carouselMode, bool buyFigureTipDone, bool next);
/// A locked figure is bought from the carousel; `priceOverridden` when its override price is 0 or more.
void SkipForm(const std::string& figureName, bool priceOverridden);
void ShowAdsForPlastic(PanelType fromPanel);
void BuyCheckCorrectSetForm(int newPlasticValue);
void BuyHeart(int healthCount, int newPlasticValue);
void SelectMode(GameMode selectedMode);
/// Every screen and board when its show begins.
void PanelShow(PanelType panel);

// Tutorial.
void TutorialActionEnd(const std::string& action, float deltaTime);
void TutorialBoost(const std::string& action, float deltaTime);

/// The summary at quit, then the flush.
void ApplicationQuit();

}  // namespace AnalyticsEvents
