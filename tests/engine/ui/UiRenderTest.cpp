/*
 * Draws a sample interface into a hidden window, reads the pixels back and compares colours at
 * chosen points. SampleScreen builds the scene, MakePicture supplies small textures with known
 * pixels, and ReadScreen turns the framebuffer into a top-down image that At and the pixel
 * counters address from the bottom left, as ScreenRect does. The image has to be read straight
 * after the draw being judged. A second test checks that characters requested in advance reach the
 * glyph atlas.
 */
#include "UiTestKit.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace uitest;

const Color kBackground = Color::FromHex("#EAF0F6");
const Color kInk = Color::FromHex("#1F2A3A");
const Color kMuted = Color::FromHex("#5E6E82");
const Color kAccent = Color::FromHex("#FF7A45");
const Color kTrack = Color::FromHex("#E2E8F0");

// A radius of half the height gives fully round ends: 8 on the 16-unit bar makes a pill, and 36 on
// the 72-unit dial makes a circle.
UiImage* Rounded(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position, Color color, float radius) {
    UiImage* image = MakeImage(parent, name, size, position, color);
    image->cornerRadius = radius;
    return image;
}

// The content doubles as the name of the scene object.
Text* Label(SceneObject* parent, const std::string& content, Vec2 size, Vec2 position, float fontSize,
            const std::string& font, Color color, Alignment alignment = Alignment::MiddleLeft) {
    RectTransform* rect = MakeRect(parent, content, Vec2(0.5f), Vec2(0.5f), size, position);
    auto* text = rect->Owner().AddComponent<Text>();
    text->text = content;
    text->fontSize = fontSize;
    text->font = font;
    text->color = color;
    text->alignment = alignment;
    return text;
}

/// A card with a title, a line of Chinese, a progress bar, a radial timer, a check box and a button.
struct SampleScreen {
    SceneObject* canvas;
    UiImage* card;
    UiImage* button;
    Text* title;
    Text* chinese;
    Text* word;

