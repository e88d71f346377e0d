/*
 * Covers the small parts of the menu: labels that count up after a run, figure icons and tiles,
 * scrolling text, the backdrop fade and a row of buttons. Most tests build a widget from bare
 * scene objects instead of a prefab, fill its fields and then run frames or call its handler.
 * Widgets that read their fields on becoming active are built under an inactive object and
 * switched on last. The counting labels share the profile's record of the last run, which must be
 * used up once and then cleared.
 */
#include "MenuTestKit.h"

#include "core/bus/RunMessages.h"
#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMesh.h"
#include "flow/text/TextHelpers.h"
#include "progression/inventory/Unlockable.h"
#include "ui/bonus/RateUsPanel.h"
#include "ui/menu/SelectModePanel.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/widgets/FigureIcon.h"
#include "ui/widgets/MenuLabels.h"
#include "ui/widgets/SmallWidgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MenuTests {
namespace {

using GameMode = MainManagerTypes::GameMode;

class MenuWidgetsTest : public MenuTest {
protected:
    Text* AddText(const std::string& name, SceneObject* parent) {
        return SceneObject::Create(name, parent)->AddComponent<Text>();
    }
    // Reads plain digits only: std::stoi throws on text without a leading number and would stop at
    // a thousands comma.
    static int Shown(const Text* text) { return std::stoi(text->text); }
    ProfileData& Data() { return Profile::Instance().ProfileData(); }
};

TEST_F(MenuWidgetsTest, ThePlasticLabelCountsTheLastRunOnceAndEveryLaterChange) {
    Stock().SetPlastic(237);
    // The balance of 237 already includes the run's 37, so the label has to start from 200.
    Data().LastAddedStats().TotalStats().m_plastic = 37;
    SceneObject* holder = SceneObject::Create("Plastic");
    // The component is added while its holder is off, so m_label is set before the label first
    // becomes active.
    holder->SetActive(false);
    auto* label = holder->AddComponent<TotalPlasticLabel>();
    label->m_label = AddText("Count", holder);
    holder->SetActive(true);
    Frame();
    // One frame may add at most 1 to the starting 200.
    EXPECT_LE(Shown(label->m_label.Get()), 201) << "starts from the balance before the run";
    Run(1);
    // About a second in, the count must be well away from both ends, 200 and 237; it is finished
    // after 2.1 s in all.
    EXPECT_GT(Shown(label->m_label.Get()), 205);
    EXPECT_LT(Shown(label->m_label.Get()), 235);
    Run(1.1);
    EXPECT_EQ(Shown(label->m_label.Get()), 237);
    // The label clears the run's share in the profile, which is what keeps the next activation
    // from counting it again.
    EXPECT_EQ(Data().LastAddedStats().TotalStats().m_plastic, 0);

    holder->SetActive(false);
    holder->SetActive(true);
    Frame();
    EXPECT_EQ(Shown(label->m_label.Get()), 237) << "the run's plastic is counted once";

    // The label stays active here, so it must notice the new balance by itself. It counts down
    // from 237, is still above 230 after a frame, and reaches 137 within the same two seconds.
    Stock().SetPlastic(137);  // a purchase of 100
    Frame();
    EXPECT_GT(Shown(label->m_label.Get()), 230);
    Run(2.1);
    EXPECT_EQ(Shown(label->m_label.Get()), 137);
}

TEST_F(MenuWidgetsTest, TheScoreLabelsOfThePlayedModeCountTheRunOnceAndTheOtherModeAtOnce) {
    Profile::Instance().GetModeStats(GameMode::Single).TotalStats().m_scores = 500;
    Profile::Instance().GetModeStats(GameMode::Single).BestsStats().m_scores = 120;
    Profile::Instance().GetModeStats(GameMode::Random).TotalStats().m_scores = 300;
    // The added stats are marked as belonging to Single, so just the label of that mode has
    // something to count.
    ProfileDataTypes::BaseStatsData added;
    added.TotalStats().m_scores = 50;
    added.BestsStats().m_scores = 20;
    Data().SetLastAddedStats(added, GameMode::Single, FigureAt(0)->Name());

    SceneObject* menu = SceneObject::Create("Menu");
    menu->SetActive(false);  // built while hidden, as on the return from a run
    // OnFormChanged comes last, after the mode and both texts are set, and gets the label's own
    // object as the element now shown.
    auto make = [&](GameMode mode) {
        auto* label = SceneObject::Create("Stats", menu)->AddComponent<FormStatsLabel>();
        label->m_bestScoreOnlyValue = true;
        label->SetTargetMode(mode);
        label->m_totalScore = AddText("Total", &label->Owner());
        label->m_bestScore = AddText("Best", &label->Owner());
        label->OnFormChanged(&label->Owner());
        return label;
    };
    FormStatsLabel* single = make(GameMode::Single);
    FormStatsLabel* random = make(GameMode::Random);
    menu->SetActive(true);
    Frame();
    // The starts are 500 - 50 = 450 and 120 - 20 = 100, with room for one frame's step. The Random
    // label shows its 300 straight away.
    EXPECT_LE(Shown(single->m_totalScore.Get()), 452);
    EXPECT_LE(Shown(single->m_bestScore.Get()), 102);
    EXPECT_EQ(Shown(random->m_totalScore.Get()), 300);
    Run(2.1);
    EXPECT_EQ(Shown(single->m_totalScore.Get()), 500);
    EXPECT_EQ(Shown(single->m_bestScore.Get()), 120);
    EXPECT_TRUE(Data().LastAddedStats().TotalStats().IsClear());

    menu->SetActive(false);
    // With the record cleared, becoming active again must show the full 500 on the first frame
    // instead of starting from 450.
    menu->SetActive(true);
    Frame();
    EXPECT_EQ(Shown(single->m_totalScore.Get()), 500) << "counted once";
}

TEST_F(MenuWidgetsTest, AScoreCountCutShortByASwipeIsNotCountedAgainOnTheNextReturn) {
    Profile::Instance().GetModeStats(GameMode::Single).TotalStats().m_scores = 500;
    ProfileDataTypes::BaseStatsData added;
    added.TotalStats().m_scores = 50;
    Data().SetLastAddedStats(added, GameMode::Single, FigureAt(0)->Name());
    SceneObject* menu = SceneObject::Create("Menu");
    menu->SetActive(false);
    auto* label = SceneObject::Create("Stats", menu)->AddComponent<FormStatsLabel>();
    label->m_totalScore = AddText("Total", &label->Owner());
    label->OnFormChanged(&label->Owner());
    menu->SetActive(true);
    Run(0.5);
    // Guards the test itself: if the count were already over, the swipe below would cut nothing
    // short.
    ASSERT_LT(Shown(label->m_totalScore.Get()), 500) << "counting";
    // A change of figure ends the count and writes the final number within the call; no frame runs
    // before the check.
    label->OnFormChanged(&label->Owner());  // a swipe to the next figure
    EXPECT_EQ(Shown(label->m_totalScore.Get()), 500);

    menu->SetActive(false);                 // another screen over the menu
    // The label is changed while hidden and only then shown. If the interrupted run were still on
    // record, the count would begin again at 450 here.
    label->OnFormChanged(&label->Owner());  // a purchase there changes the balance
    menu->SetActive(true);
    Frame();
    EXPECT_EQ(Shown(label->m_totalScore.Get()), 500) << "the run is counted once";
}

TEST_F(MenuWidgetsTest, AnUnboughtFiguresIconShowsItsMarkAndTakesNoTouch) {
    auto* panel = SceneObject::Create("Panel")->AddComponent<PanelContent>();
    auto make = [&](Figure* figure) {
        SceneObject* holder = SceneObject::Create("Icon");
        auto* icon = holder->AddComponent<FormIconItem>();
        icon->m_text = AddText("Number", holder);
        icon->m_notAvailableDummy = SceneObject::Create("Locked", holder);
        // Init takes the state from the profile, so the text and the mark must be in place before
        // it is called.
        icon->Init(*figure, *panel);
        return icon;
    };
    // These two lines pin down what the rest relies on: in a fresh profile the first figure is
    // owned and the third is not.
    ASSERT_TRUE(Level::IUnlockableExt::IsBought(*FigureAt(0)));
    ASSERT_FALSE(Level::IUnlockableExt::IsBought(*FigureAt(2)));
    FormIconItem* bought = make(FigureAt(0));
    FormIconItem* locked = make(FigureAt(2));
    EXPECT_TRUE(bought->IsInteractable());
    EXPECT_TRUE(bought->m_text->Owner().ActiveSelf());
    // The icon numbers figures from 1, so index 0 reads "1".
    EXPECT_EQ(bought->m_text->text, "1");
    EXPECT_FALSE(bought->m_notAvailableDummy->ActiveSelf());
    EXPECT_FALSE(locked->IsAvailable());
    EXPECT_FALSE(locked->IsInteractable());
    EXPECT_FALSE(locked->m_text->Owner().ActiveSelf());
    EXPECT_TRUE(locked->m_notAvailableDummy->ActiveSelf());
}

TEST_F(MenuWidgetsTest, AFiguresTileShowsItsShapeBrightWhenBoughtAndPaleWithTheScoreThatOpensItWhenNot) {
    auto* panel = SceneObject::Create("Panel")->AddComponent<PanelContent>();
    const Color bright = Color::FromHex("#4C58A8"), pale = Color::FromHex("#CBC5DB");
    auto make = [&](Figure* figure) {
        SceneObject* holder = SceneObject::Create("Tile");
        auto* tile = holder->AddComponent<FormIconItem>();
        tile->m_figureIcon = SceneObject::Create("Shape", holder)->AddComponent<FigureIcon>();
        tile->m_notAvailableDummy = SceneObject::Create("Lock", holder);
        // The score hangs under the lock object and disappears with it. That is why the checks
        // below ask for ActiveInHierarchy: the text's own flag need not change.
        tile->m_openScoreText = AddText("Score", tile->m_notAvailableDummy.Get());
        tile->m_boughtColor = bright;
        tile->m_lockedColor = pale;
        tile->Init(*figure, *panel);
        return tile;
    };
    FormIconItem* bought = make(FigureAt(0));
    FormIconItem* locked = make(FigureAt(2));
    EXPECT_EQ(bought->m_figureIcon->color, bright);
    EXPECT_EQ(locked->m_figureIcon->color, pale);
    EXPECT_EQ(locked->m_openScoreText->text, "200");
    EXPECT_TRUE(locked->m_openScoreText->Owner().ActiveInHierarchy());
    // The purchase has to be paid for, so the stock is filled first.
    Stock().SetPlastic(1000);
    Stock().Buy(*FigureAt(2));
    // The tile is asked to read the figure's state again after the purchase; the same call must
    // change the colour and take away the lock with its score.
    locked->UpdateForm();
    EXPECT_EQ(locked->m_figureIcon->color, bright) << "bought since";
    EXPECT_FALSE(locked->m_openScoreText->Owner().ActiveInHierarchy());
}

TEST_F(MenuWidgetsTest, AFigureIconDrawsItsCubesFromTheBackWithTheirFrontFacesInTheShapeOfTheHole) {
    SceneObject* holder = SceneObject::Create("Shape");
    auto* rect = holder->AddComponent<RectTransform>();
    // A box of 100 by 100 that all the cubes have to fit into, wherever their points lie in figure
    // units.
    rect->sizeDelta = {100, 100};
    rect->Place(Rect{0, 0, 0, 0});
    auto* icon = holder->AddComponent<FigureIcon>();
    icon->color = Color::FromHex("#4C58A8");
    // An L of three cubes at the front and one more behind its corner, in figure units, not from the origin.
    icon->SetPoints({{0.4f, 0.2f, 0}, {0.6f, 0.2f, 0}, {0.4f, 0.4f, 0}, {0.4f, 0.2f, 0.2f}});
    UiMesh mesh;
    icon->Populate(mesh, 1);
    const Rect& area = rect->LocalRect();
    std::vector<Vec2> fronts;  // the centre of each front face, in drawing order
    const Color front = icon->color;
    // Each face is six vertices, two triangles, so the loop steps from face to face.
    for (size_t i = 0; i + 6 <= mesh.Vertices().size(); i += 6) {
        Vec2 centre(0);
        for (size_t k = i; k < i + 6; ++k) {
            const UiVertex& v = mesh.Vertices()[k];
            EXPECT_TRUE(area.Contains(v.position)) << k;
            // The two corners on the shared diagonal count twice, but they lie opposite each
            // other, so the mean of the six is still the centre of the face.
            centre += v.position / 6.0f;
        }
        const uint8_t* c = mesh.Vertices()[i].color;
        // Front faces carry the icon's own colour, and that is how they are picked out from the
        // other faces. The comparison is in bytes: the red of #4C58A8 is 0x4C, or 76.
        if (c[0] == std::lround(front.r * 255) && c[1] == std::lround(front.g * 255) &&
            c[2] == std::lround(front.b * 255))
            fronts.push_back(centre);
    }
    ASSERT_EQ(fronts.size(), 4u) << "one front face a cube";
    // The cube behind comes first, so that the nearer ones cover it; it stands up and to the right of its neighbour.
    EXPECT_GT(fronts[0].x, fronts[1].x);
    EXPECT_GT(fronts[0].y, fronts[1].y);
    // The three at the front: the corner, the one to its right and the one above it, one cube apart.
    const float cube = fronts[2].x - fronts[1].x;
    // A lower bound on the cube size, so that a shape collapsed to a point cannot pass the checks
    // that follow.
    EXPECT_GT(cube, 10);
    EXPECT_NEAR(fronts[2].y, fronts[1].y, 0.01f);
    EXPECT_NEAR(fronts[3].x, fronts[1].x, 0.01f);
    EXPECT_NEAR(fronts[3].y - fronts[1].y, cube, 0.01f);
}

TEST_F(MenuWidgetsTest, AFigureIconGivenWholeCubesByItsTemplateDrawsAsTheFigureOfThosePoints) {
    auto draw = [](const std::function<void(FigureIcon&)>& shape) {
        SceneObject* holder = SceneObject::Create("Shape");
        // The shape is set while the holder is off, as it would be in a template, so the icon
        // finds m_cubes filled when it becomes active.
        holder->SetActive(false);
        auto* rect = holder->AddComponent<RectTransform>();
        rect->sizeDelta = {100, 100};
        rect->Place(Rect{0, 0, 0, 0});
        auto* icon = holder->AddComponent<FigureIcon>();
        shape(*icon);
        holder->SetActive(true);
        UiMesh mesh;
        icon->Populate(mesh, 1);
        std::vector<Vec2> corners;
        for (const UiVertex& vertex : mesh.Vertices()) corners.push_back(vertex.position);
        return corners;
    };
    // An L lying down with a cube behind its corner, in whole cubes and in figure units (0.2 a cube).
    std::vector<Vec2> fromCubes = draw([](FigureIcon& icon) {
        // One step here is one whole cube, so {2, 0, 0} matches the point {0.4, 0, 0} in the
        // second shape.
        icon.m_cubes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    });
    std::vector<Vec2> fromPoints = draw([](FigureIcon& icon) {
        icon.SetPoints({{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {0, 0.2f, 0}, {0, 0, 0.2f}});
    });
    ASSERT_FALSE(fromCubes.empty());
    ASSERT_EQ(fromCubes.size(), fromPoints.size());
    // The comparison is exact and in drawing order, so both inputs must give the same faces in the
    // same sequence, not just the same outline.
    for (size_t i = 0; i < fromCubes.size(); ++i) EXPECT_EQ(fromCubes[i], fromPoints[i]) << i;
}

TEST_F(MenuWidgetsTest, TheScrollingTextStartsAgainFromBelowOnceItHasPassedAbove) {
    SceneObject* view = SceneObject::Create("View");
    auto* viewport = view->AddComponent<RectTransform>();
    viewport->sizeDelta = {100, 200};
    viewport->Place(Rect{0, 0, 0, 0});
    auto* content = SceneObject::Create("Content", view)->AddComponent<RectTransform>();
    content->sizeDelta = {100, 300};
    content->Place(viewport->LocalRect());
    // Starts 4 below the bound of 300. The x of 7 is there to show that scrolling and the jump
    // back touch y alone.
    content->anchoredPosition = {7, 296};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    auto* info = view->AddComponent<ScrollInfo>();
    info->m_myScrollRect = scroll;
    Frames(4);  // 50 units a second is 1 a frame; the top bound (content height above the viewport) is inclusive
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 301);
    // 301 is the first value past the bound. It stays on screen for its frame, and the next one
    // puts the text at -200, the height of the viewport below the start, instead of moving it on.
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -200) << "one viewport height below";
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 7);
    // Holding a finger down stops the text for these three frames; on release it goes on from
    // where it stood, at 1 a frame.
    info->OnPointerDown(PointerEventData());
    Frames(3);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -200);
    info->OnPointerUp(PointerEventData());
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -199);
}

