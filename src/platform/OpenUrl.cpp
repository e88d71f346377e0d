/*
 * Checks that a text looks like a web address, runs xdg-open on it and waits for that process to
 * end.
 */
#include "platform/OpenUrl.h"

#include "engine/system/Log.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Platform {

bool OpenUrl(const std::string& address) {
    bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    // The prefix must be lower case and at the very start; a space, tab or line break anywhere
    // also refuses the address.
    if (!web || address.find_first_of(" \n\r\t") != std::string::npos) {
        Log::Warning("not a web address: '{}'", address);
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot open {}: no desktop opener", address);
        return false;
    }
    // The opener returns at once; reap it so that it leaves no zombie behind.
    int status = 0;
    waitpid(child, &status, 0);
    // The status is not looked at: true means the opener ran, not that a page appeared.
    return true;
}

}  // namespace Platform
