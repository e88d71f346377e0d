/*
 * Exercises the debug menu's components without running the game: reading the menu's authored
 * flag, pressing items that have nothing to act on, and switching the profiler log on and off. The
 * last two tests make their own World and quit it at the end. The profiler test also touches state
 * shared by the whole process, namely the data folder, the profiler and the clock. It therefore
 * resets the profiler before and after, and the clock afterwards.
 */
#include "TestPaths.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "engine/ui/Text.h"
#include "flow/debug/GameDebugMenu.h"
#include "platform/DataFolder.h"
#include "platform/profiler/Profiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace DebugItems;

TEST(DebugMenuTest, TheAuthoredFlagIsTheMenusOwnAndLeavesTheComponentEnabled) {
    const TypeInfo& type = TypeOf<GameDebugMenu>();
    for (bool authored : {false, true}) {
        std::unique_ptr<Component> component = type.create();
        auto* menu = dynamic_cast<GameDebugMenu*>(component.get());
        ASSERT_TRUE(menu);
        // Starts from the opposite of the authored value, so the check can only pass if reading
        // really writes the field.
        menu->m_enabled = !authored;
        ReadContext context;
        type.Read(type.fromObject(component.get()),
                  Yaml::Parse(authored ? "m_enabled: true" : "m_enabled: false", "menu"), context);
        EXPECT_EQ(menu->m_enabled, authored);
        EXPECT_TRUE(menu->Enabled()) << "the overlay's update runs whether or not it is shown";
    }
}

TEST(DebugMenuTest, ItemsWithNothingToActOnDoNothing) {
    World world;
    SceneObject* holder = SceneObject::Create("Debug");
    // No run, no profile, no ad manager: the score, plastic, auto-player and ad items find nothing to act on.
    EXPECT_NO_THROW(holder->AddComponent<AddScore>()->Add(100));
    EXPECT_NO_THROW(holder->AddComponent<AddPlastic>()->Add(500));
    EXPECT_NO_THROW(holder->AddComponent<SwitchAutoPlayer>()->Switch());
    for (auto kind : {PlayAd::AdsImplementationType::Number, PlayAd::AdsImplementationType::Pexoma}) {
        auto* ad = holder->AddComponent<PlayAd>();
        ad->m_adImplementationType = kind;
        // GetAd gives null for either kind here, and each of the four handlers below has to cope
        // with that.
        EXPECT_EQ(ad->GetAd(), nullptr);
        EXPECT_NO_THROW(ad->OnClick());
        EXPECT_NO_THROW(ad->OnClickLoad());
        EXPECT_NO_THROW(ad->OnClickCancel());
        EXPECT_NO_THROW(ad->OnClickOnShow());
    }
    // A sub-menu switch without entries changes nothing.
    auto* lonely = SceneObject::Create("Lonely")->AddComponent<SwitchSubPanel>();
    EXPECT_NO_THROW(lonely->Switch());
    EXPECT_TRUE(lonely->Owner().ActiveSelf());
    world.Quit();
}

TEST(DebugMenuTest, TheProfilerItemLogsEveryFrameToTheDataFolderWhileItIsOnAndTheOverlayShowsTheFrameTime) {
    namespace fs = std::filesystem;
    const fs::path folder = Tests::ScratchFolder("profiler");
    // The log goes into the data folder, so the folder has to be empty first: rows from an earlier
    // run could upset the count at the end.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Platform::SetDataFolder(folder);
    Platform::Profiler::Reset();
    World world;
    SceneObject* button = SceneObject::Create("Profiler");
    auto* label = SceneObject::Create("Label", button)->AddComponent<Text>();
    auto* item = button->AddComponent<ProfilerBinaryLog>();
    item->m_text = label;
    // Called by hand to give the label its starting text; after this, OnClick keeps it up to date.
    item->UpdateView();
    EXPECT_EQ(label->text, "Log Disabled");
    auto* times = button->AddComponent<ProfilerFrameTimes>();
    auto* line = SceneObject::Create("Times", button)->AddComponent<Text>();
    times->m_text = line;
    times->m_view = &line->Owner();

    // The overlay's line hands the engine's frame time to the profiler each frame.
    auto frame = [times](double seconds) {
        // The time frame has to begin before the update, which passes on the duration and number
        // of the current frame.
        Time::BeginFrame(seconds);
        times->OnUpdate();
    };
    frame(0.02);
    EXPECT_FALSE(line->Owner().ActiveSelf()) << "off: nothing measured, nothing shown";

    item->OnClick();
    EXPECT_EQ(label->text, "Log Enabled");
    EXPECT_TRUE(Platform::Profiler::Enabled()) << "the profiler runs exactly while its log is on";
    EXPECT_EQ(Platform::Profiler::LogFile(), folder / "profilerLog.txt");
    // A little over half a second of frames, which closes one window: 20 of 16 ms and 10 of 19 ms.
    const long first = Time::FrameCount() + 1;
    for (int i = 0; i < 30; ++i) frame(i < 20 ? 0.016 : 0.019);
    EXPECT_TRUE(line->Owner().ActiveSelf());
    // The sum is 20 x 16 + 10 x 19 = 510 ms; divided by 30 frames that is 17.0 ms, and 1000 / 17
    // rounds to 59 frames per second.
    EXPECT_EQ(line->text, "17.0 ms, worst 19.0 ms, 59 fps");

    item->OnClick();
    EXPECT_EQ(label->text, "Log Disabled");
    EXPECT_FALSE(Platform::Profiler::Enabled());
    // One more frame after switching off: it has to hide the line and must not add a row to the
    // log.
    frame(0.016);
    EXPECT_FALSE(line->Owner().ActiveSelf());
    std::ifstream log(folder / "profilerLog.txt");
    std::string last;
    int frames = 0;
    for (std::string row; std::getline(log, row);)
        if (!row.empty() && row[0] != '#') ++frames, last = row;
    EXPECT_EQ(frames, 30) << "one line per frame while on, none after";
    // Searching backwards from position 0 matches only at the very start, so this tests a prefix:
    // the number of the last logged frame, then its 19 ms.
    EXPECT_EQ(last.rfind(std::to_string(first + 29) + " 19.000 ", 0), 0u) << last;
    world.Quit();
    Platform::Profiler::Reset();
    Time::Reset();
    fs::remove_all(folder);
}

}  // namespace