/// The fade a backdrop's particles are drawn with.
float BackdropAlpha(const ParticleSystemRenderer* renderer) {
    // The value is read back from the renderer, so the tests see what would be drawn and not what
    // the setter remembers.
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat("_Alpha");
}

TEST_F(MenuWidgetsTest, TheBackgroundFadeStepsEachFrameAndEndsExactlyOnItsTarget) {
    SceneObject* galaxy = SceneObject::Create("Galaxy");
    auto* renderer = galaxy->AddComponent<ParticleSystemRenderer>();
    auto* setter = galaxy->AddComponent<GalaxyAlphaSetter>();
    auto alpha = [&] { return BackdropAlpha(renderer); };
    galaxy->SetActive(false);
    // A hidden object has no frames in which to fade, so the value is applied in the call. The 0
    // set next is applied the same way and gives the fade its starting point.
    setter->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 0.4f) << "hidden: at once";
    setter->SetAlpha(0);
    galaxy->SetActive(true);
    setter->SetAlpha(1);
    int frames = 0;
    // The exact comparison needs the last step to land on 1 itself; the cap of 200 ends the loop
    // if it never does.
    while (alpha() != 1 && frames < 200) {
        Frame();
        ++frames;
    }
    // 100 frames from 0 to 1 make a step of 0.01; the margin of 2 allows for rounding as the steps
    // add up.
    EXPECT_NEAR(frames, 100, 2);
    EXPECT_EQ(alpha(), 1.0f);
    setter->SetAlpha(0.5f);
    Frames(10);
    // Ten steps down from 1 give 0.9, with about one step of tolerance.
    EXPECT_NEAR(alpha(), 0.9f, 0.015f) << "down by the same step";
}

