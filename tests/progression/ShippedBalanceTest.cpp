// The game's own balance tables, loaded with the baked figures and gates, measured against what the game needs.

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "game/HeadlessEngine.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/links/LevelContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Loads the tables as an asset without starting them. A test that needs numbering, worlds or the
// dressed material calls InitInstance itself and frees the instance before it ends.
class ShippedBalanceTest : public ::testing::Test {
protected:
    // The engine comes first because it sets up what the asset load relies on. The baked folder is
    // looked for beside the test executable, found through /proc, so this fixture runs on Linux.
    void SetUp() override {
        // The tables show pictures of the worlds, which load only as textures of a display.
        engine = Game::MakeHeadlessEngine(
            Game::HeadlessOptions(Tests::Root() / "assets", fs::canonical("/proc/self/exe").parent_path() / "baked"));
        // The pointer belongs to the resource cache and is good until TearDown clears it. A failed
        // load leaves it null, which the first test checks before anything else.
        tables = Resources::Load<BalanceManager>("Prefabs/Scripts/BalanceManager");
    }
    // The scene quits while the assets are still loaded, and the engine goes last because both
    // steps before it still rely on it.
    void TearDown() override {
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
    }

    std::unique_ptr<Engine> engine;
    BalanceManager* tables = nullptr;
};

TEST_F(ShippedBalanceTest, TheTablesHoldEveryFigureWithItsEconomyTasksAndGates) {
    ASSERT_NE(tables, nullptr);
    std::vector<std::string> problems = tables->FindProblems();
    // The streamed message is evaluated only when the expectation fails, that is when the list has
    // an entry, so front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    const auto& figures = tables->StartRandomFigures();
    // The sizes are asserted, not just expected, because the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(figures.size(), 21u);
    ASSERT_EQ(tables->FormConfigs().size(), 21u);
    std::set<std::string> names;
    for (size_t i = 0; i < figures.size(); ++i) {
        ASSERT_TRUE(figures[i]);
        const std::string& name = figures[i]->Name();
        // insert reports false in second when the name is already in the set, which catches two
        // entries for the same figure.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(tables->GetGateConfigs(name).size(), 1u) << name;
        // Only the first figure is free; a later one opens at a higher score, costs more and is worth more.
        const auto& config = tables->FormConfigs()[i];
        if (i == 0) {
            EXPECT_EQ(config.PlasticCost(), 0);
            EXPECT_EQ(config.StatsForOpen()->m_scores, 0);
        } else {
            // The index is at least 1 in this branch, so there is an entry before it. The
            // comparisons are strict: two neighbours with equal scores, cost or worth would fail.
            const auto& before = tables->FormConfigs()[i - 1];
            EXPECT_GT(config.StatsForOpen()->m_scores, before.StatsForOpen()->m_scores) << name;
            EXPECT_GT(config.PlasticCost(), before.PlasticCost()) << name;
            EXPECT_GT(config.ScoresX(), before.ScoresX()) << name;
        }
    }
    // The multiplier must lie beyond the last figure, so that a player can reach the whole set
    // before it comes into play.
    EXPECT_GT(tables->ScoreForNextGameMultiplier(), tables->FormConfigs().back().StatsForOpen()->m_scores);

    // Three tasks a figure with three thresholds each.
    ASSERT_EQ(tables->TasksFlow().Tasks().size(), 3u);
    ASSERT_EQ(tables->TasksFlow().Configs().size(), 21u);
    for (const auto& figure : tables->TasksFlow().Configs()) {
        ASSERT_EQ(figure.m_values.size(), 3u);
        for (const auto& task : figure.m_values) EXPECT_EQ(task.Values().size(), 3u);
    }

    // The random mode's chain of targets rises, and each target grants stars.
    const auto& targets = tables->RandomTaskValues();
    EXPECT_GE(targets.size(), 15u);
    // Compares the first threshold of neighbouring targets and starts at 1 so that i - 1 exists.
    // Two equal targets would fail as well.
    for (size_t i = 1; i < targets.size(); ++i) EXPECT_GT(targets[i].Values()[0], targets[i - 1].Values()[0]);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_GT(tables->GetRandomStarsCount(static_cast<int>(i)), 0);

    // Seven worlds of three figures, each with its own location and colours.
    EXPECT_EQ(tables->Worlds().size(), 7u);
    // Holds addresses, so two worlds that share one colour scheme object are caught even though
    // their names are not compared.
    std::set<const void*> colours;
    for (const WorldData& world : tables->Worlds()) EXPECT_TRUE(colours.insert(world.Chromaticity()).second);

    // Eight textures, the first free.
    ASSERT_EQ(tables->Textures().size(), 8u);
    EXPECT_EQ(tables->Textures()[0].Cost(), 0);
    for (size_t i = 1; i < 8; ++i) EXPECT_GT(tables->Textures()[i].Cost(), tables->Textures()[i - 1].Cost());

    EXPECT_EQ(tables->DailyBonuses().size(), 7u);
    EXPECT_EQ(tables->GetHealthDesc(0, BalanceManager::GameMode::Single, "")->HealthCount(), 1);
}

