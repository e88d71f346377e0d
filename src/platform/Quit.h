#pragma once
// Ending the program from anywhere: the world quits after the current frame, and the program exits with the status
// asked for.

namespace Platform {

/// Asks the program to end with `exitStatus`. A failure status is kept when a later request asks for success.
void Quit(int exitStatus = 0);
bool QuitRequested();
/// What the program exits with: 0, or the first failure status asked for.
int ExitStatus();
/// Forgets the request (for a test that asked for one).
void ClearQuit();

}  // namespace Platform
