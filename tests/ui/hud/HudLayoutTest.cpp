// Where the display and the first-run hints sit on portrait, tall and landscape windows.

#include "HudFixture.h"

#include "TestPaths.h"
#include "core/PanelShowArgs.h"
#include "core/bus/RunMessages.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GamePoolController.h"
#include "ui/effects/DynamicPoints.h"
#include "ui/hud/HUDPanel.h"

#include <map>
#include <string>
#include <vector>

namespace HudTests {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudLayoutTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The game's own display and hints.
        Resources::AddRoot(Tests::Root() / "assets");
    }
    void TearDown() override {
        Screen::Reset();
        HudTest::TearDown();
    }
    static Rect RectOf(SceneObject& root, const char* path) {
        SceneObject* object = root.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }
};

TEST_F(HudLayoutTest, OnEveryWindowTheHintsTheRowsAndTheBarsKeepClearOfEachOtherAndOfTheTrack) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{720, 1560}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetHeadlessSize(width, height);
        SceneObject* root = Make("Prefabs/Ui/Hud/HUDPanel");
        auto* hud = root->GetComponent<HUDPanel>();
        SceneObject* dummy = hud->AnimatedDummy();
        dummy->SetActive(true);
        // The hints go where the lesson puts them: first under the display's own widgets.
        for (const char* hint : {"Prefabs/Ui/Tutorial/Hints/Intro", "Prefabs/Ui/Tutorial/Hints/Turn",
                                 "Prefabs/Ui/Tutorial/Hints/Bar", "Prefabs/Ui/Tutorial/Hints/Main"})
            SceneObject::Instantiate(*Resources::Load<SceneObject>(hint), dummy)->SetAsFirstSibling();
        SceneObject* row = root->Find("Dummy/Templates/TaskRow");
        for (int i = 0; i < 3; ++i) SceneObject::Instantiate(*row, root->Find("Dummy/Bottom/Tasks"));
        Frames(3);
        // The renderer lays the interface out before it draws; there is none here.
        Canvas::UpdateAllLayouts();

        std::map<std::string, Rect> at;
        for (auto [name, path] : {std::pair{"main", "Main"},
                                  {"intro", "Intro"},
                                  {"intro pointer", "Intro/Pointer"},
                                  {"turn", "Turn"},
                                  {"turn pointer", "Turn/Pointer"},
                                  {"bar", "Bar"},
                                  {"bar pointer", "Bar/Pointer"},
                                  {"pause", "Top/Pause"},
                                  {"score", "Top/Score"},
                                  {"multiplier", "Top/Multiplier"},
                                  {"multiplier label", "Top/Multiplier/Track/Level1/Label"},
                                  {"bonus", "Top/Bonus"},
                                  {"tasks", "Bottom/Tasks"},
                                  {"next figure", "Bottom/NextFigure"}})
            at[name] = RectOf(*dummy, path);
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const auto& [name, rect] : at)
            EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max() - Vec2(1))) << name;
        // The turning hints' pointer moves over the rows and the bar, which the lesson keeps hidden until the bar's
        // hint (below); the bar's hint comes with them back.
        const std::vector<std::string> display = {"pause", "score", "multiplier", "multiplier label",
                                                  "bonus", "tasks", "next figure"};
        for (const char* hint : {"main", "turn", "bar", "bar pointer"})
            for (const std::string& part : display) EXPECT_FALSE(Overlap(at[hint], at[part])) << hint << ", " << part;
        for (const char* part : {"score", "multiplier", "bonus", "main"})
            EXPECT_FALSE(Overlap(at["turn pointer"], at[part])) << part;
        EXPECT_FALSE(Overlap(at["main"], at["turn"]));
        EXPECT_FALSE(Overlap(at["main"], at["bar pointer"]));
        // Units of the display in pixels: its pause button is 56 high.
        const float unit = at["pause"].height / 56;
        if (height > width) {
            // A gate's top first shows about 150 units below the top edge: the top band ends above it.
            for (const char* part : {"score", "multiplier", "bonus"})
                EXPECT_GE(at[part].y, height - 140 * unit) << part;
            // On a portrait window the gates come up with their tops down to about 200 units below the top of the
            // screen; the lesson's main hint stays clear above them.
            EXPECT_GE(at["main"].y, height - 192 * unit);
            // The hints at the bottom and their pointers stay below the figure, whose bottom flies a quarter of the
            // window's height above the bottom edge.
            for (const char* part : {"intro", "intro pointer", "turn", "turn pointer", "bar", "bar pointer"})
                EXPECT_LE(at[part].y + at[part].height, height * 0.25f - 4 * unit) << part;
        }
        // On a landscape window the track is drawn in a portrait band in the middle (10 by 16): the hints and the
        // rows stay beside it, but for the bar's hint, which points down at the bar in the band from just above it,
        // still below the figure.
        if (width > height) {
            float band = height * 0.625f;
            Rect track{(width - band) / 2, 0, band, static_cast<float>(height)};
            for (const char* part : {"main", "turn", "turn pointer", "tasks", "multiplier", "score"})
                EXPECT_FALSE(Overlap(at[part], track)) << part;
            for (const char* part : {"bar", "bar pointer"}) {
                EXPECT_TRUE(track.Contains(at[part].Min()) && track.Contains(at[part].Max() - Vec2(1))) << part;
                EXPECT_LE(at[part].y + at[part].height, height * 0.25f - 4 * unit) << part;
            }
        }

        // The next-figure bar puts its restore marker at its track's size offset times the share: a track of a
        // fixed width, or the marker would stand beside the track.
        auto* track = root->Find("Dummy/Bottom/NextFigure/Track")->GetComponent<RectTransform>();
        ASSERT_EQ(root->Find("Dummy/Bottom/NextFigure/Track/Marker")->Parent(), &track->Owner());
        for (float share : {10.0f, 50.0f, 90.0f}) {
            float x = track->sizeDelta.x * share / 100;
            EXPECT_GT(x, 0) << share;
            EXPECT_LT(x, track->Size().x) << share;
        }

        // The congratulation's card holds the completed figure's three task rows.
        SceneObject* card = root->Find("Dummy/Congrats/FigureOpened/Card");
        for (int i = 0; i < 3; ++i) SceneObject::Instantiate(*row, card->Find("Tasks"));
        Canvas::UpdateAllLayouts();
        Rect cardRect = card->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(screen.Contains(cardRect.Min()) && screen.Contains(cardRect.Max() - Vec2(1)));
        if (height > width) {
            // It stays below the figure, and so clear of the next gate and of the points that fly up from above the
            // gate to the score.
            EXPECT_LE(cardRect.y + cardRect.height, height * 0.25f - 4 * unit);
            EXPECT_LT(cardRect.y + cardRect.height, RectOf(*dummy, "Points").y);
        } else {
            EXPECT_FALSE(
                Overlap(cardRect, Rect{(width - height * 0.625f) / 2, 0, height * 0.625f, static_cast<float>(height)}));
        }
        for (size_t i = 0; i < card->Find("Tasks")->ChildCount(); ++i) {
            Rect rowRect = card->Find("Tasks")->Child(i)->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(cardRect.Contains(rowRect.Min()) && cardRect.Contains(rowRect.Max() - Vec2(1))) << i;
        }

        hud->HideIndicatorsForTutorial();
        Frames(20);
        EXPECT_EQ(root->Find("Dummy/Bottom/Tasks")->GetComponent<CanvasGroup>()->alpha, 0.0f);
        EXPECT_EQ(root->Find("Dummy/Bottom/NextFigure")->GetComponent<CanvasGroup>()->alpha, 0.0f);
        EXPECT_EQ(hud->NextFigureProgressObject(), root->Find("Dummy/Bottom/NextFigure"));
        hud->ShowIndicatorsForTutorial();
        Frames(30);
        EXPECT_EQ(root->Find("Dummy/Bottom/Tasks")->GetComponent<CanvasGroup>()->alpha, 1.0f);
        SceneObject::DestroyNow(root);
    }
}

