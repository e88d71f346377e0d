/*
 * Checks what the balance tables answer about figures, worlds, boosters, gates, colours and hint
 * prices, and what is reported when the tables contradict each other. The tests query through
 * Tables(), change the player's state through Items() and Holder(), and then compare the new
 * answers. A Capture collects the messages broadcast while it exists, so it is declared before the
 * calls it observes. Three tests free the manager partway: to edit the component itself, to see
 * the worlds cleared, or to load a different resource root.
 */
#include "ProgressionFixture.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"

namespace {

using namespace Tests;

class BalanceTest : public ProgressionTest {};

TEST_F(BalanceTest, FiguresAreNumberedChainedAndConfiguredInListOrder) {
    const auto& figures = Tables().Figures();
    ASSERT_EQ(figures.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Numbers follow list position and start at 1, so index 0 holds number 1 and has no
        // previous figure.
        EXPECT_EQ(figures[static_cast<size_t>(i)]->Number(), i + 1);
        EXPECT_EQ(figures[static_cast<size_t>(i)]->PrevFigure(),
                  i == 0 ? nullptr : figures[static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(FigureAt(3).StatsForOpen().m_scores, 200);
    EXPECT_EQ(FigureAt(6).RestoreMinPercents(), 70);
    // This index is zero-based, unlike Number(): D is figure 4 and gives 3. An unknown or null
    // name gives -1.
    EXPECT_EQ(Tables().GetFormIndex("D"), 3);
    EXPECT_EQ(Tables().GetFormIndex("Nobody"), -1);
    EXPECT_EQ(Tables().GetFormIndex(nullptr), -1);
    EXPECT_EQ(Tables().GetNext(6), nullptr);
    EXPECT_EQ(Tables().GetNext(-1), nullptr);
    EXPECT_EQ(Tables().GetLastOpenedSingleLevel(), 0);

    // Number 0, which stands for no figure in the list, still counts as bought.
    EXPECT_TRUE(Tables().GetFigureByNumberIsBought(0));
    EXPECT_TRUE(Tables().GetFigureByNumberIsBought(1));
    EXPECT_FALSE(Tables().GetFigureByNumberIsBought(2));
    EXPECT_FALSE(Tables().GetFigureByNumberIsBought(7));  // beyond the list: not bought
    // Buying number 6 covers the lower numbers too, so one purchase is enough for a start figure
    // anywhere in the list.
    Items().Figures().Buy(FigureAt(6));
    EXPECT_TRUE(Tables().StartFigureForPossibleAdsIsBought());
    EXPECT_FALSE(Tables().TargetFigureForRateUsIsBought());  // figure 9 does not exist
}

TEST_F(BalanceTest, AMissingFigureEndsTheListAndLeavesTheWorldsShort) {
    BalanceManager::FreeInstance();
    BalanceManager* templ = BalanceManager::GetComponentOnly();
    auto& forms = const_cast<Table<Ref<Figure>>&>(templ->StartRandomFigures());
    Ref<Figure> second = forms[1];
    // The entry is cleared in place through the const_cast, so it has to be put back. That happens
    // before the expectations, and a failing one therefore leaves no gap behind.
    forms[1] = nullptr;
    std::vector<std::string> problems = templ->FindProblems();
    forms[1] = second;
    EXPECT_EQ(problems.size(), 1u);  // two worlds need six figures
    EXPECT_NE(problems[0].find("BalanceManager.yaml:"), std::string::npos) << problems[0];
}

TEST_F(BalanceTest, LookupsAnswerNoneOutsideTheirRanges) {
    EXPECT_EQ(Tables().GetHealthDesc(0, GameMode::Single, "A")->HealthCount(), 1);
    EXPECT_EQ(Tables().GetHealthDesc(1, GameMode::Single, "A")->HealthCount(), 2);
    EXPECT_EQ(Tables().GetHealthDesc(1, GameMode::Single, "A")->Cost(), 20);
    // The first argument counts from 0: 0 and 1 give the first two entries, and an index past the
    // end gives null instead of the last entry.
    EXPECT_EQ(Tables().GetHealthDesc(3, GameMode::Single, "A"), nullptr);

    auto& magnet = Content<Tests::Booster>("Prefabs/Boosters/Magnet");
    auto& shield = Content<Tests::Booster>("Prefabs/Boosters/Shield");
    EXPECT_EQ(magnet.Number(), 1);
    EXPECT_EQ(shield.Number(), 2);
    EXPECT_EQ(shield.m_previous, &magnet);
    const BoosterWithUpgrades& config = Tables().BoosterConfigs()[0];
    // The manager's lookup has to agree with the config's own at both ends of the range. The fixed
    // expectations below then pin the values: levels start at 1, so 0 has no entry, 2 is the
    // magnet's last and 3 is beyond it.
    for (int level = -1; level <= 3; ++level)
        EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet, level), config.GetByLevel(level)) << level;
    EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet, 0), nullptr);
    EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet, 2)->TargetValue(), 2);
    EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet, 3), nullptr);
    EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet), nullptr);  // level 0 saved
    // Without a level argument the lookup uses the saved level. Raising it from 0 to 1 turns the
    // null answer into the first upgrade, which costs 100.
    Items().IncBoosterLevel(magnet);
    EXPECT_EQ(Tables().GetBoosterLevelDesc(magnet)->Cost(), 100);
    EXPECT_EQ(Tables().GetBoosterMaxLevel(shield), 1);

    auto gates = Tables().GetGateConfigs("A");
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[1], &Content<Tests::GateConfigs>("Prefabs/Gates/GatesA2"));
    EXPECT_TRUE(Tables().GetGateConfigs("F").empty());
}

