/*
 * Drives menu pages, a booster indicator and small helper components in a headless scene and
 * checks what they show after swipes, clicks, purchases and upgrades. Mode page tests get their
 * page from Open, location tests get their panel from SetUp, and the others build just the object
 * they need. A test typically changes the shared stock or profile, acts on the object, then lets
 * simulated time run before it reads the result, because slides, purchases and growing pips are
 * not finished at the moment of the call. The pages read the same stock and profile, so state that
 * should shape the first view has to be set before the page is opened.
 */
#include "MenuTestKit.h"

#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/Screen.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "level/interactives/BoosterKinds.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/balance/Boosters.h"
#include "progression/records/Stats.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TasksCollection.h"
#include "ui/hud/TaskRatingElement.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/SelectModePanel.h"
#include "ui/menu/SliderInfo.h"
#include "ui/menu/SwipeFormsPanel.h"
#include "ui/menu/SwipeLocationsPanel.h"
#include "ui/menu/TargetFormRotator.h"
#include "ui/shop/BoostersPanel.h"
#include "ui/widgets/Rating.h"

#include <cmath>
#include <set>
#include <vector>

namespace MenuTests {
namespace {

using GameMode = MainManagerTypes::GameMode;

/// A single-mode page of the game's template over the fixture tables, shown.
class ModePageTest : public MenuTest {
protected:
    // Must run before any helper that reads the page. The hooks for the start and the end of
    // showing are called in that order with time in between, and a further 0.3 s passes before a
    // test looks at the result. The swipe area spans the full 540 width and y from 400 to 700.
    void Open(GameMode mode) {
        Screen::SetHeadlessSize(540, 960);
        page = Make("Prefabs/Ui/Menu/ModeSlider")->GetComponent<ModeSlider>();
        page->Init(mode, AnyTouchRecognizer(), InnertiaRotator(), Rect{0, 400, 540, 300});
        page->OnStartShowElement();
        Run(0.3);
        page->OnEndShowElement();
        Run(0.3);
    }
    // An element that has no figure reads as an empty string, so a comparison fails cleanly
    // instead of dereferencing null.
    std::string Shown() const {
        Figure* figure = ModeSlider::FigureOf(page->ModeSwitcher()->CurrentElement());
        return figure ? figure->Name() : "";
    }
    // Reads the second carousel, the one with the cards of locked figures. It is kept apart from
    // Shown so that a test can check that both carousels stand at the same figure.
    std::string ShownPlaceholder() const {
        Figure* figure = ModeSlider::FigureOf(page->ModeDeniedSwitcher()->CurrentElement());
        return figure ? figure->Name() : "";
    }
    // The 0.6 s lets the slide play before the test reads the page. A test that needs to act
    // during a slide or a purchase calls ShowNextForm or ShowPrevForm directly.
    void Next() {
        page->ShowNextForm();
        Run(0.6);
    }
    void Prev() {
        page->ShowPrevForm();
        Run(0.6);
    }
    // Gives one entry per slot, with a dash for an empty one, so a comparison checks where a decor
    // stands as well as which one it is.
    std::vector<std::string> DecorNames() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& decor : page->WorldDecors()) names.push_back(decor ? decor->Name() : "-");
        return names;
    }

    // Null until Open. Tests that build their own preview leave it null.
    ModeSlider* page = nullptr;
};

TEST_F(ModePageTest, TheSingleCarouselShowsTheBoughtFiguresAndThePlaceholderOfTheNextOnly) {
    Open(GameMode::Single);
    EXPECT_EQ(Shown(), "F1");
    // The two are F1, which is owned, and F2, the next one on offer.
    EXPECT_EQ(page->ModeSwitcher()->VisibleElements().size(), 2u);
    Next();
    EXPECT_EQ(Shown(), "F2");
    EXPECT_EQ(ShownPlaceholder(), "F2");
    // The locked figure's preview stays hidden and its card shows instead.
    EXPECT_FALSE(page->ModeSwitcher()->CurrentElement()->ActiveSelf());
    EXPECT_TRUE(page->ModeDeniedSwitcher()->CurrentElement()->ActiveSelf());
    Next();  // nothing beyond one past the last bought figure
    EXPECT_EQ(Shown(), "F2");
    // The last shown figure is remembered even though F2 is still locked.
    EXPECT_EQ(Profile::Instance().LastFigureName, "F2");
}