    // Pieces are made from back to front, background, shadow, card and then the card's children,
    // so that later ones cover earlier ones. Positions inside the card are measured from its
    // centre.
    SampleScreen() {
        canvas = MakeCanvas();
        // Anchors from 0 to 1 with no extra size stretch the background over the whole canvas.
        MakeRect(canvas, "Background", Vec2(0), Vec2(1))->Owner().AddComponent<UiImage>()->color = kBackground;
        // A soft shadow a little below the card.
        Rounded(canvas, "Shadow", {464, 584}, {0, -8}, Color(0.12f, 0.2f, 0.3f, 0.14f), 36)->softness = 24;
        card = Rounded(canvas, "Card", {440, 560}, {0, 0}, {1, 1, 1, 1}, 24);
        card->outlineWidth = 1.5f;
        card->outlineColor = Color::FromHex("#D6DEE8");
        SceneObject* c = &card->Owner();
        title = Label(c, "Tumblegate", {376, 56}, {0, 220}, 40, "Bold", kInk);
        Label(c, "Turn the figure to fit through every gate on the track.", {376, 60}, {0, 166}, 20, "Regular", kMuted,
              Alignment::UpperLeft);
        chinese = Label(c, "旋转图形，穿过每一道门", {376, 40}, {0, 106}, 24, "Medium", kInk);

        Label(c, "Progress", {200, 30}, {-88, 52}, 18, "SemiBold", kMuted);
        Rounded(c, "Track", {376, 16}, {0, 24}, kTrack, 8);
        // The fill has exactly the track's size and place, so fillAmount alone decides how much of
        // the track stays visible.
        UiImage* fill = Rounded(c, "Fill", {376, 16}, {0, 24}, kAccent, 8);
        fill->type = ImageType::Filled;
        fill->fillAmount = 0.65f;

        UiImage* dial = Rounded(c, "Dial", {72, 72}, {-152, -62}, kTrack, 36);
        UiImage* sweep = Rounded(&dial->Owner(), "Sweep", {72, 72}, {0, 0}, kAccent.WithAlpha(0.85f), 36);
        sweep->type = ImageType::Filled;
        sweep->fillMethod = FillMethod::Radial;
        sweep->fillOrigin = 2;
        sweep->fillAmount = 0.7f;
        // A white disc in the card's colour covers the middle of the dial and turns it into a ring
        // (72 - 52) / 2 = 10 units wide.
        Rounded(&dial->Owner(), "Hole", {52, 52}, {0, 0}, {1, 1, 1, 1}, 26);
        Label(&dial->Owner(), "42", {52, 52}, {0, 0}, 20, "Bold", kInk, Alignment::MiddleCenter);

        UiImage* box = Rounded(c, "Check", {40, 40}, {-60, -62}, {1, 1, 1, 1}, 10);
        box->outlineWidth = 2.5f;
        box->outlineColor = kAccent;
        RectTransform* markRect = MakeRect(&box->Owner(), "Mark", Vec2(0.5f), Vec2(0.5f), {36, 36});
        auto* mark = markRect->Owner().AddComponent<Icon>();
        mark->SetIcon("check");
        mark->fontSize = 30;
        mark->color = kAccent;
        auto* toggle = box->Owner().AddComponent<Toggle>();
        // The toggle enables and disables this graphic as it goes on and off, so the mark is a
        // child of the box and the box itself stays visible.
        toggle->graphic = mark;
        Label(c, "Sound", {140, 40}, {50, -62}, 22, "Medium", kInk);

        button = Rounded(c, "Play", {300, 72}, {0, -190}, kAccent, 36);
        button->Owner().AddComponent<Button>();
        // The row places the icon and the word, which is why neither is given a position. Their
        // widths and the gap take 40 + 10 + 70 = 120 of the button's 300 units.
        auto* row = button->Owner().AddComponent<HorizontalLayoutGroup>();
        row->childAlignment = Alignment::MiddleCenter;
        row->spacing = 10;
        RectTransform* iconRect = MakeRect(&button->Owner(), "Icon", Vec2(0.5f), Vec2(0.5f), {40, 40});
        auto* icon = iconRect->Owner().AddComponent<Icon>();
        icon->SetIcon("play");
        icon->fontSize = 40;
        RectTransform* wordRect = MakeRect(&button->Owner(), "Word", Vec2(0.5f), Vec2(0.5f), {70, 44});
        word = wordRect->Owner().AddComponent<Text>();
        word->text = "Play";
        word->font = "Bold";
        word->fontSize = 30;
        word->alignment = Alignment::MiddleLeft;
    }
};

/// A picture of `size` pixels: `outer` within `border` pixels of its edges, `inner` elsewhere; with `split`, the
/// top half is `outer` and the bottom half `inner` instead.
std::unique_ptr<Texture> MakePicture(int size, int border, Color outer, Color inner, bool split = false) {
    // Row 0 is the top of the picture, which is what makes the split put outer in the upper half.
    // The caller owns the returned texture and must keep it while an image still draws it.
    Image image;
    image.width = image.height = size;
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With split the border is ignored. Otherwise a size of 32 and a border of 4 make
            // columns and rows 0 to 3 and 28 to 31 outer.
            bool edge = split ? y < size / 2 : x < border || y < border || x >= size - border || y >= size - border;
            const Color& c = edge ? outer : inner;
            uint8_t* px = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            // The casts cut off fractions, which can lose one level of 255, well within the
            // tolerance of ExpectColor. The alpha of the given colours is ignored and the picture
            // is opaque.
            px[0] = static_cast<uint8_t>(c.r * 255), px[1] = static_cast<uint8_t>(c.g * 255);
            px[2] = static_cast<uint8_t>(c.b * 255), px[3] = 255;
        }
    }
    return Texture::FromImage(image);
}

