/*
 * Lays out canvases without graphics and compares the resulting screen rectangles with figures
 * worked out by hand. Each case sets up an engine and a canvas, adds rectangles, runs one frame
 * and only then reads positions. Screen coordinates start at the bottom left with y going up, and
 * the canvas reference size is 540 x 960 units.
 */
#include "UiTestKit.h"

#include "engine/input/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

// The tolerance of a hundredth of a pixel absorbs float rounding from scales and rotations.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

struct ScreenCase {
    int width, height;
    // 0 scales the canvas by the screen's width, 1 by its height.
    float match;
    bool underMovedParent;    // a canvas covers the screen wherever its parent stands
    Rect bar, corner, panel;  // expected screen rectangles, pixels
};

TEST(LayoutTest, AnchoredRectanglesFollowTheScreen) {
    const ScreenCase cases[] = {
        // The reference size: one pixel per canvas unit.
        {540, 960, 0.5f, false, {0, 880, 540, 80}, {404, 16, 120, 60}, {54, 240, 432, 480}},
        // Twice as wide, scaled by the width: two pixels per unit on a taller screen.
        {1080, 2400, 0.0f, true, {0, 2240, 1080, 160}, {808, 32, 240, 120}, {108, 600, 864, 1200}},
    };
    for (const ScreenCase& c : cases) {
        Engine engine(EngineOptions{.graphics = false});
        Screen::SetHeadlessSize(c.width, c.height);
        SceneObject* canvas = MakeCanvas();
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        if (c.underMovedParent) {
            SceneObject* holder = SceneObject::Create("Holder");
            holder->SetLocalPosition({30, -40, 5});
            holder->SetLocalScale({3, 3, 3});
            holder->SetLocalEulerAngles({0, 0, 30});
            canvas->SetParent(holder, false);
        }
        // Where the anchors lie apart, the size is added to the span between them: the bar gets
        // 540 + 0 wide and 80 high, hanging from the top at 960 - 80 = 880.
        RectTransform* bar = MakeRect(canvas, "Bar", {0, 1}, {1, 1}, {0, 80}, {0, 0}, {0.5f, 1});
        // Anchor and pivot are both the bottom right corner, so the left edge is 540 - 16 - 120 =
        // 404. At two pixels per unit it is 1080 - 32 - 240 = 808.
        RectTransform* corner = MakeRect(canvas, "Corner", {1, 0}, {1, 0}, {120, 60}, {-16, 16}, {1, 0});
        // With no size given the anchors alone set the rectangle: x from 0.1 * 540 = 54, width 0.8
        // * 540 = 432.
        RectTransform* panel = MakeRect(canvas, "Panel", {0.1f, 0.25f}, {0.9f, 0.75f});
        engine.RunFrame(0.02, false);
        ExpectRect(bar->ScreenRect(), c.bar, "bar");
        ExpectRect(corner->ScreenRect(), c.corner, "corner");
        ExpectRect(panel->ScreenRect(), c.panel, "panel");
        EXPECT_TRUE(corner->Contains(c.corner.Center()));
        // One full width to the right of the centre is half a width beyond the edge.
        EXPECT_FALSE(corner->Contains(c.corner.Center() + Vec2(c.corner.width, 0)));
    }
}

TEST(LayoutTest, AHeightScaledCanvasThatFitsTheWidthKeepsAColumnsMarginsOnANarrowWindow) {
    struct Case {
        int width, height;
        bool fitWidth;
        float scale;  // pixels per canvas unit
    };
    // With fitWidth the smaller of the two scales wins. At 720 x 1560 the height gives 1560 / 960
    // = 1.625 and the width 720 / 540 = 1.333, so the width decides; at 1280 x 720 the height's
    // 0.75 is the smaller.
    const Case cases[] = {
        {540, 960, true, 1},
        {720, 1560, false, 1.625f},  // by the height alone a 480-unit column would be 780 px wide
        {720, 1560, true, 720 / 540.0f},
        {1280, 720, true, 0.75f},  // a wide window still scales by its height
    };
    for (const Case& c : cases) {
        // Packs the size into one number for the failure message: 720 x 1560 shows as 7201560.
        SCOPED_TRACE(c.width * 10000 + c.height);
        Engine engine(EngineOptions{.graphics = false});
        Screen::SetHeadlessSize(c.width, c.height);
        SceneObject* canvas = MakeCanvas();
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1;
        canvas->GetComponent<Canvas>()->fitWidth = c.fitWidth;
        RectTransform* column = MakeRect(canvas, "Column", {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 100});
        engine.RunFrame(0.02, false);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4f);
        // The column is centred, so its left edge goes negative once it is wider than the screen:
        // (720 - 780) / 2 = -30 without fitWidth, (720 - 640) / 2 = 40 with it. This holds as long
        // as the cases without fitWidth are too narrow for the column.
        EXPECT_EQ(column->ScreenRect().x >= 0, c.fitWidth);
    }
}

