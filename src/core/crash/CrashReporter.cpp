/*
 * Turns an exception in the log into a report file and then quits the game. Init subscribes to the
 * log, and its listener passes messages to OnLogMessageReceived, which drops all types but
 * Exception. For an exception it builds the text and a UTC name and hands both to Write, whose
 * empty path means failure and sends the text to stderr instead. Quit comes last on both branches,
 * once the report has been written or printed.
 */
#include "core/crash/CrashReporter.h"

#include "engine/system/Time.h"
#include "platform/DataFolder.h"
#include "platform/Quit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Core::Utils {

namespace {

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace

void CrashReporter::InitOnLoad() {
    InitInstance();
}

void CrashReporter::Init() {
    Singleton::Init();
    // Never removed: the reporter lives until the process ends.
    Log::AddListener(
        [this](const LogMessage& message) { OnLogMessageReceived(message.text, message.stackTrace, message.type); });
}

std::string CrashReporter::ReportName(int64_t utcMilliseconds) {
    // Integer division truncates towards zero, so a negative remainder needs one more second taken
    // off to round down: -500 ms gives 0 - 1 = -1, while -1000 ms has no remainder and stays -1.
    std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000 - (utcMilliseconds % 1000 < 0 ? 1 : 0));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // Hours 0 and 12 both become 12, and 13 becomes 1, so the name alone does not tell morning
    // from afternoon.
    int hour12 = utc.tm_hour % 12 == 0 ? 12 : utc.tm_hour % 12;
    char name[64];
    std::snprintf(name, sizeof name, "CrashReport%04d_%02d_%02d %02d_%02d_%02d.txt", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, hour12, utc.tm_min, utc.tm_sec);
    return name;
}

std::string CrashReporter::ReportText(std::string_view condition, std::string_view stacktrace, LogType type) {
    std::string text;
    // The 16 extra bytes cover the longest type name, nine letters, and the three line ends.
    text.reserve(condition.size() + stacktrace.size() + 16);
    text.append(TypeName(type)).append("\n");
    text.append(condition).append("\n");
    text.append(stacktrace).append("\n");
    return text;
}

std::filesystem::path CrashReporter::Write(const std::filesystem::path& folder, const std::string& name,
                                           const std::string& text) {
    std::filesystem::path first = folder / name;
    std::string stem = first.stem().string();
    std::string extension = first.extension().string();
    // Two crashes twelve hours apart share a name on the 12-hour clock: the later one gets a counter instead of
    // replacing the earlier report.
    for (int counter = 1; counter < 1000; ++counter) {
        std::filesystem::path file =
            counter == 1 ? first : folder / (stem + " (" + std::to_string(counter) + ")" + extension);
        std::FILE* out = std::fopen(file.c_str(), "wx");  // "x": only a file that does not exist yet
        if (!out) {
            // Only a taken name is worth another try; a different error, such as a missing folder,
            // ends the search at once.
            if (errno == EEXIST) continue;
            return {};
        }
        bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        // Closing flushes the buffer, so a full disk may show up only here.
        if (std::fclose(out) != 0) written = false;
        return written ? file : std::filesystem::path();
    }
    return {};
}

void CrashReporter::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, LogType type) {
    if (type != LogType::Exception) return;
    std::string text = ReportText(condition, stacktrace, type);
    std::filesystem::path file = Write(Platform::DataFolder(), ReportName(Time::UtcMilliseconds()), text);
    if (file.empty())
        std::fprintf(stderr, "tumblegate: the crash report could not be written to %s (%s):\n%s",
                     Platform::DataFolder().c_str(), std::strerror(errno), text.c_str());
    else
        std::fprintf(stderr, "tumblegate: the game stops after an exception; the report is %s\n", file.c_str());
    Platform::Quit(ExitStatus);
}

}  // namespace Core::Utils