TEST_F(ModePageTest, APurchaseBuysTheFigureThatWasClickedOnceAndNeverSpendsWhatIsNotThere) {
    Open(GameMode::Single);
    Next();
    // The figure costs 100, so 150 pays for one purchase and leaves 50.
    Stock().SetPlastic(150);
    int starts = 0;
    page->EventStartBuyForm.Add(this, std::function<void()>([&] { ++starts; }));

    // The balance drops while the purchase plays: nothing is bought and nothing spent.
    page->OnBuyFormClick();
    // 60 is below the price of 100. The click was accepted at 150, so the balance has to be
    // checked again when the purchase completes.
    Stock().SetPlastic(60);
    Run(1);
    EXPECT_FALSE(Level::IUnlockableExt::IsBought(*FigureAt(1)));
    EXPECT_EQ(Stock().Plastic(), 60);

    // Clicks during the purchase and a swipe away before it completes: the clicked figure is bought, once.
    Stock().SetPlastic(150);
    page->OnBuyFormClick();
    page->OnBuyFormClick();
    page->ShowPrevForm();
    // The page is put back on the first figure at once, as a new show does, before the purchase completes.
    page->ModeSwitcher()->SetCurrentImmediately(0);
    page->ModeDeniedSwitcher()->SetCurrentImmediately(0);
    Run(1);
    EXPECT_TRUE(Level::IUnlockableExt::IsBought(*FigureAt(1)));
    // The third figure stays locked, so the second click did not carry over to the next one on
    // offer.
    EXPECT_FALSE(Level::IUnlockableExt::IsBought(*FigureAt(2)));
    EXPECT_EQ(Stock().Plastic(), 50);
    // One start belongs to the purchase that failed for lack of plastic and one to the pair of
    // clicks. The repeated click during a running purchase does not raise the event.
    EXPECT_EQ(starts, 2);

    // Too little for the next figure: the board, and nothing else.
    ASSERT_EQ(Shown(), "F1");
    // F2 is owned by now, so the carousel reaches one figure further than before: F1, F2, then the
    // locked F3.
    Next();
    Next();
    ASSERT_EQ(ShownPlaceholder(), "F3");
    page->OnBuyFormClick();
    Run(1);
    EXPECT_FALSE(Level::IUnlockableExt::IsBought(*FigureAt(2)));
    EXPECT_EQ(Stock().Plastic(), 50);
    EXPECT_EQ(starts, 2);
}

TEST_F(ModePageTest, TheWorldDecorSlidesWithinAWorldAndIsReplacedAcrossWorlds) {
    // Buys F2, F3 and F4 before the page opens, which is enough to swipe across the border between
    // the worlds.
    for (int i = 1; i < 4; ++i) Stock().Figures().Buy(*FigureAt(i));
    Profile::Instance().LastFigureName = "F1";
    Open(GameMode::Single);
    // The slot is the figure's place within its world plus one. F1 is the first of its world and
    // gives slot 1, F3 is the third and gives slot 3, and F4 opens the second world at slot 1
    // again.
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"-", "W1Decor", "-", "-", "-"}));
    // Held by a reference that reads empty once the decor is gone.
    Ref<SceneObject> first(page->WorldDecors()[1].Get());

    Next();
    Next();
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"-", "-", "-", "W1Decor", "-"}));
    // Compares the objects, not the names: within a world the same decor is moved along and not
    // built anew.
    EXPECT_EQ(page->WorldDecors()[3].Get(), first.Get());

    Next();  // into the second world: its decor comes in, the first world's leaves and goes
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"-", "W2Decor", "-", "-", "-"}));
    // The old decor is checked a frame later, when its destruction has taken effect and the
    // reference reads empty.
    Frame();
    EXPECT_FALSE(static_cast<bool>(first));

    Prev();
    // Coming back enters the first world at its last figure, F3, so the decor appears at slot 3
    // and not at slot 1.
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"-", "-", "-", "W1Decor", "-"}));
}

TEST_F(ModePageTest, TheRandomPageCyclesTheFiguresARandomRunCanFly) {
    Open(GameMode::Random);
    auto* preview = page->ModeSwitcher()->CurrentElement()->GetComponent<RandomViewMeshSwitcher>();
    ASSERT_NE(preview, nullptr);
    // Every authored figure may come up in a random run, bought or not.
    EXPECT_EQ(preview->SupportedForms().size(), 6u);
    Figure* before = preview->CurrentForm();
    // The wait has to be long enough for a change of figure, yet too short for the cycle to come
    // round to the same one.
    Run(3.1);
    EXPECT_NE(preview->CurrentForm(), before);
    EXPECT_NE(page->RandomDecor(), nullptr);
}