TEST(LayoutTest, ColumnStacksChildrenAndFitsItsContent) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* canvas = MakeCanvas();
    // The height starts at 0 and is left to the ContentSizeFitter; the pivot at the top makes the
    // column grow downwards.
    RectTransform* column = MakeRect(canvas, "Column", {0.5f, 1}, {0.5f, 1}, {300, 0}, {0, -20}, {0.5f, 1});
    auto* group = column->Owner().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->padding = {10, 10, 20, 30};
    group->spacing = 8;
    // The group has to control the child sizes for the preferred heights to count and for rows to
    // fill 300 - 10 - 10 = 280 units.
    group->controlChildWidth = group->controlChildHeight = true;
    group->childForceExpandWidth = true;
    column->Owner().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    float heights[] = {44, 60, 44};
    std::vector<RectTransform*> rows;
    for (float h : heights) {
        RectTransform* row = MakeRect(&column->Owner(), "Row", Vec2(0.5f), Vec2(0.5f));
        row->Owner().AddComponent<LayoutElement>()->preferredHeight = h;
        rows.push_back(row);
    }
    // A row that is switched off takes no room.
    MakeRect(&column->Owner(), "Hidden", Vec2(0.5f), Vec2(0.5f))->Owner().SetActive(false);
    engine.RunFrame(0.02, false);

    // Three rows have two gaps between them, 214 in all; the hidden row adds neither height nor a
    // gap.
    EXPECT_FLOAT_EQ(column->Size().y, 20 + 44 + 8 + 60 + 8 + 44 + 30);
    // Screen space: the column hangs 20 units from the top of the 960-unit canvas.
    float top = 960 - 20 - 20;
    for (size_t i = 0; i < rows.size(); ++i) {
        Rect r = rows[i]->ScreenRect();
        EXPECT_NEAR(r.width, 280, 0.01f);
        EXPECT_NEAR(r.x, 270 - 150 + 10, 0.01f);
        EXPECT_NEAR(r.y + r.height, top, 0.01f) << i;
        // The expected top edges are 920, then 920 - 44 - 8 = 868, then 868 - 60 - 8 = 800.
        top -= heights[i] + 8;
    }
}

TEST(LayoutTest, GridFillsRowsFromTheTopLeft) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* canvas = MakeCanvas();
    RectTransform* grid = MakeRect(canvas, "Grid", {0, 1}, {0, 1}, {340, 400}, {0, 0}, {0, 1});
    auto* layout = grid->Owner().AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->padding = {5, 5, 5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(&grid->Owner(), "Cell", Vec2(0.5f), Vec2(0.5f)));
    engine.RunFrame(0.02, false);
    // 340 wide fits three columns of 100 with 10 between and 5 of padding.
    const Vec2 topLefts[] = {{5, 955}, {115, 955}, {225, 955}, {5, 900}, {115, 900}};
    for (size_t i = 0; i < cells.size(); ++i) {
        Rect r = cells[i]->ScreenRect();
        EXPECT_NEAR(r.x, topLefts[i].x, 0.01f) << i;
        // Rectangles are measured from their bottom edge, so the top is y plus height: 960 - 5 =
        // 955 for the first row and 955 - 50 - 5 = 900 for the second.
        EXPECT_NEAR(r.y + r.height, topLefts[i].y, 0.01f) << i;
        EXPECT_NEAR(r.width, 100, 0.01f);
    }
    // Axis 1 is the vertical one. At 340 wide the five cells need two rows, so 115.
    EXPECT_FLOAT_EQ(layout->PreferredSize(1, 340), 5 + 50 + 5 + 50 + 5);
}

}  // namespace
