#pragma once
// The analytics events that the menus send from the game's own side. The run controller, the in-run screens, the
// tutorial and the other menus send theirs through their links to the facade (see Analytics.h), from the place where
// each event happens. "GameMode" is the profile's last played mode unless a mode is named.

#include "core/GameMode.h"
#include "core/PanelType.h"

#include <string>

namespace AnalyticsEvents {

using GameMode = MainManagerTypes::GameMode;

/// The 0-based place of the figure named so in the balance tables' figure list; -1 when there is none.
int FormaIndex(const std::string& figureName);

/// From the locations or worlds screen.
void ShareClickFromScreen(PanelType screen);
/// From the figure carousel of that mode: "SwipeFormsPanel.<mode>".
void ShareClickFromCarousel(GameMode carouselMode);
void SwipeForm(GameMode carouselMode, bool buyFigureTipDone, bool next);
/// A locked figure is bought from the carousel; `priceOverridden` when its override price is 0 or more.
void SkipForm(const std::string& figureName, bool priceOverridden);
void ShowAdsForPlastic(PanelType fromPanel);
void SelectMode(GameMode selectedMode);

/// The summary at quit, then the flush.
void ApplicationQuit();

}  // namespace AnalyticsEvents