TEST_F(BalanceTest, HintOverridesAndUsableColours) {
    Capture<HintPriceChancghed> prices;
    // Zero is a real override that makes hints free. A negative value removes the override, and
    // the price falls back to the configured 150.
    Tables().SetHintPriceOverride(0);
    EXPECT_EQ(Tables().GetHintPrice(), 0);
    Tables().SetHintPriceOverride(-1);
    EXPECT_EQ(Tables().GetHintPrice(), 150);
    ASSERT_EQ(prices.got.size(), 2u);
    EXPECT_EQ(prices.got[0].NewHintPrice, 0);
    // The message carries the price now in force, not the argument: the call with -1 announces
    // 150.
    EXPECT_EQ(prices.got[1].NewHintPrice, 150);

    auto& red = Content<Tests::Chromaticity>("Prefabs/Colors/Red");
    auto& blue = Content<Tests::Chromaticity>("Prefabs/Colors/Blue");
    Items().Colors().Buy(blue);
    // Red is usable without a purchase because it is free, and the result keeps table order.
    EXPECT_EQ(Tables().GetAvailableForUseChromaticities(), (std::vector<Interactives::IChromaticity*>{&red, &blue}));
    // SwitchEnabled toggles. The first call takes red out of the usable colours although it still
    // counts as bought, and the second brings it back and leaves no disabled name stored.
    Holder().Settings().SwitchEnabled(red);
    EXPECT_EQ(Tables().GetAvailableForUseChromaticities(), (std::vector<Interactives::IChromaticity*>{&blue}));
    Holder().Settings().SwitchEnabled(red);
    EXPECT_TRUE(Holder().Settings().DisabledColorNames().empty());
}

