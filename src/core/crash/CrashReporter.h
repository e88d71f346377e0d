#pragma once
// Ends the game on any exception that reaches the log, leaving a report of it in the data folder.

#include "core/Singleton.h"
#include "engine/system/Log.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Core::Utils {

/// The plain singleton that listens to the log from application load on and is never removed.
class CrashReporter : public Singleton<CrashReporter> {
public:
    /// What the program exits with after a crash (an internal software error).
    static constexpr int ExitStatus = 70;

    CrashReporter() = default;

    /// Run once when the application loads, before the first scene: makes the singleton.
    static void InitOnLoad();
    /// On an exception: writes "CrashReport<yyyy_MM_dd hh_mm_ss>.txt" (UTC, 12-hour clock) in the data folder,
    /// with a counter after the name when that file exists, and quits with ExitStatus. A report that cannot be
    /// written is printed instead. Other messages are ignored.
    void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, LogType type);

    /// "CrashReport2027_01_01 01_05_00.txt" for that UTC time in milliseconds since 1970.
    static std::string ReportName(int64_t utcMilliseconds);
    /// The report's text: the log type's name, the message and the stack trace, each on a line of its own.
    static std::string ReportText(std::string_view condition, std::string_view stacktrace, LogType type);

protected:
    void Init() override;

private:
    /// Creates a new file and writes the report; the path, or empty when it could not be written.
    static std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name,
                                       const std::string& text);
};

}  // namespace Core::Utils