TEST_F(ModePageTest, TheInfoBoxShowsOneRowPerTaskWithTheShownFiguresThresholdsAndSavedResult) {
    Open(GameMode::Single);
    auto* tip = page->Owner().GetComponentInChildren<TipSingle>(true);
    ASSERT_NE(tip, nullptr);
    const auto& flow = BalanceManager::Instance().TasksFlow();
    ProfileData& data = Profile::Instance().ProfileData();
    // Saves a result for figure 3 and task 1, the time task. It is written before UpdateInfo so
    // that the row picks it up.
    data.GetTaskData(3, 1).SetFactValue(17);
    tip->UpdateInfo(FigureAt(3));
    ASSERT_EQ(tip->Rows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        TaskRatingElement* row = tip->Rows()[static_cast<size_t>(i)].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Task(), flow.Tasks()[static_cast<size_t>(i)].Get());
        EXPECT_EQ(row->TaskConfig(), flow.Configs()[3][i]);
        // Compares addresses, so the row must be bound to the profile's own entry and not to a
        // copy of it.
        EXPECT_EQ(row->TaskData(), &data.GetTaskData(3, i));
    }
    // The time row: 17 s earns two of the stars of 13, 23 and 33 s, and shows the thresholds beside them.
    SceneObject& timeRow = tip->Rows()[1]->Owner();
    // A shorter time is better: 17 is within 33 and 23 but not within 13, hence two stars. T1
    // carries the loosest threshold and T3 the tightest.
    EXPECT_EQ(timeRow.Find("Value")->GetComponent<Text>()->text, "17");
    EXPECT_EQ(timeRow.Find("Stars/T1")->GetComponent<Text>()->text, "33");
    EXPECT_EQ(timeRow.Find("Stars/T3")->GetComponent<Text>()->text, "13");
    EXPECT_FLOAT_EQ(timeRow.Find("Stars")->GetComponent<Rating>()->Value(), 2);
    // Another figure rebinds the same rows.
    tip->UpdateInfo(FigureAt(0));
    ASSERT_EQ(tip->Rows().size(), 2u);
    EXPECT_EQ(tip->Rows()[0]->TaskConfig(), flow.Configs()[0][0]);
}

TEST_F(ModePageTest, TheFiltersFollowTheBoughtFigures) {
    Open(GameMode::Single);
    // Asks either filter about the same carousel element, so both can be compared on a page opened
    // in single mode.
    auto visible = [&](int index, bool single) {
        SceneObject* element = page->ModeSwitcher()->Elements()[static_cast<size_t>(index)].Get();
        return single ? SwipeFormsPanel::FormVisibleConditionSingle(element)
                      : SwipeFormsPanel::FormVisibleConditionFree(element);
    };
    // With only F1 owned, the single filter lets through index 0 and the one after it, while the
    // free filter lets through owned figures alone.
    EXPECT_TRUE(visible(0, true));
    EXPECT_TRUE(visible(1, true));
    EXPECT_FALSE(visible(2, true));
    EXPECT_TRUE(visible(0, false));
    EXPECT_FALSE(visible(1, false));
    // Leaves a gap, with indices 0 and 4 owned. The single filter reaches one past the last owned
    // figure, index 5, where counting owned figures would have stopped at 2.
    Stock().Figures().Buy(*FigureAt(4));
    EXPECT_TRUE(visible(5, true));
    EXPECT_TRUE(visible(4, false));
}

TEST_F(MenuTest, TheFigurePanelsLogOnlyButtonsAreBoundByNameAndWriteJustTheirName) {
    SceneObject* holder = SceneObject::Create("Panel");
    holder->SetActive(false);
    auto* panel = holder->AddComponent<SwipeFormsPanel>();
    const TypeInfo* type = TypeRegistry::Find("SwipeFormsPanel");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    for (const char* name :
         {"OnTrophiesButtonClick", "OnStatsButtonClick", "OnShareButtonClick", "OnSocialButtonClick", "OnRateClick"}) {
        lines.clear();
        // The handlers are found by their name as text, so renaming one without its registration
        // breaks the lookup here.
        const MethodInfo* method = type->FindMethod(name);
        ASSERT_NE(method, nullptr) << name;
        method->invoke(type->fromObject(panel), CallArg{});
        // Equality of the whole list also rules out extra log lines from the same call.
        EXPECT_EQ(lines, std::vector<std::string>{name});
    }
    Log::RemoveListener(listener);
}

