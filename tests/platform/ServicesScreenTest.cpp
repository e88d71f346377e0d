/*
 * Checks a full-screen list screen without a display: its layout at three window sizes, its
 * answers to taps, presses and scrolling, its easing in and out, and how its text is measured.
 * Tests that send input at a point paint the screen first and take the point from Arrange for the
 * same size. Two tests go through FullScreenActivity, whose current screen is shared state, so
 * both close theirs before they end.
 */
#include "TestPaths.h"
#include "platform/screens/FullScreenActivity.h"
#include "platform/screens/Painter.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/ServicesScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Platform::Painter;
using Platform::ServicesScreen;

struct Size {
    int width, height;
};
// Portrait, a tall phone and a wide, low window.
const Size kSizes[] = {{540, 960}, {720, 1560}, {1280, 720}};

/// Sixteen rows with the longest description the game has, in Russian, so that the list is longer than any window.
std::vector<ServicesScreen::Row> LongList() {
    std::vector<ServicesScreen::Row> rows;
    // Rows 0, 3, 6, 9, 12 and 15 get progress 1.0 and the other ten get 0.0, so the list mixes
    // finished and unfinished cards.
    for (int i = 0; i < 16; ++i)
        rows.push_back({"Опытный пользователь", "Наберите 1000 очков за один забег в режиме «Одна фигура».",
                        i % 3 == 0 ? 1.0 : 0.0, i % 3 == 0 ? "Готово" : ""});
    return rows;
}

// Returns a new screen by value, so a scroll or a close in one pass of a size loop can't reach the
// next.
ServicesScreen Screen() {
    return ServicesScreen("Достижения", "trophy-award", LongList(), "Здесь пока пусто");
}

// OnTap, OnPress and OnScroll are passed no window size. The painter made here carries it, so the
// size must match the one later given to Arrange.
void Paint(ServicesScreen& screen, Size size) {
    Painter painter(size.width, size.height);
    screen.Paint(painter);
}

TEST(ServicesScreenTest, OnlyTheBackButtonOrBackCloses) {
    for (Size size : kSizes) {
        SCOPED_TRACE(size.width);
        ServicesScreen screen = Screen();
        Paint(screen, size);
        ServicesScreen::Layout layout = screen.Arrange(size.width, size.height);
        screen.OnTap({size.width / 2.0f, layout.rowTops[2] + 20});
        // This tap lands 4 pixels outside the button's circle, while the later one at 0.7 of the
        // radius lands inside it. Closing shows only in the result of Update, which is true while
        // the screen stays up.
        screen.OnTap({layout.back.x + layout.backRadius + 4, layout.back.y});
        EXPECT_TRUE(screen.Update(0.1));
        // At least a 44-unit touch target.
        EXPECT_GE(layout.backRadius * 2, 44 * layout.unit);
        screen.OnTap({layout.back.x + layout.backRadius * 0.7f, layout.back.y});
        EXPECT_FALSE(screen.Update(0.1));

        // The first screen has already closed, so the back key needs a new one. It works before
        // any painting.
        ServicesScreen other = Screen();
        other.OnBack();
        EXPECT_FALSE(other.Update(0.1));
    }
}

TEST(ServicesScreenTest, ItsBackButtonIsHeldWhilePressedAndUntilTheClosedScreenHasEasedOut) {
    using Platform::FullScreenActivity;
    FullScreenActivity::Start(std::make_unique<ServicesScreen>(Screen()));
    // Start has taken ownership, so this is a borrowed pointer that is good only while the screen
    // is current.
    auto* screen = dynamic_cast<ServicesScreen*>(FullScreenActivity::Current());
    ASSERT_NE(screen, nullptr);
    Paint(*screen, kSizes[0]);
    const ServicesScreen::Layout layout = screen->Arrange(kSizes[0].width, kSizes[0].height);
    // Frames of 1/50 s with no display, as the game's clock runs them under the screen.
    auto run = [](double seconds) {
        // Rounding keeps a product just under a whole number from losing a frame: 0.1 s gives 5
        // frames and 0.2 s gives 10.
        for (long frame = 0; frame < std::lround(seconds * 50); ++frame) FullScreenActivity::RunFrame(1.0 / 50, false);
    };

    run(0.1);
    EXPECT_GT(screen->Shown(), 0.3f);
    EXPECT_LT(screen->Shown(), 1.0f) << "half-way in";
    run(0.2);
    EXPECT_EQ(screen->Shown(), 1.0f);

    screen->OnPress(layout.back);
    EXPECT_TRUE(screen->BackHeld());
    screen->OnRelease();
    EXPECT_FALSE(screen->BackHeld()) << "a press that was not a tap lets go";
    screen->OnPress({kSizes[0].width / 2.0f, layout.rowTops[0] + 20});
    EXPECT_FALSE(screen->BackHeld());

    // Unlike the press above, a tap on the button closes the screen. It must still be current 5
    // frames later and gone after 10, with the button drawn as held in between.
    FullScreenActivity::Tap(layout.back);
    EXPECT_TRUE(screen->BackHeld());
    run(0.1);
    // An ASSERT, because the lines below use the borrowed pointer and must not run once the screen
    // is gone.
    ASSERT_EQ(FullScreenActivity::Current(), screen) << "still easing out";
    EXPECT_LT(screen->Shown(), 1.0f);
    EXPECT_TRUE(screen->BackHeld());
    run(0.1);
    EXPECT_EQ(FullScreenActivity::Current(), nullptr);
}

