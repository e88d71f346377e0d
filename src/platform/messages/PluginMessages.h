#pragma once
// How the phone's plugins answer the game: a message names a scene object and a method, and the method is called,
// with one text argument, on every component of that object that has it, on the main thread.

#include <string>

namespace Platform::PluginMessages {

/// Queues a message for the root object named `object`; it is delivered at the start of the next frame, never
/// inside the call. A method bound without an argument is called without one.
void Send(std::string object, std::string method, std::string arg = {});
/// Delivers the messages queued before this call (the frame does it; tests may too).
void Deliver();
size_t Pending();
/// Drops every queued message (a test's fresh start).
void Clear();

}  // namespace Platform::PluginMessages