TEST_F(HudLayoutTest, OnEveryWindowAPassesPointsRiseAndFadeWithoutCrossingTheBandsCounters) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{720, 1560}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetHeadlessSize(width, height);
        SceneObject* root = Make("Prefabs/Ui/Hud/HUDPanel");
        auto* hud = root->GetComponent<HUDPanel>();
        auto args = std::make_shared<PanelShowArgs>();
        args->Type = PanelType::HUDPanel;
        hud->Show(args);
        Frames(60);
        Canvas::UpdateAllLayouts();
        SceneObject* dummy = hud->AnimatedDummy();
        std::map<std::string, Rect> band;
        for (const char* part : {"Top/Score", "Top/Multiplier", "Top/Multiplier/Track/Level1/Label", "Top/Bonus",
                                 "Top/Health", "Top/Plastic", "Top/Pause"})
            band[part] = RectOf(*dummy, part);
        // A pass at a multiplier with a bonus sends both: the points and the bonus above them.
        BroadcastEvent::BroadcastEventManager::Instance().Call(ScoreChangedEventArgs(10, 3, 5, 35, 3));
        ASSERT_EQ(hud->FlyingPoints().size(), 2u);
        std::vector<Ref<DynamicPoints>> points = hud->FlyingPoints();
        float rise = 0;
        std::vector<float> starts;
        for (const auto& point : points) starts.push_back(point->Owner().GetComponent<RectTransform>()->ScreenRect().y);
        for (int frame = 0; frame < 60 && !hud->FlyingPoints().empty(); ++frame) {
            for (size_t i = 0; i < points.size(); ++i) {
                if (!points[i]->Owner().ActiveSelf()) continue;
                Rect at = points[i]->Owner().GetComponent<RectTransform>()->ScreenRect();
                rise = std::max(rise, at.y - starts[i]);
                for (const auto& [name, rect] : band)
                    EXPECT_FALSE(Overlap(at, rect))
                        << points[i]->Template->Name() << " over " << name << " at frame " << frame;
            }
            Frame();
            Canvas::UpdateAllLayouts();
        }
        EXPECT_TRUE(hud->FlyingPoints().empty());
        // They visibly fly: a point rises by more than its own height.
        EXPECT_GT(rise, points[0]->Owner().GetComponent<RectTransform>()->ScreenRect().height);
        SceneObject::DestroyNow(root);
        GamePoolController::Instance().HudElementsPool.ClearPool([](const SceneObject*, Ref<SceneObject>) {});
    }
}

}  // namespace
}  // namespace HudTests
