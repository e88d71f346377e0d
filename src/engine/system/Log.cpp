/*
 * Counts, prints and hands out log messages. The other logging calls all end in Write, which first
 * updates the counters, then prints to stderr when the type reaches the print level, then passes
 * the message to the listeners. The counters, the print level and the listener list are shared by
 * the whole program.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <vector>

namespace {

struct Registered {
    int id;
    Log::Listener listener;
};

// Built on first use, so a listener can be added even while other files' globals are still being
// constructed.
std::vector<Registered>& Listeners() {
    static std::vector<Registered> listeners;
    return listeners;
}

LogType g_printLevel = LogType::Info;
int g_nextId = 1;
int g_exceptions = 0;
int g_errors = 0;
bool g_inListener = false;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Info:
            return "";
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view text, const Object* context, std::string_view stackTrace) {
    if (type == LogType::Exception) ++g_exceptions;
    if (type == LogType::Error) ++g_errors;
    // The order of the LogType values is their rank: at level Warning, Info is skipped and
    // Exception is printed. The length is passed because a string_view need not end in a null
    // character.
    if (type >= g_printLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(type), int(text.size()), text.data());
    // By now the nested message has been counted and printed; only its delivery to listeners is
    // left out.
    if (g_inListener) return;  // a listener that logs must not recurse into itself
    g_inListener = true;
    LogMessage message{type, std::string(text), std::string(stackTrace), context};
    // Looping over a copy lets a listener add or remove listeners while it runs; such a change
    // takes effect from the next message.
    auto snapshot = Listeners();
    for (auto& entry : snapshot) entry.listener(message);
    g_inListener = false;
}

void Log::Exception(const std::exception& e, std::string_view where) {
    Write(LogType::Exception, fmt::format("{} in {}", e.what(), where), nullptr, where);
}

void Log::UnknownException(std::string_view where) {
    Write(LogType::Exception, fmt::format("an unknown exception in {}", where), nullptr, where);
}

int Log::AddListener(Listener listener) {
    Listeners().push_back({g_nextId, std::move(listener)});
    return g_nextId++;
}

void Log::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const Registered& r) { return r.id == id; });
}

void Log::SetPrintLevel(LogType level) {
    g_printLevel = level;
}
int Log::ExceptionCount() {
    return g_exceptions;
}
int Log::ErrorCount() {
    return g_errors;
}
