/*
 * Checks how the novelty system decides that something is new: an element has a target the player
 * has not bought, the balance covers its price and its name is not yet marked as seen. Balance
 * changes and purchases move the targets, while form selections and panel openings sent over the
 * broadcast bus mark them. The fixture records the system's state changes and can shut it down and
 * start it again, which shows whether marks outlive a restart. The remaining tests cover the
 * stored form of the marks, the UI indicator, and the location and colour elements, which are
 * driven by hand without the system.
 */
#include "ProgressionFixture.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "progression/links/LevelContent.h"
#include "progression/links/LocationsScreenLink.h"
#include "progression/novelty/NoveltyUiIndicator.h"

namespace {

using namespace Tests;
using BroadcastEvent::BroadcastEventManager;
using Kind = NoveltiesSystem::NoveltyType;

class NoveltyTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        flow.novelties.EventStateChanged.Add(this,
                                             [this](Kind kind, bool state) { changes.emplace_back(kind, state); });
    }
    // The listener goes first, so changes raised while the system shuts down are not recorded. The
    // flag is needed because the location and colour test never starts the system, and DeInit must
    // then be skipped.
    void TearDown() override {
        flow.novelties.EventStateChanged.RemoveAll(this);
        if (started) flow.novelties.DeInit();
        ProgressionTest::TearDown();
    }
    void Start() {
        flow.novelties.Init();
        started = true;
    }
    /// The game shuts down in order and starts again.
    void Restart() {
        flow.novelties.DeInit();
        started = false;
        Relaunch();
        Start();
    }
    // The tests rely on the order of the elements: 0 is the figure, 1 the texture and 2 the
    // booster. The index is not checked here.
    NoveltiesSystem::Element& Element(size_t index) { return *flow.novelties.Elements()[index]; }
    void Select(GameMode mode, Figure& figure) {
        BroadcastEventManager::Instance().Call(FormSelectedEvent(mode, &figure));
    }
    void Show(PanelType type) { BroadcastEventManager::Instance().Call(PanelShowedEvent(type, nullptr)); }
    // Raises the balance by the price first, so the purchase can be paid whatever the test has set
    // before.
    void Buy(Level::IBuyable& item) {
        Items().SetPlastic(Items().Plastic() + item.Cost());
        Items().Buy(item);
    }

    // Holds changes in order of arrival. A test that wants to see the effect of one step clears it
    // just before that step.
    std::vector<std::pair<Kind, bool>> changes;
    bool started = false;
};

TEST_F(NoveltyTest, TheNextFigureIsNewOnceItCanBePaidUntilItIsSeenInTheSingleCarousel) {
    Start();
    NoveltiesSystem& system = flow.novelties;
    EXPECT_EQ(Element(0).TargetElement(), &FigureAt(2));
    EXPECT_FALSE(system.IsNovelty(Kind::Figure));
    // The starting balance of 10 buys nothing, which is why the figure was not new above; 120 is
    // enough for both figure 2 and the texture.
    Items().SetPlastic(120);
    EXPECT_TRUE(system.IsNovelty(Kind::Figure));
    EXPECT_TRUE(system.IsNovelty(Kind::Texture));  // the second texture costs 100
    EXPECT_TRUE(system.IsNovelty(Kind::Any));
    EXPECT_FALSE(system.IsNovelty(Kind::None));
    EXPECT_FALSE(system.IsNovelty(Kind::Location));
    EXPECT_FALSE(system.IsNovelty(Kind::Chromaticity));
    EXPECT_EQ(changes.front(), std::make_pair(Kind::Figure, true));

    // Selecting the figure in free mode does not count as seeing it; the same selection in single
    // mode below does.
    Select(GameMode::Free, FigureAt(2));
    EXPECT_TRUE(system.IsNovelty(Kind::Figure));
    changes.clear();
    Select(GameMode::Single, FigureAt(2));
    EXPECT_FALSE(system.IsNovelty(Kind::Figure));
    // The whole list is compared, so marking the figure must raise exactly one change and leave
    // the texture state alone.
    EXPECT_EQ(changes, (std::vector<std::pair<Kind, bool>>{{Kind::Figure, false}}));
    // More money does not bring a seen figure back: the mark outweighs the balance.
    Items().SetPlastic(500);
    EXPECT_FALSE(system.IsNovelty(Kind::Figure));

    // Marked, B is still the first figure not bought: after a restart the element has no target.
    Restart();
    EXPECT_EQ(Element(0).TargetElement(), nullptr);
    EXPECT_EQ(Element(0).MarkedElements(), std::vector<std::string>{"B"});

    Buy(FigureAt(2));
    EXPECT_EQ(Element(0).TargetElement(), &FigureAt(3));
    EXPECT_TRUE(system.IsNovelty(Kind::Figure));
    // Figures 3 to 5 were not bought one by one, yet buying number 6, the last in the tables,
    // leaves no target.
    Buy(FigureAt(6));
    EXPECT_EQ(Element(0).TargetElement(), nullptr);
    EXPECT_FALSE(system.IsNovelty(Kind::Figure));
}

