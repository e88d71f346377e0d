/*
 * Checks how the inventory records opened and bought items, takes payment, stores booster levels
 * and announces changes. OpenedBought works by the highest number, so one purchase covers the
 * items below it, while OpenedBoughtAllNames lists each bought number separately. Items pass from
 * newly opened to opened, or are granted without cost. Items() is the fixture's inventory;
 * trackers declared inside a test start with nothing bought.
 */
#include "ProgressionFixture.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/system/Json.h"
#include "progression/inventory/CorrectSetFormBoughtCheck.h"

namespace {

using namespace Tests;

class InventoryTest : public ProgressionTest {};

TEST_F(InventoryTest, TrackersCountEveryNumberUpToTheHighest) {
    Inventory::OpenedBought& figures = Items().Figures();
    Figure& b = FigureAt(2);
    figures.Buy(FigureAt(3));
    EXPECT_TRUE(figures.IsBought(b));
    EXPECT_TRUE(figures.IsBought(FigureAt(3)));
    EXPECT_FALSE(figures.IsBought(FigureAt(4)));
    figures.Buy(FigureAt(5));
    EXPECT_TRUE(figures.IsBought(FigureAt(4)));  // buying item n buys all below it
    // Buying a lower number afterwards must not pull the highest back from 5 to 2.
    figures.Buy(b);
    EXPECT_EQ(figures.LastBoughtNumber(), 5);

    Inventory::OpenedBought fresh;
    EXPECT_TRUE(fresh.IsBought(FigureAt(1)));  // free figures are bought regardless
    // The score limit is inclusive: 99 is too little and 100 opens the figure. Repeating the check
    // returns false because the figure is already recorded as newly opened, so it is reported
    // once.
    EXPECT_FALSE(fresh.CheckForNewOpened(FigureAt(2), Stats(99, 0)));
    EXPECT_TRUE(fresh.CheckForNewOpened(FigureAt(2), Stats(100, 0)));
    EXPECT_FALSE(fresh.CheckForNewOpened(FigureAt(2), Stats(100, 0)));
    EXPECT_FALSE(fresh.CheckForNewOpened(FigureAt(4), Stats(1000, 0)));  // C, its prerequisite, is not opened
    fresh.MoveNewOpenedToOpened();
    // Moving raises the highest opened number to 2 but keeps the number in the newly opened list.
    EXPECT_EQ(fresh.NewOpenedNumbers(), std::vector<int>{2});
    EXPECT_EQ(fresh.LastOpenedNumber(), 2);

    // Opened needs the prerequisite too: D is below the highest opened number, but C is not opened.
    Inventory::OpenedBought opened;
    // Loading the field sets the highest opened number directly, without the score and
    // prerequisite checks that CheckForNewOpened makes.
    Json::Read(opened, R"({"m_lastOpenedNumber": 5})");
    EXPECT_TRUE(opened.IsOpened(FigureAt(2)));
    EXPECT_FALSE(opened.IsOpened(FigureAt(4)));
}

TEST_F(InventoryTest, TexturesAreBoughtOneByOne) {
    auto& textures = Tables().Textures();
    Inventory::OpenedBoughtAllNames& tracker = Items().Textures();
    tracker.Buy(textures[2]);
    tracker.Buy(textures[1]);
    // This tracker leaves the highest number at -1 and keeps the purchases in the order they were
    // made, here 3 and then 2.
    EXPECT_EQ(tracker.LastBoughtNumber(), -1);
    EXPECT_EQ(tracker.BoughtNumbers(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(Level::IUnlockableExt::IsBought(textures[0]));  // costs 0
    EXPECT_EQ(textures[0].Name(), "1");
    Inventory::OpenedBoughtAllNames fresh;
    EXPECT_FALSE(fresh.IsBought(textures[1]));
}

TEST_F(InventoryTest, BuyingTakesThePriceRemembersALocationAndAnnouncesIt) {
    Capture<PlasticChangedEventArg> plastic;
    Capture<BuyEventArg> bought;
    // The balance is already 10, and setting an equal value sends no message. Going to 4 sends
    // one, with a delta of 4 - 10 = -6.
    Items().SetPlastic(10);
    EXPECT_TRUE(plastic.got.empty());
    Items().SetPlastic(4);
    ASSERT_EQ(plastic.got.size(), 1u);
    EXPECT_EQ(plastic.got[0].NewCount, 4);
    EXPECT_EQ(plastic.got[0].Delta, -6);

    auto& l2 = Content<Tests::Location>("Prefabs/Locations/L2");
    EXPECT_FALSE(Items().CanPay(l2));
    Items().Buy(l2);  // the callers test the balance, not the inventory
    // The location costs 40, so the balance goes from 4 to -36. Buy does not refuse, which makes
    // CanPay a precondition for its callers.
    EXPECT_EQ(Items().Plastic(), -36);
    EXPECT_TRUE(Items().Locations().IsBought(l2));
    EXPECT_EQ(Level::ILocation::LastBoughtLocation.Get(), &l2);
    ASSERT_EQ(bought.got.size(), 1u);
    EXPECT_EQ(bought.got[0].Buy, &l2);
}

TEST_F(InventoryTest, BoosterLevelsGrowTheirListOnRead) {
    auto& shield = Content<Tests::Booster>("Prefabs/Boosters/Shield");
    Tests::Booster third;
    third.m_number = 3;
    EXPECT_EQ(Items().GetBoosterLevel(&third), 0);
    // A booster's level sits at its number minus 1. Merely reading number 3 extends the list to
    // three entries, filled with zeros.
    EXPECT_EQ(Items().BoosterLevels(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Items().IncBoosterLevel(third), 1);
    EXPECT_EQ(Items().GetBoosterLevel(nullptr), 0);
    EXPECT_EQ(Items().IncBoosterLevel(shield), 1);
    EXPECT_EQ(Items().BoosterLevels(), (std::vector<int>{0, 1, 1}));
}

TEST_F(InventoryTest, NewOpenedItemsAreGrantedAndNumbersWithoutAnItemAreSkipped) {
    TestLevel level;
    // The level set here records the items it is told about, which shows below what was actually
    // granted.
    flow.level = &level;
    Inventory::OpenedBought& colors = Items().Colors();
    colors.MoveAllNewOpened(Tables().Chromaticities(), Stats(600, 0));
    EXPECT_EQ(colors.NewOpenedNumbers(), std::vector<int>{2});  // Red is free, Green needs 1000
    colors.CheckForNewOpened(Content<Tests::Chromaticity>("Prefabs/Colors/Green"), Stats(1000, 0));
    // This copy holds only the first two colours, so Green's number 3 cannot be matched to an
    // item.
    std::vector<InterfaceRef<Interactives::IChromaticity>> shorter(Tables().Chromaticities().begin(),
                                                                   Tables().Chromaticities().begin() + 2);
    colors.BuyWithoutCostAllNewOpened(shorter, true);  // number 3 has no item in this list
    EXPECT_EQ(colors.LastBoughtNumber(), 2);
    // Blue was granted and left the list, while the unmatched number 3 stays there and can still
    // be granted later.
    EXPECT_EQ(colors.NewOpenedNumbers(), std::vector<int>{3});
    ASSERT_EQ(level.opened.size(), 1u);
    EXPECT_EQ(level.opened[0]->Name(), "Blue");
}

TEST_F(InventoryTest, TheHintCheckShowsItsObjectByTheFlagAndItsInversion) {
    SceneObject* shown = SceneObject::Create("Shown");
    shown->AddComponent<CorrectSetFormBoughtCheck>();
    SceneObject* inverted = SceneObject::Create("Inverted");
    // The object is switched off before the component is added, so the inversion is already set
    // when SetActive(true) below makes the component active.
    inverted->SetActive(false);
    inverted->AddComponent<CorrectSetFormBoughtCheck>();
    TypeOf<CorrectSetFormBoughtCheck>()
        .FindField("m_invertActivation")
        ->access->Read(inverted->GetComponent<CorrectSetFormBoughtCheck>(), Data::Bool(true),
                       *std::make_unique<ReadContext>());
    inverted->SetActive(true);
    // The flag is still false here, so the plain check hides its object and the inverted one keeps
    // its own visible.
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(inverted->ActiveSelf());
    Capture<CorrectSetFormBoughtEvent> changes;
    Items().SetCheckCorrectSetFormBought(true);
    // Setting the same value again sends no second event.
    Items().SetCheckCorrectSetFormBought(true);
    EXPECT_EQ(changes.got.size(), 1u);
    // This object was inactive when the flag changed, so the check has to keep reacting while its
    // object is switched off.
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(inverted->ActiveSelf());
}

}  // namespace
