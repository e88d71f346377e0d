#pragma once
// The log: levels, an optional context object, and listeners that see every message (the crash reporter is one).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

class Object;

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;
    std::string stackTrace;
    const Object* context = nullptr;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Write(LogType type, std::string_view text, const Object* context = nullptr,
                      std::string_view stackTrace = {});

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Logs an exception that escaped a hook or routine; `where` names the object or hook.
    static void Exception(const std::exception& e, std::string_view where);
    /// Logs something thrown that is not a std::exception.
    static void UnknownException(std::string_view where);

    /// Runs `call`; whatever it throws is logged as an exception in the place `where()` names, and the caller goes
    /// on. False when it threw.
    template <typename F, typename W>
    static bool Guard(F&& call, W&& where) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            Exception(e, where());
        } catch (...) {
            UnknownException(where());
        }
        return false;
    }

    /// Adds a listener; the returned id removes it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Messages below this level are not printed (listeners still see them). Info by default.
    static void SetPrintLevel(LogType level);
    /// Number of exceptions logged since start-up; the test driver fails a script that logged any.
    static int ExceptionCount();
    static int ErrorCount();
};