TEST_F(NoveltyTest, TexturesAndBoostersAreSeenWhenTheirScreensOpen) {
    // The balance is set before the start, so the novelties have to be found by Init and not by a
    // balance change.
    Items().SetPlastic(150);
    Start();
    NoveltiesSystem& system = flow.novelties;
    EXPECT_EQ(Element(1).TargetElement()->Name(), "Texture");
    EXPECT_EQ(Element(2).TargetElement()->Name(), "Magnet");
    EXPECT_EQ(Element(2).TargetElement()->Cost(), 100);
    Show(PanelType::BoostersPanel);
    EXPECT_FALSE(system.IsNovelty(Kind::Booster));
    Show(PanelType::TexturesPanel);
    EXPECT_FALSE(system.IsNovelty(Kind::Texture));

    auto& magnet = Content<Tests::Booster>("Prefabs/Boosters/Magnet");
    Items().Buy(magnet);
    // The mark carries the name "Magnet", so the next booster is a new target and counts as new at
    // once.
    EXPECT_EQ(Element(2).TargetElement()->Name(), "Shield");
    EXPECT_TRUE(system.IsNovelty(Kind::Booster));

    Restart();
    EXPECT_EQ(Element(1).TargetElement(), nullptr);  // "Texture" is marked for good
    // The texture target is named for its kind and not for one texture. Its mark therefore still
    // holds after the second texture is bought.
    Items().Textures().Buy(Tables().Textures()[1]);
    EXPECT_EQ(Element(1).TargetElement(), nullptr);
}

TEST_F(NoveltyTest, MarksReachTheStoreAtEverySaveOfTheProfile) {
    Items().SetPlastic(150);
    Start();
    Show(PanelType::TexturesPanel);
    Holder().Save();
    // A second store opened on the same folder reads the file, so these checks see what Save wrote
    // to disk and not values held in memory.
    Preferences disk(m_folder);
    EXPECT_EQ(disk.GetString("NoveltiesSystem.NoveltiesSystem+TextureElement.Texture"),
              R"({"m_markedElements":["Texture"]})");
    EXPECT_EQ(disk.GetString("NoveltiesSystem.NoveltiesSystem+FigureElement.Figure"), R"({"m_markedElements":[]})");
    EXPECT_TRUE(disk.HasKey("NoveltiesSystem.NoveltiesSystem+BoosterElement.Booster"));
}

TEST_F(NoveltyTest, AnIndicatorStaysOnWhileAnyKindOfItsMaskIsNew) {
    Start();
    SceneObject* widget = SceneObject::Create("Widget");
    SceneObject* marker = SceneObject::Create("Marker", widget);
    // The widget stays inactive until the view and the mask are set, so the indicator first
    // becomes active with both in place.
    widget->SetActive(false);
    auto* indicator = widget->AddComponent<NoveltyUiIndicator>();
    // Resolves a reference to the object chosen by the test and ignores the stored data, so the
    // "Marker" string passed to Read is not looked up. The target must be set before Read.
    struct Direct : ReadContext {
        SceneObject* target;
        void Reference(const ::Data&, std::function<bool(Object*)> assign) override { assign(target); }
    } context;
    context.target = marker;
    TypeOf<NoveltyUiIndicator>().FindField("m_view")->access->Read(indicator, ::Data::String("Marker"), context);
    indicator->SetType(static_cast<Kind>(static_cast<int>(Kind::Figure) | static_cast<int>(Kind::Texture)));
    widget->SetActive(true);
    EXPECT_FALSE(marker->ActiveSelf());

    Items().SetPlastic(120);  // both the figure and the textures are new
    EXPECT_TRUE(marker->ActiveSelf());
    Select(GameMode::Single, FigureAt(2));  // the figure is seen; the textures are still new
    EXPECT_TRUE(marker->ActiveSelf());
    Show(PanelType::TexturesPanel);
    EXPECT_FALSE(marker->ActiveSelf());
    // No expectation follows: the balance change merely has to run while the indicator is
    // inactive.
    widget->SetActive(false);
    Items().SetPlastic(121);
}

