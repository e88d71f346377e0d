#pragma once
// The mediation bridge's switchable log.

#include <string>

class Object;

/// Writes to the engine's log at its level only while switched on; on when first used.
class TrelvoLogger {
public:
    static inline bool bDebug = true;
    static void SetDebug(bool on) { bDebug = on; }
    static void Log(const std::string& text, const Object* context = nullptr);
    static void LogWarning(const std::string& text, const Object* context = nullptr);
    static void LogError(const std::string& text, const Object* context = nullptr);
    static void LogException(const std::string& text, const Object* context = nullptr);
};
