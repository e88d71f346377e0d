/*
 * Builds a failed check's text, then either throws it as an AssertionException or logs it as an
 * error and returns.
 */
#include "core/Assert.h"

#include "engine/system/Log.h"

#include <string>

namespace Core::Utils {

void Assert::Fail(std::string_view what, std::string_view message) {
    std::string text = "Assertion failed. " + std::string(what);
    if (!message.empty()) text += " " + std::string(message);
    if (raiseExceptions) throw AssertionException(text);
    Log::Write(LogType::Error, text);
}

}  // namespace Core::Utils