TEST_F(ShippedBalanceTest, StartedTablesNumberTheFiguresAndGroupThemIntoWorldsOfThree) {
    // Starting the tables assigns the numbers, the links to the previous figure and the worlds,
    // none of which the plain loaded asset is asked for above.
    BalanceManager::InitInstance();
    ASSERT_NE(BalanceManager::TryInstance(), nullptr);
    BalanceManager& started = BalanceManager::Instance();
    ASSERT_EQ(started.Figures().size(), 21u);
    for (size_t i = 0; i < 21; ++i) {
        Figure* figure = started.Figures()[i];
        EXPECT_EQ(figure->Number(), static_cast<int>(i) + 1);
        // The figures form a chain in table order, and the first one has no predecessor.
        EXPECT_EQ(figure->PrevFigure(), i == 0 ? nullptr : started.Figures()[i - 1]);
        ASSERT_NE(started.GetWorld(figure), nullptr);
        // Integer division groups by three: i = 0 to 2 gives world 1, i = 3 gives world 2, and i =
        // 20 gives 20 / 3 + 1 = 7.
        EXPECT_EQ(started.GetWorld(figure)->Number, static_cast<int>(i) / 3 + 1) << figure->Name();
    }
    EXPECT_EQ(started.Locations().size(), 7u);
    BalanceManager::FreeInstance();
}

TEST_F(ShippedBalanceTest, LaterLocationsAndTheExtraColoursAreBoughtOrEarnedNotGiven) {
    // An item without a score to reach opens, and is given away, at the end of the first run.
    ASSERT_EQ(tables->Worlds().size(), 7u);
    // Null until the first world has been seen; from then on it holds the location of the world
    // just before.
    const Level::ILocation* before = nullptr;
    for (const WorldData& world : tables->Worlds()) {
        const Level::ILocation* location = world.Location();
        ASSERT_NE(location, nullptr);
        if (!before) {
            before = location;  // the first world's location is everyone's
            continue;
        }
        // The max with 0 covers a first location whose cost is zero or negative: the second must
        // still cost more than nothing, not merely more than that value.
        EXPECT_GT(location->Cost(), std::max(before->Cost(), 0)) << location->Name();
        EXPECT_GT(location->StatsForOpen().m_scores, before->StatsForOpen().m_scores) << location->Name();
        before = location;
    }
    // The schemes that belong to a world are gathered first, so the loop below can skip them and
    // judge only the extra ones.
    std::set<const void*> worldColours;
    for (const WorldData& world : tables->Worlds()) worldColours.insert(world.Chromaticity());
    int extras = 0;
    int lastScore = 0;
    for (const auto& entry : tables->Chromaticities()) {
        const Interactives::IChromaticity* scheme = entry.Get();
        if (worldColours.count(scheme)) continue;
        ++extras;
        EXPECT_GT(scheme->Cost(), 0) << scheme->Name();
        // lastScore starts at 0, so the first extra scheme needs a score above zero, and each
        // later one must ask for more than the one listed before it. The order in the table
        // therefore matters.
        EXPECT_GT(scheme->StatsForOpen().m_scores, lastScore) << scheme->Name();
        lastScore = static_cast<int>(scheme->StatsForOpen().m_scores);
    }
    // Without this the test would pass with no extra scheme at all, since the loop would have
    // checked nothing.
    EXPECT_GT(extras, 0);
}

TEST_F(ShippedBalanceTest, TheFigureMaterialWearsTheFreeFirstTextureFromTheStart) {
    IFormMaterial* material = tables->FormMaterial();
    ASSERT_NE(material, nullptr);
    // The bare asset must carry no texture; otherwise the check after the start could pass without
    // the start having done anything.
    EXPECT_EQ(material->MainTexture(), nullptr);
    BalanceManager::InitInstance();
    Object* first = Resources::Load<Object>(tables->Textures()[0].TexturePath());
    ASSERT_NE(first, nullptr);
    // Compares addresses, so the material has to hold the very object that loading the first
    // texture's path returns.
    EXPECT_EQ(material->MainTexture(), first);
    BalanceManager::FreeInstance();
}

}  // namespace