/// The locations screen as the location marker sees it: it only notes where it was asked to scroll.
class ScrollingScreen : public LocationsScreenLink {
public:
    // Registers on construction, so the screen has to exist before the panel message that makes
    // the marker scroll it.
    ScrollingScreen() { Register(); }
    void SetCurrentLocation(int locationIndex) override { scrolledTo = locationIndex; }
    // Starts at -1, which is no valid index, so a scroll to location 0 can be told from no scroll.
    int scrolledTo = -1;
};

TEST_F(NoveltyTest, TheLocationAndColourKindsThatNothingMakesAreSeenOnTheirScreens) {
    Items().SetPlastic(500);
    NoveltiesSystem::LocationElement locations;
    NoveltiesSystem::ChromaticityElement colours;
    locations.Init(nullptr);
    colours.Init(nullptr);

    const std::vector<Level::ILocation*>& all = Tables().Locations();
    Level::IBuyable* first = locations.TargetElement();
    ASSERT_NE(first, nullptr);
    auto firstAt = std::find(all.begin(), all.end(), first);
    ASSERT_NE(firstAt, all.end());
    // Everything before the target must be bought already, which proves that the target is the
    // first location not bought.
    for (auto it = all.begin(); it != firstAt; ++it) EXPECT_TRUE(Level::IUnlockableExt::IsBought(**it));
    EXPECT_TRUE(locations.IsNovelty());

    // The colours share one target named "Colors", whose cost is the sum of the schemes still to
    // be bought. Empty table entries are skipped.
    int unpaid = 0;
    for (const auto& scheme : Tables().Chromaticities())
        if (scheme && !Level::IUnlockableExt::IsBought(*scheme.Get())) unpaid += scheme->Cost();
    ASSERT_NE(colours.TargetElement(), nullptr);
    EXPECT_EQ(colours.TargetElement()->Name(), "Colors");
    EXPECT_EQ(colours.TargetElement()->Cost(), unpaid);

    // The locations screen scrolls to the target as it shows, and the target is seen.
    ScrollingScreen screen;
    Show(PanelType::SwipeLocationsPanel);
    EXPECT_EQ(screen.scrolledTo, static_cast<int>(firstAt - all.begin()));
    EXPECT_FALSE(locations.IsNovelty());
    EXPECT_EQ(locations.MarkedElements(), std::vector<std::string>{first->Name()});
    Show(PanelType::ColorsPanel);
    EXPECT_FALSE(colours.IsNovelty());

    // Buying it moves the marker to the next location not bought, if there is one.
    Buy(*first);
    // When the bought location was the last in the table there is no next one, and the target must
    // be null.
    Level::IBuyable* next = firstAt + 1 != all.end() ? *(firstAt + 1) : nullptr;
    EXPECT_EQ(locations.TargetElement(), next);
    locations.DeInit();
    colours.DeInit();
}

TEST_F(NoveltyTest, StoredMarksThatDoNotReadStartEmpty) {
    const char* figureKey = "NoveltiesSystem.NoveltiesSystem+FigureElement.Figure";
    const char* textureKey = "NoveltiesSystem.NoveltiesSystem+TextureElement.Texture";
    // This text breaks off after naming "B", and the next is valid JSON with a number where a list
    // belongs. Neither may leave a partial mark, so figure 2 is still new. Both are stored before
    // Start, as the elements read them there.
    Preferences::Get().SetString(figureKey, R"({"m_markedElements": ["B")");
    Preferences::Get().SetString(textureKey, R"({"m_markedElements": 7})");
    Items().SetPlastic(500);
    Start();
    EXPECT_TRUE(Element(0).MarkedElements().empty());
    EXPECT_TRUE(Element(1).MarkedElements().empty());
    EXPECT_EQ(Element(0).TargetElement(), &FigureAt(2));
    EXPECT_TRUE(flow.novelties.IsNovelty(Kind::Figure));
    EXPECT_TRUE(flow.novelties.IsNovelty(Kind::Texture));
}

}  // namespace
