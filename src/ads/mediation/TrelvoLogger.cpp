#include "ads/mediation/TrelvoLogger.h"

#include "engine/system/Log.h"

void TrelvoLogger::Log(const std::string& text, const Object* context) {
    if (bDebug) ::Log::Write(LogType::Info, text, context);
}

void TrelvoLogger::LogWarning(const std::string& text, const Object* context) {
    if (bDebug) ::Log::Write(LogType::Warning, text, context);
}

void TrelvoLogger::LogError(const std::string& text, const Object* context) {
    if (bDebug) ::Log::Write(LogType::Error, text, context);
}

void TrelvoLogger::LogException(const std::string& text, const Object* context) {
    // At error level: an exception line would end the game through the crash reporter.
    if (bDebug) ::Log::Write(LogType::Error, "exception: " + text, context);
}