// Needs the GL context to be current and the drawn picture still in the framebuffer. OpenGL
// returns the bottom row first, so the image is flipped to have row 0 at the top, which At relies
// on.
Image ReadScreen(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    // With four bytes per pixel each row is already a multiple of four, so this alignment adds no
    // padding and the buffer above is exactly large enough.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}

/// The colour at a point given in pixels from the bottom-left corner, as the screen shows it.
Color At(const Image& image, Vec2 p) {
    // Turns a height above the bottom into a row from the top: in an image 960 high, y = 0 is row
    // 959. The point must lie inside the image, as nothing is clamped.
    int x = static_cast<int>(p.x), y = image.height - 1 - static_cast<int>(p.y);
    const uint8_t* px = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

// The tolerance of 0.02 is about five levels of 255, enough for rounding and slight blending.
// Alpha is not compared.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

// Visits whole pixels with the far edges excluded: an area starting at x = 10.7 and 5 wide covers
// columns 10 to 14. The area must lie inside the image.
template <typename Test>
int CountPixels(const Image& image, const Rect& area, Test test) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (test(At(image, {static_cast<float>(x), static_cast<float>(y)}))) ++count;
    return count;
}

// Only red is tested. On the card, ink (31/255, about 0.12) and muted text (94/255, about 0.37)
// count, while the white card and the accent, both with full red, do not.
int DarkPixels(const Image& image, const Rect& area) {
    return CountPixels(image, area, [](const Color& c) { return c.r < 0.4f; });
}

// All three channels are needed here, because the button's accent colour also has full red.
int WhitePixels(const Image& image, const Rect& area) {
    return CountPixels(image, area, [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; });
}

TEST(UiRenderTest, ASampleScreenDrawsRoundedCardsTextAndIcons) {
    Engine engine(EngineOptions{.display = {.width = 540, .height = 960, .samples = 0, .visible = false}});
    SampleScreen screen;
    const Color teal = Color::FromHex("#1F6F78");
    // The textures are declared after the engine so that they are destroyed first, while its GL
    // context still exists. The images are given plain pointers, so the textures must also outlive
    // the last draw.
    auto frame = MakePicture(32, 4, teal, {1, 1, 1, 1});
    auto halves = MakePicture(8, 0, {1, 0, 0, 1}, {0, 0, 1, 1}, true);
    UiImage* sliced = MakeImage(screen.canvas, "Sliced", {200, 60}, {-100, 400});
    sliced->texture = frame.get();
    sliced->type = ImageType::Sliced;
    sliced->border = Vec4(4);
    UiImage* upright = MakeImage(screen.canvas, "Upright", {40, 40}, {150, 400});
    upright->texture = halves.get();
    engine.RunFrame(0.02);
    engine.RunFrame(0.02);

    // The whole screen takes a few draw calls (one more each time the picture changes), and the GL state that
    // the interface changes on its way is back as it was afterwards.
    UiRenderSystem renderer;
    // These values are chosen to differ from what drawing the interface needs: depth test on,
    // blending off, an unusual blend function and a 3 by 4 viewport. The renderer must set its own
    // state to fill the screen and then put these back, or the checks below fail.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ZERO);
    glViewport(1, 2, 3, 4);
    renderer.OnDraw();
    EXPECT_LE(renderer.LastBatchCount(), 4);
    GLint blendSource = 0, viewport[4] = {};
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(blendSource, GL_SRC_ALPHA);
    EXPECT_EQ(viewport[2], 3);

    Image shot = ReadScreen(540, 960);
    std::filesystem::create_directories("build");
    shot.SavePng("build/ui_sample.png");

    // Nine slices keep their borders at four pixels however far the picture stretches; pictures stand upright.
    Rect slicedRect = sliced->rectTransform()->ScreenRect();
    float middle = slicedRect.Center().y;
    // 1.5 pixels in is within the four-pixel border and 6 is just past it. Without slicing, the
    // border would stretch to 4 * 200 / 32 = 25 pixels and the second point would be teal too.
    ExpectColor(At(shot, {slicedRect.x + 1.5f, middle}), teal, "the sliced picture's left border");
    ExpectColor(At(shot, {slicedRect.x + 6, middle}), {1, 1, 1, 1}, "the sliced picture's middle, next to its border");
    ExpectColor(At(shot, {slicedRect.Center().x, slicedRect.y + 1.5f}), teal, "the sliced picture's bottom border");
    Rect uprightRect = upright->rectTransform()->ScreenRect();
    // Ten pixels from the centre is the middle of each 20-pixel half, away from the seam where
    // filtering mixes the two colours.
    ExpectColor(At(shot, uprightRect.Center() + Vec2(0, 10)), {1, 0, 0, 1}, "the picture's top half");
    ExpectColor(At(shot, uprightRect.Center() - Vec2(0, 10)), {0, 0, 1, 1}, "the picture's bottom half");

    Rect card = screen.card->rectTransform()->ScreenRect();
    // This point has to miss the card's children: the Sound label ends 120 to the right of the
    // centre, and the button begins 154 below it.
    ExpectColor(At(shot, card.Center() + Vec2(150, -120)), {1, 1, 1, 1}, "inside the card");
    ExpectColor(At(shot, {card.x + 0.5f, card.Center().y}), Color::FromHex("#D6DEE8"), "the card's outline");
    ExpectColor(At(shot, {card.x + 100, card.y + card.height + 60}), kBackground, "far from the card");
    Rect button = screen.button->rectTransform()->ScreenRect();
    // At 40 from the left the point is past the 36-pixel corner, so 10 above the bottom edge is
    // already button. The next point, 3 by 3, is about 47 from the corner's centre, more than the
    // radius of 36, so the white card shows there.
    ExpectColor(At(shot, button.Min() + Vec2(40, 10)), kAccent, "the button");
    ExpectColor(At(shot, button.Min() + Vec2(3, 3)), {1, 1, 1, 1}, "outside the button's rounded corner");
    // The counts are lower limits that show glyphs were drawn; they do not fix the exact shapes,
    // which the saved picture lets a person judge.
    EXPECT_GT(WhitePixels(shot, screen.word->rectTransform()->ScreenRect()), 150) << "the button's word";
    EXPECT_GT(DarkPixels(shot, screen.title->rectTransform()->ScreenRect()), 400);
    EXPECT_GT(DarkPixels(shot, screen.chinese->rectTransform()->ScreenRect()), 300);
}

}  // namespace

TEST(UiRenderTest, CharactersAskedForAheadAreInTheAtlasAfterTheNextDraw) {
    Engine engine(EngineOptions{.display = {.width = 64, .height = 64, .samples = 0, .visible = false}});
    MakeCanvas();
    engine.RunFrame(0.02);
    ASSERT_NE(engine.uiRenderer(), nullptr);
    const GlyphAtlas* atlas = engine.uiRenderer()->Atlas();
    // The atlas may not exist yet when no text has been drawn, which counts as zero glyphs.
    size_t before = atlas ? atlas->GlyphCount() : 0;
    UiRenderSystem::RequestCharacters("Regular", "Az\xD0\x96", 44);  // two Latin letters and a Cyrillic one
    UiRenderSystem::RequestCharacters("Regular", "Az", 0);           // no size: nothing
    engine.RunFrame(0.02);
    // The atlas is fetched again rather than through the pointer taken earlier, since that one may
    // have been null before this frame.
    ASSERT_NE(engine.uiRenderer()->Atlas(), nullptr);
    // Exactly three more: the two UTF-8 bytes make one character, and the request with size 0 adds
    // nothing.
    EXPECT_EQ(engine.uiRenderer()->Atlas()->GlyphCount(), before + 3);
}
