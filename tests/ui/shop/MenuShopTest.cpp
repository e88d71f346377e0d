// The menu's shop, bonus and tip rules on the small balance tables of the progression tests: boosters bought and
// upgraded level by level, colour schemes that must stay on, textures, the hint, the daily bonus paid once, and the
// tutorial tips' saved flags, groups and pacing.

#include "../../progression/ProgressionFixture.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "progression/profile/ProfilePrefs.h"
#include "ui/bonus/DailyBonusPanel.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/links/MainMenuLinks.h"
#include "ui/shop/BoostersPanel.h"
#include "ui/shop/BuyHintElement.h"
#include "ui/shop/ColorsPanel.h"
#include "ui/shop/TexturePanel.h"
#include "ui/tips/TipConfig.h"
#include "ui/tips/TipKinds.h"

#include <memory>

namespace Tests {
namespace {

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

class MenuShopTest : public ProgressionTest {
protected:
    template <typename T>
    T* Make(const char* name = "Widget") {
        SceneObject* object = SceneObject::Create(name);
        return object->AddComponent<T>();
    }
    Text* Label() { return Make<Text>("Label"); }
    Interactives::IBooster& BoosterAt(int index) {
        return *Tables().BoosterConfigs()[static_cast<size_t>(index)].Booster();
    }
};

TEST_F(MenuShopTest, ABoosterIsBoughtThenUpgradedLevelByLevelUntilItIsFull) {
    auto* card = Make<BoosterCard>();
    card->m_plasticCostText = Label();
    Items().SetPlastic(1000);
    card->Init(0);
    EXPECT_EQ(card->m_plasticCostText->text, "100");

    card->OnBuyClick();  // level 1 for its price
    EXPECT_TRUE(Level::IUnlockableExt::IsBought(BoosterAt(0)));
    EXPECT_EQ(Items().GetBoosterLevel(&BoosterAt(0)), 1);
    EXPECT_EQ(Items().Plastic(), 900);
    EXPECT_EQ(card->m_plasticCostText->text, "200");

    card->OnBuyClick();  // level 2, the last
    EXPECT_EQ(Items().GetBoosterLevel(&BoosterAt(0)), 2);
    EXPECT_EQ(Items().Plastic(), 700);

    card->OnBuyClick();  // fully upgraded: nothing more to pay for
    EXPECT_EQ(Items().GetBoosterLevel(&BoosterAt(0)), 2);
    EXPECT_EQ(Items().Plastic(), 700);
}

TEST_F(MenuShopTest, ABoosterThatWaitsForAnotherIsLockedUntilThatOneIsBought) {
    SceneObject* locked = SceneObject::Create("Locked");
    SceneObject* buy = SceneObject::Create("Buy");
    auto* second = Make<BoosterCard>();
    second->m_cantBuyDummies = {Ref<SceneObject>(locked)};
    second->m_createDummies = {Ref<SceneObject>(buy)};
    second->Init(1);
    Items().SetPlastic(1000);
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_FALSE(buy->ActiveSelf());
    second->OnBuyClick();
    EXPECT_EQ(Items().Plastic(), 1000);

    auto* first = Make<BoosterCard>();
    first->Init(0);
    first->OnBuyClick();  // its purchase refreshes the waiting card at once
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_TRUE(buy->ActiveSelf());
    second->OnBuyClick();
    EXPECT_EQ(Items().GetBoosterLevel(&BoosterAt(1)), 1);
    EXPECT_EQ(Items().Plastic(), 1000 - 100 - 150);
}

TEST_F(MenuShopTest, TheHintPriceFollowsTheCutAndTheHintIsPaidOnce) {
    auto* hint = Make<BuyHintElement>();
    hint->m_hintPrice = Label();
    hint->OnCreate();
    EXPECT_EQ(hint->m_hintPrice->text, std::to_string(Tables().GetHintPrice()));
    Tables().SetHintPriceOverride(1);
    EXPECT_EQ(hint->m_hintPrice->text, "1");

    Items().SetPlastic(1);
    hint->OnClickBought();
    EXPECT_TRUE(Items().CheckCorrectSetFormBought());
    EXPECT_EQ(Items().Plastic(), 0);
    Items().SetPlastic(5);
    hint->OnClickBought();  // already bought for the next run
    EXPECT_EQ(Items().Plastic(), 5);

    Tables().SetHintPriceOverride(-1);
    EXPECT_EQ(hint->m_hintPrice->text, std::to_string(Tables().GetHintPrice()));
    hint->OnDestroy();
}

TEST_F(MenuShopTest, ColourSchemesCannotBeSwitchedOffBelowTheMinimumButAlwaysOn) {
    auto* panel = Make<ColorsPanel>("Colors");
    std::vector<ColorElement*> elements;
    for (const auto& scheme : Tables().Chromaticities()) {
        Items().Colors().Buy(*scheme.Get());
        auto* element = Make<ColorElement>();
        element->Init(*panel, *scheme.Get(), "Textures/UI/Color/{0}");
        elements.push_back(element);
    }
    Interactives::IChromaticity& first = *elements[0]->Chromaticity();
    ASSERT_LE(Tables().GetAvailableForUseChromaticities().size(),
              static_cast<size_t>(Tables().MinEnabledChromaticies()));
    elements[0]->OnClick();  // three on, five must stay on
    EXPECT_TRUE(Holder().Settings().IsEnabled(first));

    Holder().Settings().SwitchEnabled(first);
    elements[0]->OnClick();  // switching on is always allowed
    EXPECT_TRUE(Holder().Settings().IsEnabled(first));
}

TEST_F(MenuShopTest, ATextureIsBoughtOnceAndSelected) {
    int selected = 0;
    struct Counter {
        int* count;
        void On(const TextureSelectedEventArg&) { ++*count; }
    } counter{&selected};
    Bus().Add(&counter, &Counter::On);
    auto* slot = Make<TextureSlot>();
    Items().SetPlastic(150);
    slot->Init(2);
    slot->OnClick();
    EXPECT_EQ(Items().Plastic(), 50);
    EXPECT_EQ(Record().SelectedFormTexture(), 2);
    EXPECT_EQ(selected, 1);
    slot->OnClick();  // bought and selected already: nothing is paid and nothing is posted
    EXPECT_EQ(Items().Plastic(), 50);
    EXPECT_EQ(selected, 1);
    slot->DeInit();
    Bus().Remove(&counter, &Counter::On);
}

TEST_F(MenuShopTest, TheDailyBonusPaysTodaysRowOnceWhateverHowOftenTheScreenCloses) {
    Record().SetDailyBonusMarkedCount(1);
    Record().NeedMarkDailyBonus = true;
    auto* panel = Make<DailyBonusPanel>("DailyBonus");
    const int before = Items().Plastic();
    struct Backs {
        int count = 0;
        void On(const BackPanelEventArg&) { ++count; }
    } backs;
    Bus().Add(&backs, &Backs::On);
    panel->PlayEffectAndBack();  // a close is pending
    panel->Hide();
    panel->Hide();
    EXPECT_EQ(Items().Plastic(), before + 20);
    EXPECT_EQ(Record().DailyBonusMarkedCount(), 2);
    // The close that was pending goes with the screen: it would take another screen back.
    for (int i = 0; i < 100; ++i) world.RunFrame(1.0 / 50, false);
    EXPECT_EQ(backs.count, 0);
    Bus().Remove(&backs, &Backs::On);
}

TEST_F(MenuShopTest, TheHintLessonTakenDownByARunOrAChangeOfLanguageTakesItsPriceCutWithIt) {
    auto* texts = SceneObject::Create("Texts")->AddComponent<Localization::TextManager>();
    const int price = Tables().GetHintPrice();
    BuyTipCorrectSetFormTip hint;
    hint.SetName("Hint");
    hint.Init();
    const PanelShowedEvent menu(PanelType::SwipeFormsPanel, nullptr);

    // The hint lesson waits for the end of a run, then cuts the price; a run's start takes both away.
    EXPECT_FALSE(hint.CanShow(menu));
    Bus().Call(EndGameEventArgs{});
    ASSERT_TRUE(hint.CanShow(menu));
    hint.Show(menu);
    EXPECT_EQ(Tables().GetHintPrice(), 1);
    Bus().Call(StartGameEventArgs{});
    EXPECT_FALSE(hint.IsShowed());
    EXPECT_FALSE(hint.IsDone());
    EXPECT_EQ(Tables().GetHintPrice(), price);

    // Shown again after that run and taken down by a change of language: the same.
    Bus().Call(EndGameEventArgs{});
    hint.Show(menu);
    EXPECT_EQ(Tables().GetHintPrice(), 1);
    texts->EventLanguageChanged.Invoke();
    EXPECT_FALSE(hint.IsShowed());
    EXPECT_EQ(Tables().GetHintPrice(), price);

    hint.DeInit();
}

/// A tip kind of its own, so that the tests name its class.
class LessonTip : public TipConfig {
public:
    static void Describe(::Type<LessonTip>& type) { type.Base<TipConfig>(); }
    const char* ClassName() const override { return "LessonTip"; }
    void Finish() { InternalDone(); }
};

std::unique_ptr<LessonTip> MakeTip(const std::string& name) {
    static bool registered = false;
    if (!registered) TypeRegistry::Register<LessonTip>("Tests.LessonTip");
    registered = true;
    auto tip = std::make_unique<LessonTip>();
    tip->SetName(name);
    return tip;
}

TEST_F(MenuShopTest, ATipStoresItsFlagUnderItsClassAndAssetNameSharedByTwins) {
    auto tip = MakeTip("Welcome");
    tip->Init();
    EXPECT_EQ(tip->GetSaveKeyPrefix(), "LessonTip.Welcome.");
    EXPECT_FALSE(tip->IsDone());
    tip->Finish();
    tip->DeInit();
    EXPECT_TRUE(ProfilePrefs::PrefsExt::GetBool("LessonTip.Welcome.m_isDone", false));

    auto twin = MakeTip("Welcome");
    twin->Init();
    EXPECT_TRUE(twin->IsDone());
    twin->DeInit();
}

TEST_F(MenuShopTest, AfterOneTipHasShownAnotherWaitsForTheNextEndOfARun) {
    auto first = MakeTip("First");
    auto second = MakeTip("Second");
    first->Init();
    second->Init();
    PanelShowedEvent shown;
    Bus().Call(EndGameEventArgs{});
    ASSERT_TRUE(first->CanShow(shown));
    first->Show(shown);
    second->ResetForOther();  // what the walk does when a tip shows
    first->Finish();
    EXPECT_FALSE(second->CanShow(shown));
    Bus().Call(EndGameEventArgs{});
    EXPECT_TRUE(second->CanShow(shown));
    first->DeInit();
    second->DeInit();
}

TEST_F(MenuShopTest, AShowingTipIsWithdrawnWhenARunStarts) {
    auto tip = MakeTip("Lesson");
    tip->Init();
    Bus().Call(EndGameEventArgs{});
    tip->Show(PanelShowedEvent{});
    ASSERT_TRUE(tip->IsShowed());
    Bus().Call(StartGameEventArgs{});
    EXPECT_FALSE(tip->IsShowed());
    EXPECT_FALSE(tip->IsDone());
    tip->DeInit();
}

/// A figure panel's mode page: its carousel's switch and buy events.
class PageStub : public Component, public ModeSliderLink {
public:
    MainManagerTypes::GameMode Mode() const override { return MainManagerTypes::GameMode::Single; }
    void DisableSwitcherArrows() override {}
    void EnableSwitcherArrows() override {}
    Event<>& StartShowElementEvent() override { return startShow; }
    Event<>& EndShowElementEvent() override { return endShow; }
    Event<>& StartBuyFormEvent() override { return startBuy; }
    Event<> startShow, endShow, startBuy;
};

/// One copy of the figure panel, made at a show and destroyed at its hide like the menu's panels.
class FigurePanelStub : public PanelContent, public SwipeFormsPanelLink {
public:
    SceneObject* Holder() const override { return &const_cast<FigurePanelStub*>(this)->Owner(); }
    ModeSliderLink* GetTargetMode() const override { return page; }
    PageStub* page = nullptr;
};

TEST_F(MenuShopTest, TheFigureLessonFollowsANewCopyOfThePanelAndLetsTheOldOneGo) {
    auto make = [this] {
        auto* panel = Make<FigurePanelStub>("FigurePanel");
        panel->page = panel->Owner().AddComponent<PageStub>();
        return panel;
    };
    BuyFigureTip lesson;
    lesson.SetName("Figure");
    lesson.Init();
    FigurePanelStub* first = make();
    lesson.Show(PanelShowedEvent(PanelType::SwipeFormsPanel, first));
    // Off to another screen: the panel goes; back, a new copy shows and its page is swiped.
    SceneObject::DestroyNow(&first->Owner());
    FigurePanelStub* second = make();
    Bus().Call(PanelShowedEvent(PanelType::SwipeFormsPanel, second));
    ASSERT_TRUE(lesson.IsShowed());
    second->page->startShow.Invoke();
    EXPECT_EQ(FigureAt(2).Cost(), 1);
    // A run takes the lesson and its cut down without reaching for the page that is gone.
    Bus().Call(StartGameEventArgs{});
    EXPECT_FALSE(lesson.IsShowed());
    EXPECT_NE(FigureAt(2).Cost(), 1);
    lesson.DeInit();
}

TEST_F(MenuShopTest, AGroupIsDoneThroughItsChildrenAndForgetsAFinishedOne) {
    MultiTips empty;
    empty.SetName("Empty");
    empty.Init();
    EXPECT_TRUE(empty.IsDone());
    EXPECT_FALSE(empty.CanShow(PanelShowedEvent{}));
    empty.DeInit();

    auto a = MakeTip("A");
    auto b = MakeTip("B");
    MultiTips group;
    group.SetName("Group");
    group.m_tips = {Ref<TipConfig>(a.get()), Ref<TipConfig>(b.get())};
    group.Init();
    Bus().Call(EndGameEventArgs{});
    group.Show(PanelShowedEvent{});
    EXPECT_TRUE(a->IsShowed());
    EXPECT_TRUE(group.IsShowed());
    a->Finish();
    EXPECT_FALSE(group.IsShowed());
    EXPECT_FALSE(group.IsDone());
    b->Finish();
    EXPECT_TRUE(group.IsDone());
    group.DeInit();
}

}  // namespace
}  // namespace Tests