TEST_F(MenuWidgetsTest, TheFigurePanelsFadeReachesBackdropsThatHaveNeverBeenShown) {
    auto make = [](const char* name, bool active) {
        SceneObject* galaxy = SceneObject::Create(name);
        // The object is switched off before the setter is added, so that setter has never been
        // active when SetAlphaForAll has to find it.
        galaxy->SetActive(active);
        auto* renderer = galaxy->AddComponent<ParticleSystemRenderer>();
        galaxy->AddComponent<GalaxyAlphaSetter>();
        return renderer;
    };
    ParticleSystemRenderer* hidden = make("Hidden", false);
    ParticleSystemRenderer* shown = make("Shown", true);
    SceneObject* parent = SceneObject::Create("Panel");
    parent->SetActive(false);
    ParticleSystemRenderer* nested = make("Nested", true);
    // Nested is active itself but sits under an inactive parent. It must count as hidden and take
    // 0.6 at once.
    nested->Owner().SetParent(parent, false);
    GalaxyAlphaSetter::SetAlphaForAll(0.6f);
    EXPECT_FLOAT_EQ(BackdropAlpha(hidden), 0.6f);
    EXPECT_FLOAT_EQ(BackdropAlpha(nested), 0.6f);
    // No frame has run, so the shown backdrop takes its first step, from 0 to 0.01, inside the
    // call.
    EXPECT_NEAR(BackdropAlpha(shown), 0.01f, 1e-6f) << "a shown one fades by its step";
}

