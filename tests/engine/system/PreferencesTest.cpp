#include "TestPaths.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class PreferencesTest : public ::testing::Test {
public:
    PreferencesTest() : folder(Tests::ScratchFolder("prefs")) {
        fs::remove_all(folder);
        logId = Log::AddListener([this](const LogMessage& m) {
            if (m.type >= LogType::Error) errors.push_back(m.text);
        });
    }
    ~PreferencesTest() override {
        Log::RemoveListener(logId);
        fs::remove_all(folder);
    }

protected:
    fs::path folder;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(PreferencesTest, ValuesSurviveAFlushAndTheirKindsStaySeparate) {
    {
        Preferences prefs(folder);
        EXPECT_EQ(prefs.GetInt("Missing", 7), 7);
        EXPECT_EQ(prefs.GetString("Missing", "none"), "none");
        prefs.SetString("Settings.CurrentLanguage", "English");
        prefs.SetString("ProfileData8", R"({"m_version":4,"m_figureName":"L \"big\""})");
        prefs.SetInt("Low", std::numeric_limits<int>::min());
        prefs.SetInt("High", std::numeric_limits<int>::max());
        prefs.SetLong("Ticks", (int64_t{1} << 53) + 1);  // a double would round this
        prefs.SetLong("Least", std::numeric_limits<int64_t>::min());
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
        EXPECT_FALSE(prefs.HasKey("Gone"));
        EXPECT_TRUE(prefs.Save());
    }
    std::string text = ReadFileText(folder / "preferences.json").value_or("");
    EXPECT_NE(text.find("\"Ticks\": 9007199254740993"), std::string::npos) << text;  // a plain JSON number
    Preferences prefs(folder);
    EXPECT_EQ(prefs.GetString("Settings.CurrentLanguage"), "English");
    EXPECT_EQ(prefs.GetString("ProfileData8"), R"({"m_version":4,"m_figureName":"L \"big\""})");
    EXPECT_EQ(prefs.GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetInt("High"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetLong("Ticks"), (int64_t{1} << 53) + 1);
    EXPECT_EQ(prefs.GetLong("Least"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(prefs.GetInt("Ticks", -1), -1);                     // does not fit an int
    EXPECT_EQ(prefs.GetInt("Settings.CurrentLanguage", -1), -1);  // a text is no number
    EXPECT_EQ(prefs.GetString("High", "x"), "x");
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(folder).HasKey("High"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndIsTriedAgainAtTheNextFlush) {
    Preferences prefs(folder);
    prefs.SetInt("Score", 1);
    ASSERT_TRUE(prefs.Save());
    std::string before = ReadFileText(folder / "preferences.json").value_or("");
    // A folder where the temporary file goes makes every write fail, even for root.
    fs::create_directory(folder / "preferences.json.tmp");
    prefs.SetInt("Score", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadFileText(folder / "preferences.json"), before);
    EXPECT_FALSE(errors.empty());
    fs::remove(folder / "preferences.json.tmp");
    EXPECT_TRUE(prefs.Save());  // nothing changed since, but the failed write is still owed
    EXPECT_EQ(Preferences(folder).GetInt("Score"), 2);
}

TEST_F(PreferencesTest, UnreadableStoreIsSetAsideAndTheLastGoodCopyUsed) {
    {
        Preferences prefs(folder);
        prefs.SetString("Name", "Ada");
        prefs.SetInt("Stars", 12);
        ASSERT_TRUE(prefs.Save());
    }
    WriteText(folder / "preferences.json", "{\"Name\": \"Ad");  // cut short by a crash of some other writer
    {
        Preferences prefs(folder);
        EXPECT_EQ(prefs.GetString("Name"), "Ada");
        EXPECT_EQ(prefs.GetInt("Stars"), 12);
    }
    EXPECT_EQ(ReadFileText(folder / "preferences.json.unreadable-1"), "{\"Name\": \"Ad");
    EXPECT_EQ(Preferences(folder).GetInt("Stars"), 12);  // the store was written back whole

    WriteText(folder / "preferences.json", "");
    EXPECT_EQ(Preferences(folder).GetInt("Stars"), 12);
    EXPECT_EQ(ReadFileText(folder / "preferences.json.unreadable-1"), "{\"Name\": \"Ad");  // never overwritten
    EXPECT_TRUE(fs::exists(folder / "preferences.json.unreadable-2"));

    // With no good copy either, the store starts empty, and both files are kept for rescue.
    WriteText(folder / "preferences.json", "[]");
    WriteText(folder / "preferences.json.bak", "{");
    Preferences empty(folder);
    EXPECT_FALSE(empty.HasKey("Stars"));
    EXPECT_TRUE(fs::exists(folder / "preferences.json.unreadable-3"));
    EXPECT_TRUE(fs::exists(folder / "preferences.json.bak.unreadable-1"));
    EXPECT_FALSE(errors.empty());
}

/// Saves number after number in a child process until it is killed, telling the parent on `report` which save it
/// begins (a negative number) and which it has completed.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int report) {
    Preferences prefs(folder);
    // Large enough that a save takes a while, so that many kills land inside one.
    const std::string padding(64 * 1024, 'x');
    for (int64_t n = prefs.GetLong("Saved") + 1;; ++n) {
        prefs.SetLong("Saved", n);
        prefs.SetString("Padding", padding + std::to_string(n));
        int64_t begun = -n;
        if (::write(report, &begun, sizeof begun) != sizeof begun) std::_Exit(2);
        if (!prefs.Save()) std::_Exit(3);
        if (::write(report, &n, sizeof n) != sizeof n) std::_Exit(2);
    }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheLastCompletedSave) {
    // TG_KILLS raises the number of kills for a long run.
    const char* wanted = std::getenv("TG_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 20;
    std::mt19937 random(7);
    int duringSave = 0;
    int64_t completed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(folder, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
        int64_t message = 0, last = 0;
        while (::read(pipeEnds[0], &message, sizeof message) == sizeof message) {
            last = message;
            if (message > 0) completed = message;
        }
        ::close(pipeEnds[0]);
        if (last < 0) ++duringSave;
        // The save under way when the kill came may have reached the disk whole, or not at all.
        int64_t saved = Preferences(folder).GetLong("Saved");
        if (last < 0) {
            EXPECT_TRUE(saved == completed || saved == -last) << "kill " << kill << ": " << saved;
            completed = saved;
        } else {
            EXPECT_EQ(saved, completed) << "kill " << kill;
        }
        ASSERT_FALSE(fs::exists(folder / "preferences.json.unreadable-1")) << "kill " << kill;
    }
    std::printf("%d kills, %d during a save, %lld saves completed\n", kills, duringSave,
                static_cast<long long>(completed));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
