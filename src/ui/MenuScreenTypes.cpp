/*
 * Enters the menu's types into the TypeRegistry, each under a fixed text name.
 * RegisterMenuScreenTypes is the one entry point, and it runs five helpers that are private to
 * this file, one per group of screens. The names are typed by hand and match the class names, so
 * renaming a class does not rename its entry. The shared base classes PanelContent and
 * MessageBoardPanel are not registered here.
 */
#include "ui/MenuScreenTypes.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "ui/bonus/DailyBonusPanel.h"
#include "ui/bonus/RateUsPanel.h"
#include "ui/settings/HelpPanel.h"
#include "ui/settings/LangPanel.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/shop/BoostersPanel.h"
#include "ui/shop/BuyHintElement.h"
#include "ui/shop/ColorsPanel.h"
#include "ui/shop/TexturePanel.h"
#include "ui/tips/TipConfig.h"
#include "ui/tips/TipKinds.h"
#include "ui/widgets/FigureIcon.h"
#include "ui/widgets/MenuLabels.h"
#include "ui/widgets/PanelButtons.h"
#include "ui/widgets/Rating.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/worlds/WorldsPanel.h"

namespace {

// Holds the tip containers, TipConfig and TipItem, as well as the tips themselves. A new tip class
// needs its own line, since registering one type here does nothing for the types derived from it.
void RegisterTipTypes() {
    TypeRegistry::Register<TipConfig>("TipConfig");
    TypeRegistry::Register<TipItem>("TipItem");
    TypeRegistry::Register<MultiTips>("MultiTips");
    TypeRegistry::Register<FirstLaunchTip>("FirstLaunchTip");
    TypeRegistry::Register<ChangeModeTip>("ChangeModeTip");
    TypeRegistry::Register<BuyFigureTip>("BuyFigureTip");
    TypeRegistry::Register<BuyBoosterTip>("BuyBoosterTip");
    TypeRegistry::Register<BuyTipCorrectSetFormTip>("BuyTipCorrectSetFormTip");
    TypeRegistry::Register<FirstShowPanelTip>("FirstShowPanelTip");
    TypeRegistry::Register<FirstShowPanelTipTaskStars>("FirstShowPanelTipTaskStars");
}

// Cards, items and slots are registered beside the panels that use them, because each call names
// exactly one class.
void RegisterShopTypes() {
    TypeRegistry::Register<BoostersPanel>("BoostersPanel");
    TypeRegistry::Register<BoosterCard>("BoosterCard");
    TypeRegistry::Register<BoosterItem>("BoosterItem");
    TypeRegistry::Register<ColorsPanel>("ColorsPanel");
    TypeRegistry::Register<ColorElement>("ColorElement");
    TypeRegistry::Register<TexturePanel>("TexturePanel");
    TypeRegistry::Register<TextureSlot>("TextureSlot");
    TypeRegistry::Register<BuyHintElement>("BuyHintElement");
}

void RegisterSettingsTypes() {
    TypeRegistry::Register<SettingsPanel>("SettingsPanel");
    TypeRegistry::Register<MusicButton>("MusicButton");
    TypeRegistry::Register<SoundButton>("SoundButton");
    TypeRegistry::Register<VibroButton>("VibroButton");
    TypeRegistry::Register<HyroButton>("HyroButton");
    TypeRegistry::Register<LangPanel>("LangPanel");
    TypeRegistry::Register<LangPanelElement>("LangPanelElement");
    TypeRegistry::Register<HelpPanel>("HelpPanel");
    TypeRegistry::Register<HelpPanelElement>("HelpPanelElement");
    // A type nested in a class is registered as outer name, dot, inner name, not with the C++
    // double colon. The string has to be kept in step by hand if either class is renamed.
    TypeRegistry::Register<HelpPanel::HelpPanelElementConfig>("HelpPanel.HelpPanelElementConfig");
}

// One header can supply several entries: the daily-bonus header alone gives the panel, its element
// and its opener, and each has its own line.
void RegisterWorldsAndBonusTypes() {
    TypeRegistry::Register<WorldsPanel>("WorldsPanel");
    TypeRegistry::Register<WorldElement>("WorldElement");
    TypeRegistry::Register<WorldFormElement>("WorldFormElement");
    TypeRegistry::Register<DailyBonusPanel>("DailyBonusPanel");
    TypeRegistry::Register<DailyBonusElement>("DailyBonusElement");
    TypeRegistry::Register<DailyBonusOpener>("DailyBonusOpener");
    TypeRegistry::Register<RateUsPanel>("RateUsPanel");
    TypeRegistry::Register<RateUsButton>("RateUsButton");
}

// Small parts that sit on many screens, such as labels, icons and buttons. The last entry is again
// a nested type, so it takes the dotted form of its name.
void RegisterWidgetTypes() {
    TypeRegistry::Register<Rating>("Rating");
    TypeRegistry::Register<ShowPanelButton>("ShowPanelButton");
    TypeRegistry::Register<PanelBackButton>("PanelBackButton");
    TypeRegistry::Register<TotalPlasticLabel>("TotalPlasticLabel");
    TypeRegistry::Register<FormStatsLabel>("FormStatsLabel");
    TypeRegistry::Register<FormIconItem>("FormIconItem");
    TypeRegistry::Register<FigureIcon>("FigureIcon");
    TypeRegistry::Register<ScrollInfo>("ScrollInfo");
    TypeRegistry::Register<GalaxyAlphaSetter>("GalaxyAlphaSetter");
    TypeRegistry::Register<OpenUrlButton>("OpenUrlButton");
    TypeRegistry::Register<OpenHomePage>("OpenHomePage");
    TypeRegistry::Register<LeaderboardsButton>("LeaderboardsButton");
    TypeRegistry::Register<AchievementsButton>("AchievementsButton");
    TypeRegistry::Register<TrophiesButton>("TrophiesButton");
    TypeRegistry::Register<ShareButton>("ShareButton");
    TypeRegistry::Register<StatsButton>("StatsButton");
    TypeRegistry::Register<ButtonClickSoundSetter>("ButtonClickSoundSetter");
    TypeRegistry::Register<ButtonClickSoundSetter::ListOfButtons>("ButtonClickSoundSetter.ListOfButtons");
}

}  // namespace

// The helpers have internal linkage, so this is the only place they can be called from. A helper
// added above registers nothing until it is called here as well.
void RegisterMenuScreenTypes() {
    RegisterTipTypes();
    RegisterShopTypes();
    RegisterSettingsTypes();
    RegisterWorldsAndBonusTypes();
    RegisterWidgetTypes();
}