TEST_F(MenuTest, TheSingleModeToggleReadsItsProgressOverPricedFiguresAndZeroWhenNoneHasAPrice) {
    SceneObject* toggle = Make("Prefabs/Ui/SelectModeToggles/Single");
    toggle->GetComponent<SetModeToggle>()->Init(GameMode::Single, nullptr);
    auto* percent = toggle->Find("Progress/Percent")->GetComponent<Text>();
    auto* bar = toggle->Find("Progress/Bar")->GetComponent<Rating>();
    Stock().Figures().Buy(*FigureAt(1));
    toggle->GetComponent<SetModeToggle>()->RefreshView();
    EXPECT_EQ(percent->text, "20%");  // F2 of the five priced figures F2..F6

    for (Figure* figure : BalanceManager::Instance().Figures()) {
        // Takes the price from every figure, which leaves nothing to divide by. The toggle must
        // then read zero and not the result of a division by zero.
        const_cast<Stats&>(figure->StatsForOpen()).Clear();
    }
    toggle->GetComponent<SetModeToggle>()->RefreshView();
    EXPECT_EQ(percent->text, "0%");
    EXPECT_EQ(bar->Value(), 0.0f);
}

TEST_F(ModePageTest, APreviewTurnsOnlyUnderADragThatBeganInsideTheSwipeArea) {
    Screen::SetHeadlessSize(540, 960);
    SceneObject* preview = SceneObject::Create("Preview");
    auto* rotator = preview->AddComponent<TargetFormRotator>();
    AnyTouchRecognizer recognizer;
    recognizer.SetBoundary(Rect{0, 400, 540, 300});
    rotator->SetConfigs(InnertiaRotator(), Vec3(0), recognizer, Rect{0, 400, 540, 300});
    // Moves in ten steps with a frame after each, so the recognizer sees a continuous drag and not
    // one jump.
    auto drag = [&](Vec2 from, Vec2 to) {
        Input::InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            Input::InjectPointerMove(Math::Lerp(from, to, i / 10.0f));
            Frame();
        }
        Input::InjectPointerUp(to);
        Run(0.2);
    };
    drag({270, 200}, {500, 200});  // begins below the area
    EXPECT_LT(Math::Angle(preview->Rotation(), Math::Identity()), 0.01f);
    // Each step lowers y by 40, so the pointer is already outside at the third step, at y 380. The
    // preview must still turn, because the start of the drag decides.
    drag({270, 500}, {540, 100});  // begins inside, ends far outside
    EXPECT_GT(Math::Angle(preview->Rotation(), Math::Identity()), 5.0f);
    Run(4);
    // Released, it settles on a quarter turn.
    Vec3 euler = Math::ToEuler(preview->Rotation());
    // The half degree added before the remainder keeps an angle just short of a quarter turn from
    // wrapping: 89.8 becomes 90.3 and leaves 0.3, close to 0.5, where the plain remainder would be
    // 89.8.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(std::fmod(euler[axis] + 0.5f, 90.0f), 0.5f, 0.6f) << axis;
}

TEST_F(ModePageTest, EachStartOfAPreviewDrawsTheSignsOfItsSpinAgain) {
    SceneObject* preview = SceneObject::Create("Preview");
    auto* rotator = preview->AddComponent<TargetFormRotator>();
    rotator->SetConfigs(InnertiaRotator(), Vec3(10, 20, 30), AnyTouchRecognizer(), Rect{});
    std::set<std::vector<float>> seen;
    for (int i = 0; i < 24; ++i) {
        // Switching the object off and on again counts as a new start and draws the signs anew.
        preview->SetActive(false);
        preview->SetActive(true);
        Vec3 s = rotator->CurSpeed;
        EXPECT_EQ(std::abs(s.x), 10.0f);
        EXPECT_EQ(std::abs(s.y), 20.0f);
        EXPECT_EQ(std::abs(s.z), 30.0f);
        seen.insert({s.x, s.y, s.z});
    }
    // Three independent signs allow eight combinations. One sign shared by all axes could give no
    // more than two, so a third proves that the axes are drawn separately.
    EXPECT_GT(seen.size(), 2u);
}

