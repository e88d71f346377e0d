/*
 * Opens the message boards, the kit prefabs and the run's screens in a headless engine and
 * measures how they look and sound: contrast, overlap, dropped lines, button sizes and the effects
 * that play. The small colour and rectangle helpers at the top do the measuring, and the tests
 * walk the live scene objects and feed them. The first fixture runs without drawing and steps
 * frames by hand, so a check falls either inside an animation or after it. The second starts a
 * drawing engine for one window size after another and reads pixels from a screenshot. In both,
 * the board manager is made after the engine and freed before it.
 */
#include "PanelsTestKit.h"

#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "core/localization/TextManagerExtensions.h"
#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/boards/MessageBoardPanel.h"

#include <cmath>
#include <functional>

namespace PanelsTests {
namespace {

using Localization::TextManager;
using Localization::Utils::TextManagerExtensions::Translate;

// Undoes the sRGB curve per channel before weighting, because contrast is defined on linear light.
// The weights add up to 1, so white gives 1 and black 0, while a mid grey of 0.5 gives only about
// 0.21.
float Luminance(const Color& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// The colour of the nearest opaque picture under the text: its own object's, an ancestor's, or an earlier
/// sibling's of an ancestor (a card's surface) that covers the text's centre.
Color Behind(const Text& text) {
    Vec2 centre = text.rectTransform()->ScreenRect().Center();
    const SceneObject* child = &text.Owner();
    // child trails one step behind node, so on each ancestor it names the branch the walk came
    // from. The sibling scan stops there, which leaves out siblings that come later in the order.
    for (const SceneObject* node = child; node; child = node, node = node->Parent()) {
        if (auto* image = node->GetComponent<UiImage>(); image && image->color.a > 0.9f && node != &text.Owner())
            return image->color;
        // A later match overwrites an earlier one, so of several covering siblings the last before
        // the text's branch wins.
        std::optional<Color> covering;
        for (size_t i = 0; i < node->ChildCount() && node->Child(i) != child; ++i) {
            const SceneObject* sibling = node->Child(i);
            auto* image = sibling->GetComponent<UiImage>();
            auto* rect = sibling->GetComponent<RectTransform>();
            // Pictures at 0.9 alpha or less are passed over, since the colour seen through them is
            // not their own.
            if (sibling->ActiveSelf() && image && image->color.a > 0.9f && rect && rect->ScreenRect().Contains(centre))
                covering = image->color;
        }
        if (covering) return *covering;
    }
    // Nothing opaque was found, so a loud magenta stands in. Its luminance is about 0.285, which
    // gives white text a contrast of 1.05 / 0.335, about 3.1, below the 4.5 the boards must reach.
    return Color(1, 0, 1);
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0 to 10
// and one starting at 10 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Matches an effect by the name of its player's object. A player that is listed but no longer
// playing does not count.
bool Playing(const char* effect) {
    for (const auto& player : Effects::EffectManager::Instance().ActiveEffects())
        if (player && player->Owner().Name() == effect && player->IsPlaying()) return true;
    return false;
}

class BoardLookTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        MessageBoardManager::InitInstance();
    }
    void TearDown() override {
        MessageBoardManager::FreeInstance();
        PanelsTest::TearDown();
    }
    MessageBoardManager& Boards() { return MessageBoardManager::Instance(); }
    // Returns null both when no board is up or loading and when the loader has no content yet, so
    // a test asserts on it before using it.
    PanelContent* Up() {
        PanelLoader* loader = Boards().GetLoaderWhichShowOrLoadForShow();
        return loader ? loader->Content() : nullptr;
    }
};

// The cases share one manager, so every pass has to end with its board closed; a board left open
// would still be there when the next request comes.
TEST_F(BoardLookTest, EveryBoardEasesInWithASoundAndShowsReadableTextAndButtonsThatAFingerCanHit) {
    struct Case {
        const char* board;
        std::function<void(MessageBoardManager&)> request;
        std::string text;        // what the board's text reads
        bool backCloses = true;  // the loading board ignores Back until it offers its cancel
    };
    // Builds the request by hand: Type picks the board and Text is what it reads.
    auto okCancel = [](MessageBoardManager& boards) {
        auto args = std::make_shared<MessageBoardPanelShowArgs>();
        args->Type = PanelType::MessageBoardOkCancel;
        args->Text = Translate("NotEnoughPlasticToOpenNewForm");
        boards.Show(args);
    };
    const Case cases[] = {
        {"no connection", [](auto& b) { b.ShowNoInternetConnection(); }, Translate("NoInternetConnection")},
        {"too little plastic", [](auto& b) { b.ShowMessageNoPlastic(120, "Booster"); },
         Translate("NotEnoughPlasticSimple")},
        {"question", okCancel, Translate("NotEnoughPlasticToOpenNewForm")},
        {"exit", [](auto& b) { b.ShowExitGame(); }, Translate("ExitGameLabel")},
        {"rating", [](auto& b) { b.TryShowRateUs(true); }, Translate("RateUsLabel")},
        {"loading", [](auto& b) { b.ShowMessageBoardLoading(); }, Translate("MessageBoardLoading"), false},
        {"first other mode", [](auto& b) { b.ShowFirstNonSingleMode(); }, Translate("FirstTapRandomTip")},
        {"heart video", [](auto& b) { b.ShowMessageNoPlasticForHealth(30, "BuyHealth.Single", {}); },
         Translate("WatchVideoLivePopup")},
        {"hint video", [](auto& b) { b.ShowMessageNoPlasticForHint(150, "BuyCheckCorrectSetForm", {}); },
         Translate("WatchVideoBoosterPopup")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        c.request(Boards());
        // Two frames are 0.04 s, enough for the board to start and too short for it to finish
        // easing in. The 30 frames further down add 0.6 s, after which it must be fully shown.
        Frames(2);
        ASSERT_NE(Up(), nullptr);
        EXPECT_TRUE(Up()->IsShowHideProcess()) << "the board eases in";
        EXPECT_TRUE(Playing("PanelOpen"));
        Frames(30);
        ASSERT_TRUE(Up()->IsShown());

        SceneObject& card = *Up()->AnimatedDummy()->Find("Card");
        Rect cardRect = card.GetComponent<RectTransform>()->ScreenRect();
        std::vector<Text*> texts;
        card.GetComponentsInChildren(texts);
        std::vector<Rect> placed;
        bool boardText = false;
        for (Text* text : texts) {
            // The search for Text also returns icons, which derive from it; their glyphs are not
            // words to be read, so they are left out along with hidden texts.
            if (!text->Owner().ActiveInHierarchy() || dynamic_cast<Icon*>(text)) continue;
            SCOPED_TRACE(text->Owner().Path());
            // One matching text is enough, since a card also holds other texts such as button
            // labels.
            boardText = boardText || text->text == c.text;
            EXPECT_FALSE(text->text.empty());
            EXPECT_EQ(text->Layout().droppedLines, 0);
            EXPECT_FALSE(text->Layout().brokeWord);
            // On a white surface, with luminance 1, this allows a text luminance of at most 1.05 /
            // 4.5 - 0.05, about 0.18.
            EXPECT_GE(Contrast(text->color, Behind(*text)), 4.5f);
            Rect rect = text->rectTransform()->ScreenRect();
            // The far corner is pulled in by one, so a text that ends exactly on the card's edge
            // still counts as inside.
            EXPECT_TRUE(cardRect.Contains(rect.Min()) && cardRect.Contains(rect.Max() - Vec2(1)));
            // Comparing with the texts already placed tests each pair once and never a text with
            // itself.
            for (const Rect& other : placed) EXPECT_FALSE(Overlap(rect, other));
            placed.push_back(rect);
        }
        EXPECT_TRUE(boardText) << c.text;
        std::vector<Selectable*> buttons;
        card.GetComponentsInChildren(buttons);
        for (Selectable* button : buttons) {
            Vec2 size = button->GetComponent<RectTransform>()->Size();
            // The smaller side decides, so a wide but flat button fails.
            EXPECT_GE(std::min(size.x, size.y), 44.0f) << button->Owner().Path();
        }

        if (c.backCloses)
            Up()->OnBackClick();
        else if (auto* board = dynamic_cast<MessageBoardPanel*>(Up()))
            board->OnForceBackClick();
        Frames(2);
        EXPECT_TRUE(Playing("PanelClose"));
        Frames(30);
        EXPECT_EQ(Up(), nullptr);
    }
}

TEST_F(BoardLookTest, ABoardButtonClicksWithTheTapSound) {
    Boards().ShowSimpleText(Translate("NoInternetConnection"));
    // 40 frames are 0.8 s, which lets the board finish showing before the tap.
    Frames(40);
    SceneObject& ok = *Up()->AnimatedDummy()->Find("Card/Buttons/Ok");
    Tap(ok);
    EXPECT_TRUE(Playing("ButtonTap"));
    Frames(30);
    EXPECT_EQ(Up(), nullptr);
}

TEST_F(BoardLookTest, EveryKitPieceLoadsAndLaysOutWithoutAComplaint) {
    // The error count is a running total, so it is compared with its value from before the pieces
    // load. Warnings are counted by a listener that adds 1 for each.
    int errors = Log::ErrorCount();
    int warnings = 0;
    int listener = Log::AddListener([&warnings](const LogMessage& m) { warnings += m.type == LogType::Warning; });
    SceneObject* screen = SceneObject::Create("Screen");
    screen->AddComponent<Canvas>();
    for (const char* piece : {"Button", "ButtonSecondary", "IconButton", "Card", "Badge", "Bar", "Toggle", "StarRow"}) {
        auto* templ = Resources::Load<SceneObject>(std::string("Prefabs/Ui/Kit/") + piece);
        ASSERT_NE(templ, nullptr) << piece;
        SceneObject::Instantiate(*templ, screen);
    }
    Frames(2);
    std::vector<Selectable*> pressables;
    screen->GetComponentsInChildren(pressables);
    // Four of the eight pieces can be pressed. Another number means that a piece gained or lost
    // its Selectable, and the size check below would then cover the wrong set.
    EXPECT_EQ(pressables.size(), 4u);
    for (Selectable* pressable : pressables) {
        Vec2 size = pressable->GetComponent<RectTransform>()->Size();
        EXPECT_GE(std::min(size.x, size.y), 44.0f) << pressable->Owner().Path();
    }
    Log::RemoveListener(listener);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(warnings, 0);
}

TEST_F(BoardLookTest, TheRunsScreensKeepEveryLineOfTheirTextsInEveryLanguage) {
    for (Language language : {Language::English, Language::Russian, Language::ChineseSimplified}) {
        // The language is switched before the screens are instantiated, so the copies are laid out
        // with its texts.
        TextManager::Instance().LoadAsCurrent(language);
        for (const char* screen : {"PausePanel", "CountingPanel", "NextFigureOpenedPanel",
                                   "LastFigureScoreReachedPanel", "Result/ResultPanel", "Result/FigureProgressPanel"}) {
            SCOPED_TRACE(std::string(LanguageNames::ToString(language)) + " " + screen);
            auto* templ = Resources::Load<SceneObject>(std::string("Prefabs/Ui/Screens/") + screen);
            ASSERT_NE(templ, nullptr);
            SceneObject* copy = SceneObject::Instantiate(*templ);
            // No manager shows the screen here, so its Dummy is switched on by hand; under an
            // inactive parent the texts would be skipped as hidden.
            copy->Find("Dummy")->SetActive(true);
            Frames(2);
            std::vector<Text*> texts;
            copy->GetComponentsInChildren(texts);
            int laid = 0;
            for (Text* text : texts) {
                if (!text->Owner().ActiveInHierarchy() || dynamic_cast<Icon*>(text) || text->text.empty()) continue;
                SCOPED_TRACE(text->Owner().Path());
                EXPECT_EQ(text->Layout().droppedLines, 0);
                EXPECT_FALSE(text->Layout().brokeWord);
                ++laid;
            }
            // Guards against an empty pass: if the filter skipped every text, the checks in the
            // loop would never run.
            EXPECT_GT(laid, 0);
            SceneObject::DestroyNow(copy);
        }
    }
}

/// The colour at a point given in pixels from the bottom-left corner.
Color At(const Image& image, Vec2 p) {
    int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
    // Image rows run from the top while the point counts from the bottom, so y is flipped: in a
    // picture 960 high, a point at y = 4 reads row 955. Clamping keeps points outside the picture
    // on its border.
    int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
    const uint8_t* px = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1);
}

// Sums the channel differences, from 0 for equal colours to 3 for black against white. White and
// the backdrop #F7ECE8 differ by 50 / 255, about 0.2, so a tolerance of 0.05 tells them apart.
float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Each window size gets an engine of its own, with a display.
class BoardPictureTest : public PanelsTest {
protected:
    // Left empty so that no engine is running when the test calls Start itself; the test pairs
    // every Start with a Stop.
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(BoardPictureTest, TheVideoOfferSitsWholeOnPortraitTallAndLandscapeWindows) {
    const Color backdrop = Color::FromHex("#F7ECE8");
    for (auto [width, height] : {std::pair{540, 960}, std::pair{720, 1560}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Graphics are switched on here, unlike in the base SetUp, because the test reads real
        // pixels.
        Start({.width = width, .height = height, .samples = 4, .visible = false}, true);
        MessageBoardManager::InitInstance();
        SceneObject* screen = SceneObject::Create("Backdrop");
        screen->AddComponent<Canvas>();
        SceneObject* fill = SceneObject::Create("Fill", screen);
        fill->AddComponent<RectTransform>()->Stretch();
        fill->AddComponent<UiImage>()->color = backdrop;
        MessageBoardManager::Instance().ShowMessageNoPlasticForHealth(30, "BuyHealth.Single", {});
        // Passes true to draw each frame, which the Frames helper does not do; the screenshot
        // needs a drawn picture with the board at rest.
        for (int i = 0; i < 40; ++i) engine->RunFrame(1.0 / 50, true);
        Image shot = Screenshot::OfDisplay();
        std::filesystem::create_directories("build");
        shot.SavePng("build/panels-board-" + std::to_string(width) + "x" + std::to_string(height) + ".png");

        PanelContent* board = MessageBoardManager::Instance().GetLoaderWhichShowOrLoadForShow()->Content();
        SceneObject& card = *board->AnimatedDummy()->Find("Card");
        Rect cardRect = card.GetComponent<RectTransform>()->ScreenRect();
        // The card must keep 16 pixels free on every side: in the 540x960 window it has to lie
        // between 16 and 524 across and 16 and 944 up.
        EXPECT_GE(cardRect.x, 16.0f);
        EXPECT_GE(cardRect.y, 16.0f);
        EXPECT_LE(cardRect.x + cardRect.width, width - 16.0f);
        EXPECT_LE(cardRect.y + cardRect.height, height - 16.0f);
        Rect watch = card.Find("Buttons/Watch")->GetComponent<RectTransform>()->ScreenRect();
        Rect noThanks = card.Find("Buttons/NoThanks")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_FALSE(Overlap(watch, noThanks));
        EXPECT_TRUE(cardRect.Contains(watch.Min()) && cardRect.Contains(watch.Max() - Vec2(1)));
        EXPECT_TRUE(cardRect.Contains(noThanks.Min()) && cardRect.Contains(noThanks.Max() - Vec2(1)));

        // The backdrop is dimmed around the card; the card is white; the primary button is indigo.
        Color corner = At(shot, {4, 4});
        // The sample lies outside the card, which stays at least 16 pixels in. The backdrop's
        // luminance is about 0.86, so the dimmed corner must come out below about 0.6.
        EXPECT_LT(Luminance(corner), Luminance(backdrop) * 0.7f);
        EXPECT_LT(Distance(At(shot, {cardRect.x + 12, cardRect.Center().y}), Color(1, 1, 1)), 0.05f);
        // Samples 4 pixels above the button's lower edge and half its height in from the left,
        // away from the corner.
        EXPECT_LT(Distance(At(shot, watch.Min() + Vec2(watch.height * 0.5f, 4)), Color::FromHex("#4C58A8")), 0.1f);

        MessageBoardManager::FreeInstance();
        Stop();
    }
}

}  // namespace
}  // namespace PanelsTests
