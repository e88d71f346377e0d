/*
 * Runs the analytics facade end to end: events go in through the facade or through the links of
 * the run controller and the menus, and the assertions look at the lines that reach the service's
 * file. The fixture gives each test a data folder of its own, and Written flushes before it reads,
 * so a test never looks at a file that lags behind its events. Since the facade and the data
 * folder are process-wide, SetUp and TearDown clear and restore them around every test.
 */
#include "TestPaths.h"
#include "analytics/Analytics.h"
#include "engine/system/Json.h"
#include "platform/DataFolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "player/PlayerAnalyticsLink.h"
#include "ui/panels/links/PanelAnalyticsLink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The facade started on a data folder of the test's own; each line the service wrote, as read back.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder has to be read before SetDataFolder replaces it, because TearDown puts
        // this value back for the tests that run later in the same process.
        m_previous = Platform::DataFolder();
        m_folder = Tests::ScratchFolder("analytics");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Platform::SetDataFolder(m_folder);
        Analytics::Start();
        // Flushing before the removal makes lines still queued since Start reach the file first,
        // so they are deleted with it. Removed the other way round, they could turn up later among
        // the lines a test reads.
        Analytics::FlushEvents();
        fs::remove(Platform::AnalyticsService::File());
        Analytics::Reset();
    }
    void TearDown() override {
        Platform::SetDataFolder(m_previous);
        fs::remove_all(m_folder);
    }
    /// The event's data as written, or a null Data when there is no such line.
    Data Written(const std::string& name) {
        Analytics::FlushEvents();
        std::ifstream in(Platform::AnalyticsService::File());
        Data found;
        // The loop runs to the end of the file, so when an event was written twice the later line
        // wins. Every line must parse and have an "event" member, as the result of Find is
        // followed unchecked.
        for (std::string line; std::getline(in, line);) {
            Data parsed = Json::Parse(line);
            if (parsed.Find("event")->AsString() != name) continue;
            const Data* data = parsed.Find("data");
            // An event without data becomes an empty map, which keeps "sent without data" apart
            // from the null Data that means "not sent".
            found = data ? *data : Data::Map();
        }
        return found;
    }

private:
    fs::path m_folder, m_previous;
};

TEST_F(AnalyticsTest, TheSummaryBeforeAnyEventNamesNoneAndCarriesOnlyTheTime) {
    Analytics::LogLastCustomEventData("OnApplicationQuit");
    Data summary = Written("OnApplicationQuit");
    ASSERT_TRUE(summary.IsMap());
    EXPECT_EQ(summary.Members().size(), 2u);
    EXPECT_EQ(summary.Find("LastEventName")->AsString(), "None");
    EXPECT_GE(*summary.Find("LastEventDeltaRealTime")->AsFloat(), 0.0);
}

TEST_F(AnalyticsTest, TheRunControllersEventsArriveWithTheVocabularysTypesAndTheDeathsWithoutData) {
    PlayerAnalyticsLink* run = PlayerAnalyticsLink::Current();
    ASSERT_NE(run, nullptr) << "the facade listens to the run controller";
    // The link takes every value as text, and the written file holds typed ones: "0" is read back
    // as an Int, "1" as the integer 1 and "12.5" as a float.
    run->CustomEvent("StartGame",
                     {{"GameMode", "Single"}, {"FormaName", "Stick"}, {"FormaIndex", "0"}, {"BoughtFigures", "1"}});
    run->CustomEvent("FormDone", {{"FormaName", "Stick"}, {"RealTimeOfPassForm", "12.5"}});
    run->CustomEvent("Dead", {{"GameMode", "Single"}, {"FormaName", "Stick"}, {"FormaIndex", "0"}});

    Data start = Written("StartGame");
    ASSERT_TRUE(start.IsMap());
    EXPECT_EQ(start.Find("FormaIndex")->kind(), Data::Kind::Int);
    EXPECT_EQ(*start.Find("BoughtFigures")->AsInt(), 1);
    EXPECT_EQ(start.Find("GameMode")->AsString(), "Single");
    EXPECT_DOUBLE_EQ(*Written("FormDone").Find("RealTimeOfPassForm")->AsFloat(), 12.5);
    // The death was posted with three parameters, so an empty map here shows that they were
    // dropped on the way, while the event itself was still written.
    Data dead = Written("Dead");
    ASSERT_TRUE(dead.IsMap()) << "sent";
    EXPECT_TRUE(dead.Members().empty()) << "a death carries no data";
}

TEST_F(AnalyticsTest, AMenusEventKeepsItsDataAndTheSummaryRepeatsIt) {
    PanelAnalyticsLink* menus = PanelAnalyticsLink::Current();
    ASSERT_NE(menus, nullptr);
    menus->CustomEvent(
        "StartMenu",
        {{"FromPanel", "SelectLanguagePanel"}, {"GameMode", "Random"}, {"FormaName", "None"}, {"FormaIndex", "-1"}});
    Data start = Written("StartMenu");
    ASSERT_TRUE(start.IsMap());
    EXPECT_EQ(*start.Find("FormaIndex")->AsInt(), -1);
    EXPECT_EQ(start.Find("FromPanel")->AsString(), "SelectLanguagePanel");

    Analytics::LogLastCustomEventData("OnApplicationQuit");
    Data summary = Written("OnApplicationQuit");
    EXPECT_EQ(summary.Members().size(), 6u) << "the four keys, the name and the time";
    EXPECT_EQ(summary.Find("LastEventName")->AsString(), "StartMenu");
    EXPECT_EQ(summary.Find("GameMode")->AsString(), "Random");
}

}  // namespace