/// The use counter of a booster that acts at once, on the game's indicator and its clips.
TEST_F(MenuTest, TheUseCounterShowsTheUsesOfTheLevelAndGrowsAPipAtAnUpgrade) {
    SceneObject* indicator = Make("Prefabs/Ui/Menu/BoosterItem");
    SceneObject* track = Make("Prefabs/Interactives/AutoSetPlayer");
    auto* item = indicator->GetComponent<BoosterItem>();
    auto* booster = track->GetComponent<Interactives::AutoSetPlayer>();
    auto* twoUses = Resources::Load<BoosterDesc>("Configs/Boosters/AutoSetPlayer2");
    auto* threeUses = Resources::Load<BoosterDesc>("Configs/Boosters/AutoSetPlayer3");
    ASSERT_TRUE(item && booster && twoUses && threeUses);
    SceneObject& counter = *indicator->Find("Dummy/Counter");
    // Counts a pip once its scale has passed one half, so a pip that is still growing in is left
    // out until then.
    auto pips = [&counter] {
        int shown = 0;
        for (int k = 1; k <= 4; ++k)
            if (counter.Find("Pip" + std::to_string(k))->LocalScale().x > 0.5f) ++shown;
        return shown;
    };

    item->Init(booster, twoUses);
    Run(0.5);
    EXPECT_TRUE(counter.ActiveSelf());
    EXPECT_EQ(pips(), 2);
    EXPECT_NEAR(counter.LocalScale().x, 1, 1e-3);

    // The next level gives one use more: its pip grows in, the others stay.
    item->SetItemDesc(threeUses);
    item->RefreshView();
    Frame();
    // One frame after the upgrade the third pip has begun to grow but is still below half size.
    // Half a second later it counts.
    EXPECT_EQ(pips(), 2);
    Run(0.5);
    EXPECT_EQ(pips(), 3);

    // Not bought: no level, no pips and no pill.
    item->SetItemDesc(nullptr);
    item->RefreshView();
    // Read without running any time: losing the description empties the counter at once, with no
    // shrinking to wait for.
    EXPECT_EQ(pips(), 0);
    EXPECT_NEAR(counter.LocalScale().x, 0, 1e-3);
    item->DeInit();
}

/// The game's locations screen over the fixture tables: random, L1 (world 1, free), L2 (world 2, 40 plastic).
class LocationsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Screen::SetHeadlessSize(540, 960);
        SceneObject* screen = Make("Prefabs/Ui/Menu/SwipeLocationsPanel");
        panel = screen->GetComponent<SwipeLocationsPanel>();
        Frame();
    }
    // The number is the card's place on the screen: 0 is random, 1 is L1 and 2 is L2.
    LocationView& Card(int number) { return *panel->Cards()[static_cast<size_t>(number)]; }

    SwipeLocationsPanel* panel = nullptr;
};

TEST_F(LocationsTest, ABoughtLocationIsNotPaidForAgainAndAPurchaseChecksTheBalanceOnceMore) {
    ASSERT_EQ(panel->Cards().size(), 3u);
    EXPECT_TRUE(Card(0).IsBought());
    EXPECT_TRUE(Card(1).IsBought());
    EXPECT_FALSE(Card(2).IsBought());

    // 100 would cover a purchase, so an unchanged balance shows that ownership stopped it and not
    // a lack of plastic.
    Stock().SetPlastic(100);
    Card(1).OnBuyButtonClick();
    Run(0.5);
    EXPECT_EQ(Stock().Plastic(), 100);

    Stock().SetPlastic(10);
    // Starts the purchase without going through the button, with 10 against a price of 40, so the
    // purchase itself has to refuse.
    panel->StartBuy(Card(2));
    Run(0.5);
    EXPECT_FALSE(Card(2).IsBought());
    EXPECT_EQ(Stock().Plastic(), 10);

    Stock().SetPlastic(100);
    Card(2).OnBuyButtonClick();
    Run(0.5);
    EXPECT_TRUE(Card(2).IsBought());
    // 100 less the price of 40. The 60 left would pay for L2 once more, which gives the repeated
    // attempts below something to spend.
    EXPECT_EQ(Stock().Plastic(), 60);
    Card(2).OnBuyButtonClick();
    panel->FactOfBuyLocation();
    Run(0.5);
    EXPECT_EQ(Stock().Plastic(), 60);
    // The purchase itself asks again, whatever started it.
    panel->StartBuy(Card(2));
    Run(0.5);
    EXPECT_EQ(Stock().Plastic(), 60);
}

TEST_F(LocationsTest, ShowingACardSavesTheChoiceOnlyWhenItIsBought) {
    ProfileData& data = Profile::Instance().ProfileData();
    panel->Switcher()->SetCurrentImmediately(2);
    EXPECT_EQ(panel->CurrentView(), &Card(2));
    // The locked card becomes the current view, but the saved choice stays at 0, the random card.
    EXPECT_EQ(data.SelectedLocation(), 0);
    panel->Switcher()->SetCurrentImmediately(1);
    EXPECT_EQ(data.SelectedLocation(), 1);
    panel->Switcher()->SetCurrentImmediately(0);
    EXPECT_EQ(data.SelectedLocation(), 0);
    EXPECT_EQ(Card(0).GetLocationName(), "Random");
}

}  // namespace
}  // namespace MenuTests