TEST_F(MenuWidgetsTest, TheStartButtonAsksForARunInItsMode) {
    struct Starts {
        void OnStart(const StartGameEventArgs& start) { modes.push_back(start.GameMode); }
        std::vector<GameMode> modes;
    } starts;
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    bus.Add(&starts, &Starts::OnStart);
    // No mode is set on the button, so its default is what the test sees.
    SceneObject::Create("Start")->AddComponent<StartGameButton>()->OnClick();
    // The bus holds a pointer to a local object, so it is removed before that object goes out of
    // scope.
    bus.Remove(&starts, &Starts::OnStart);
    EXPECT_EQ(starts.modes, std::vector<GameMode>{GameMode::Random});
}

TEST_F(MenuWidgetsTest, TheRateButtonHandsTheStorePageToTheOpenerAndKeepsNothing) {
    // An address the opener refuses, so that the test starts no browser but sees what it was handed.
    Resources::Load<WebAddresses>("Configs/Scripts/WebAddresses")->m_storePage = "store:tumblegate";
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    SceneObject::Create("Rate")->AddComponent<RateUsButton>()->OnClick();
    // The listener writes into a local vector and must be gone before that vector is.
    Log::RemoveListener(listener);
    // Comparing the whole list also shows that the click logged nothing else.
    EXPECT_EQ(lines, std::vector<std::string>{"not a web address: 'store:tumblegate'"});
    EXPECT_EQ(Preferences::Get().GetInt(MessageBoardManager::RateUsNeverShowKey, 0), 0) << "the board still asks later";
}