TEST_F(BalanceTest, WorldsHoldThreeFiguresEachAndOpenWhenTheirOwnFiguresAreBought) {
    WorldData* second = Tables().GetWorld(2);
    ASSERT_NE(second, nullptr);
    // Figures are dealt out in list order, three to a world, so world 2 starts at 3 * (2 - 1) + 1
    // = 4.
    EXPECT_EQ(second->Forms(), (std::vector<Figure*>{&FigureAt(4), &FigureAt(5), &FigureAt(6)}));
    EXPECT_EQ(Tables().GetWorld(&FigureAt(5)), second);
    EXPECT_EQ(Tables().GetWorld("E"), second);
    EXPECT_EQ(Tables().GetWorld("Nobody"), nullptr);
    // The cast selects the overload that takes a figure; a bare nullptr does not say which pointer
    // type is meant.
    EXPECT_EQ(Tables().GetWorld(static_cast<const Figure*>(nullptr)), nullptr);
    EXPECT_EQ(Tables().GetWorldDecor(*second)->Name(), "W2");

    // Another object with a world location's name finds that world; an unknown one is logged.
    SceneObject* namesake = SceneObject::Create("L2");
    auto* stand = namesake->AddComponent<Tests::Location>();
    EXPECT_EQ(Tables().GetWorld(stand), second);
    namesake->SetName("Elsewhere");
    // The count is taken just before the failed lookup, which must return null without raising it.
    int errors = Log::ErrorCount();
    EXPECT_EQ(Tables().GetWorld(stand), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(Tables().Locations()[1]->Number(), 2);

    Items().Figures().Buy(FigureAt(2));
    // Buying number 2 covers number 1 as well, so two of the world's three figures are bought.
    // That is already enough for the world to count as opened, while world 2 has none and stays
    // closed.
    EXPECT_FLOAT_EQ(Tables().GetWorld(1)->CalcProgress(), 2.0f / 3.0f);
    EXPECT_EQ(Tables().GetOpenedWorlds().size(), 1u);
    // Setting the stored number back to 0 undoes the earlier purchase, so buying number 6 alone
    // has to open both worlds.
    Json::Read(Items().Figures(), R"({"m_lastBoughtNumber": 0})");
    Items().Figures().Buy(FigureAt(6));
    EXPECT_EQ(Tables().GetOpenedWorlds().size(), 2u);

    Capture<StartGameEventArgs> starts;
    // One start message prepares locations and gates, and a count of 1 shows that none of these
    // was prepared twice.
    BroadcastEvent::BroadcastEventManager::Instance().Call(StartGameEventArgs());
    EXPECT_EQ(Content<Tests::Location>("Prefabs/Locations/Start").prepared, 1);
    EXPECT_EQ(Content<Tests::Location>("Prefabs/Locations/L1").prepared, 1);
    EXPECT_EQ(Content<Tests::GateConfigs>("Prefabs/Gates/GatesB").prepared, 1);

    BalanceManager::FreeInstance();
    // The world data is read after the manager is gone: freeing it must reset the number and empty
    // the figure list, so that no figures from the old tables remain.
    EXPECT_EQ(second->Number, 0);
    EXPECT_TRUE(second->Forms().empty());
}

TEST_F(BalanceTest, ContradictingTablesAreRefusedWithTheirFileAndLine) {
    // The current instance has to go before the root changes, so that InitInstance builds a new
    // one from the refused tables.
    BalanceManager::FreeInstance();
    Resources::SetRoot(FixtureRoot() / "refused");
    int exceptions = Log::ExceptionCount();
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    BalanceManager::InitInstance();
    // The listener holds a reference to the local vector, so it is removed before that vector goes
    // out of scope.
    Log::RemoveListener(listener);
    // Refusal leaves no instance at all, and the whole attempt logs a single exception.
    EXPECT_EQ(BalanceManager::TryInstance(), nullptr);
    EXPECT_EQ(Log::ExceptionCount(), exceptions + 1);
    ASSERT_FALSE(lines.empty());
    // The last message holds the full report, so all the expected problems are searched for in
    // that one text; loading does not stop at the first contradiction.
    const std::string& report = lines.back();
    for (const char* expected : {"BalanceManager.yaml:6: 1 worlds need 3 figures", "world 1 has no m_location",
                                 "m_starsReward has 1 entries for 2 random targets",
                                 "BalanceManager.yaml:6: m_locationsMenuDecors has 0 entries for 1 worlds"})
        EXPECT_NE(report.find(expected), std::string::npos) << report;
}

}  // namespace
