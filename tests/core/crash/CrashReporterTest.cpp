/*
 * Checks that a logged exception becomes a dated text file and a failing quit, while lesser log
 * types leave no trace. Most tests call the handler directly on a reporter of their own; the last
 * installs the real listener in a child process. The data folder, the quit request and the clock
 * are process-wide, so the fixture sets them before each test and cleans up after it.
 */
#include "TestPaths.h"
#include "core/crash/CrashReporter.h"
#include "engine/system/FileText.h"
#include "engine/system/Time.h"
#include "platform/DataFolder.h"
#include "platform/Quit.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Core::Utils::CrashReporter;

/// A calendar that stands still at a chosen moment.
class FixedClock : public ClockSource {
public:
    explicit FixedClock(int64_t utcMilliseconds) : m_ms(utcMilliseconds) {}
    double RealSeconds() override { return 0; }
    int64_t UtcMilliseconds() override { return m_ms; }

private:
    int64_t m_ms;
};

// Turns a UTC calendar date into milliseconds since the Unix epoch. std::tm counts years from 1900
// and months from 0, so March 2027 is stored as 127 and 2. timegm reads the fields as UTC; mktime
// would apply the machine's time zone and shift the expected names.
int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return static_cast<int64_t>(timegm(&tm)) * 1000;
}

class CrashReporterTest : public ::testing::Test {
public:
    // The folder is emptied first because a leftover report would take the name and push the next
    // one to a numbered name. The clock stands at 13:05:00, which report names show as 01_05_00.
    CrashReporterTest() : folder(Tests::ScratchFolder("crash")) {
        fs::remove_all(folder);
        Platform::SetDataFolder(folder);
        Platform::ClearQuit();
        Time::SetClock(std::make_unique<FixedClock>(Utc(2027, 3, 4, 13, 5, 0)));
    }
    ~CrashReporterTest() override {
        Time::SetClock(nullptr);
        Platform::ClearQuit();
        fs::remove_all(folder);
    }

protected:
    fs::path folder;
    CrashReporter reporter;  // not the singleton: its handler alone, without listening to the whole test run
};

TEST(CrashReportNameTest, TheHourIsOnTheTwelveHourClockWithoutMarker) {
    // 13:05 and 01:05 share one name, and half past midnight reads 12_30. The extra 999
    // milliseconds are cut off: rounding up would carry the last case into 2028.
    const std::pair<int64_t, const char*> cases[] = {
        {Utc(2027, 3, 4, 13, 5, 0), "CrashReport2027_03_04 01_05_00.txt"},
        {Utc(2027, 3, 4, 1, 5, 0), "CrashReport2027_03_04 01_05_00.txt"},
        {Utc(2027, 3, 4, 0, 30, 9), "CrashReport2027_03_04 12_30_09.txt"},
        {Utc(2027, 12, 31, 23, 59, 59) + 999, "CrashReport2027_12_31 11_59_59.txt"},
    };
    for (const auto& [ms, name] : cases) EXPECT_EQ(CrashReporter::ReportName(ms), name);
}

TEST_F(CrashReporterTest, OnlyAnExceptionWritesAReportAndQuitsWithAFailureStatus) {
    for (LogType type : {LogType::Info, LogType::Warning, LogType::Error})
        reporter.OnLogMessageReceived("not a crash", "trace", type);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(Platform::QuitRequested());

    reporter.OnLogMessageReceived("bad_alloc in Gate.OnUpdate", "Gate.OnUpdate", LogType::Exception);
    EXPECT_EQ(ReadFileText(folder / "CrashReport2027_03_04 01_05_00.txt"),
              "Exception\nbad_alloc in Gate.OnUpdate\nGate.OnUpdate\n");
    EXPECT_TRUE(Platform::QuitRequested());
    EXPECT_EQ(Platform::ExitStatus(), CrashReporter::ExitStatus);
    Platform::Quit(0);  // a later orderly quit keeps the failure
    EXPECT_NE(Platform::ExitStatus(), 0);
}

TEST_F(CrashReporterTest, AReportNeverReplacesAnotherOfTheSameName) {
    // The empty trace still takes its own line, so the expected text ends in two newlines.
    reporter.OnLogMessageReceived("first", "", LogType::Exception);
    Time::SetClock(std::make_unique<FixedClock>(Utc(2027, 3, 4, 1, 5, 0)));  // twelve hours before: the same name
    reporter.OnLogMessageReceived("second", "", LogType::Exception);
    reporter.OnLogMessageReceived("third", "", LogType::Exception);
    // The first file is read again after all three crashes to show that the later ones went to (2)
    // and (3) without overwriting it.
    EXPECT_EQ(ReadFileText(folder / "CrashReport2027_03_04 01_05_00.txt"), "Exception\nfirst\n\n");
    EXPECT_EQ(ReadFileText(folder / "CrashReport2027_03_04 01_05_00 (2).txt"), "Exception\nsecond\n\n");
    EXPECT_EQ(ReadFileText(folder / "CrashReport2027_03_04 01_05_00 (3).txt"), "Exception\nthird\n\n");
}

TEST_F(CrashReporterTest, AReportThatCannotBeWrittenIsPrintedAndTheGameStillQuits) {
    // The temporary stream closes at the end of this statement, so a regular file stands in the
    // path and no folder can be made beneath it.
    std::ofstream(folder / "blocker") << "a file where the data folder should be";
    Platform::SetDataFolder(folder / "blocker" / "data");
    ::testing::internal::CaptureStderr();
    reporter.OnLogMessageReceived("lost gate", "Gate.OnUpdate", LogType::Exception);
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Exception\nlost gate\nGate.OnUpdate\n"), std::string::npos) << printed;
    EXPECT_EQ(Platform::ExitStatus(), CrashReporter::ExitStatus);
}

// The child exits with 1 if the plain error has already requested a quit; otherwise it exits with
// the status that the exception left.
TEST_F(CrashReporterTest, InstalledAtLoadItListensToTheLog) {
    // The singleton listens for the rest of its process, so it is installed in a child process of its own.
    EXPECT_EXIT(
        {
            CrashReporter::InitOnLoad();
            Log::Write(LogType::Error, "only an error");
            if (Platform::QuitRequested()) std::exit(1);
            Log::Write(LogType::Exception, "boom", nullptr, "Here.OnStart");
            std::exit(Platform::ExitStatus());
        },
        ::testing::ExitedWithCode(CrashReporter::ExitStatus), "");
    // The child ends through std::exit, which skips the fixture's destructor, so the report is
    // still on disk for the parent to read.
    EXPECT_EQ(ReadFileText(folder / "CrashReport2027_03_04 01_05_00.txt"), "Exception\nboom\nHere.OnStart\n");
}

}  // namespace