TEST(ServicesScreenTest, ABoardNamesAnUnnamedPlayerInTheGamesLanguage) {
    const std::filesystem::path folder = Tests::ScratchFolder("services");
    Platform::LocalGameServices services(folder);
    services.SetScreenWords({.leaderboards = "Рекорды", .player = "Игрок"});
    services.Describe("Stars", "Звёзды", {});
    const char* user = std::getenv("USER");
    // Copied into a string because unsetenv may invalidate the pointer that getenv returned.
    const std::string login = user ? user : "";
    unsetenv("USER");
    services.ShowLeaderboards();
    // USER is put back before the first assertion, so a failing check can't leave later tests
    // without it.
    if (!login.empty()) setenv("USER", login.c_str(), 1);
    ASSERT_NE(Platform::FullScreenActivity::Current(), nullptr);
    // The texts are copied out so that the screen can be closed before they are searched.
    const std::vector<std::string> texts = Platform::FullScreenActivity::Current()->Texts();
    Platform::FullScreenActivity::CloseCurrent();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "#1 Игрок"), texts.end());
    std::filesystem::remove_all(folder);
}

TEST(ServicesScreenTest, ScrollingBringsTheLastRowIntoViewAndStopsThere) {
    for (Size size : kSizes) {
        SCOPED_TRACE(size.width);
        ServicesScreen screen = Screen();
        Paint(screen, size);
        ServicesScreen::Layout layout = screen.Arrange(size.width, size.height);
        // Row positions don't include the scroll, so the place on the window is the position minus
        // Scroll().
        const float lastBottom = layout.rowTops.back() + layout.rowHeights.back();
        ASSERT_GT(lastBottom, static_cast<float>(size.height));  // the list needs scrolling at every size
        EXPECT_GE(layout.rowTops.front(), layout.bodyTop);

        screen.OnScroll(-100);
        EXPECT_EQ(screen.Scroll(), 0);
        screen.OnScroll(100000);
        EXPECT_LE(lastBottom - screen.Scroll(), static_cast<float>(size.height));
        // At the end of the list the last card's bottom stops inside the window with less than 48
        // units below it. With a unit of 1 and a height of 960 it would lie above 912 and at most
        // at 960.
        EXPECT_GT(lastBottom - screen.Scroll(), static_cast<float>(size.height) - 48 * layout.unit);
    }
}

TEST(ServicesScreenTest, TextIsReadableAndEveryDescriptionLineFitsItsCard) {
    for (Size size : kSizes) {
        SCOPED_TRACE(size.width);
        ServicesScreen screen = Screen();
        ServicesScreen::Layout layout = screen.Arrange(size.width, size.height);
        EXPECT_GE(layout.columnLeft, 0);
        EXPECT_LE(layout.columnLeft + layout.columnWidth, static_cast<float>(size.width));
        // The smallest text, a description line, stays at 16 px or more even on the wide, low window.
        EXPECT_GE(17 * layout.unit, 16.0f);
        std::vector<std::string> lines = ServicesScreen::DetailLines(LongList()[0].detail, layout);
        ASSERT_EQ(lines.size(), 2u);
        // The 108 units taken off here are width, so a 500-unit column leaves 392 for a line. The
        // 108 checked below is the height of a card with two lines.
        for (const std::string& line : lines)
            EXPECT_LE(Painter::MeasureText(line, 17 * layout.unit, "Medium"), layout.columnWidth - 108 * layout.unit);
        EXPECT_EQ(layout.rowHeights[0], 108 * layout.unit);
    }
}

// Three glyphs at size 20 make 60, and 58 to 62 is accepted.
TEST(ServicesScreenTest, ChineseTextIsMeasuredInTheChineseFace) {
    // Three ideographs of one em each; the Latin face alone has none of them.
    EXPECT_NEAR(Painter::MeasureText("排行榜", 20, "Bold"), 60, 2);
}

}  // namespace
