/*
 * Records a quit request and its exit status, and passes the request to the world if one exists.
 */
#include "platform/Quit.h"

#include "engine/scene/World.h"

namespace Platform {

namespace {

bool g_requested = false;
int g_status = 0;

}  // namespace

void Quit(int exitStatus) {
    g_requested = true;
    // Quit(3), Quit(0), Quit(5) leaves 3.
    if (g_status == 0) g_status = exitStatus;
    if (World::Exists()) World::Get().RequestQuit();
}

bool QuitRequested() {
    return g_requested;
}

int ExitStatus() {
    return g_status;
}

void ClearQuit() {
    g_requested = false;
    g_status = 0;
}

}  // namespace Platform