TEST_F(MenuWidgetsTest, ThePlaceholderButtonsOnlyWriteTheirNamesToTheLog) {
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogMessage& message) { lines.push_back(message.text); });
    // All three buttons share one object, and the order of the clicks is the order of the lines
    // expected below.
    SceneObject* row = SceneObject::Create("Row");
    row->AddComponent<TrophiesButton>()->OnClick();
    row->AddComponent<ShareButton>()->OnClick();
    row->AddComponent<StatsButton>()->OnClick();
    Log::RemoveListener(listener);
    EXPECT_EQ(lines, (std::vector<std::string>{"TrophiesButton", "ShareButton", "StatsButton"}));
}

TEST_F(MenuWidgetsTest, TheHomePageButtonShowsTheMicroblogPictureOnlyWhileChineseIsCurrent) {
    // The textures are compared by address alone, so no image has to be loaded.
    std::unique_ptr<Texture> international = Texture::Unloaded(8, 8), microblog = Texture::Unloaded(8, 8);
    SceneObject* holder = SceneObject::Create("HomePage");
    holder->SetActive(false);
    auto* link = holder->AddComponent<OpenHomePage>();
    link->m_image = holder->AddComponent<UiImage>();
    link->m_homePageSprite = international.get();
    link->m_chineseHomePageSprite = microblog.get();
    struct Case {
        Language language;
        const Texture* shown;
    };
    // Chinese comes first, so the later cases show that the picture changes back and is not just
    // left at its initial value.
    for (const Case& c : {Case{Language::ChineseSimplified, microblog.get()},
                          Case{Language::English, international.get()}, Case{Language::Russian, international.get()}}) {
        Localization::TextManager::Instance().LoadAsCurrent(c.language);
        // The picture is chosen when the object becomes active, so the language has to be loaded
        // before this, and the object is switched off again to make the next case choose anew.
        holder->SetActive(true);
        EXPECT_EQ(link->m_image->texture.Get(), c.shown) << LanguageNames::ToString(c.language);
        EXPECT_EQ(TextProvider::IsChineseHomePage(), c.shown == microblog.get());
        holder->SetActive(false);
    }
}

}  // namespace
}  // namespace MenuTests
