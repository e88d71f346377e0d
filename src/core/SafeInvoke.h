#pragma once
// Raising a callback or an authored event list that may have no listener, without testing it first. Listeners run
// in the order they were added; an error from one ends the call there and reaches the caller.

#include "engine/scene/Event.h"

#include <functional>
#include <utility>

namespace ActionExtensions {

/// Calls the listeners of a multicast callback, when it has any.
template <typename... Args, typename... Values>
void SafeInvoke(const Event<Args...>& callback, Values&&... values) {
    if (!callback.Empty()) callback.Invoke(std::forward<Values>(values)...);
}

/// Calls a single callback when it is set.
template <typename... Args, typename... Values>
void SafeInvoke(const std::function<void(Args...)>& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace ActionExtensions

namespace SerializedEventExtensions {

/// Raises an authored event list (its authored calls and the listeners added in code) when the list exists.
template <typename... Args, typename... Values>
void SafeInvoke(const EventList<Args...>* events, Values&&... values) {
    if (events) events->Invoke(std::forward<Values>(values)...);
}
template <typename... Args, typename... Values>
void SafeInvoke(const EventList<Args...>& events, Values&&... values) {
    events.Invoke(std::forward<Values>(values)...);
}

/// Calls an engine callback when it is set.
template <typename... Args, typename... Values>
void SafeInvoke(const std::function<void(Args...)>& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace SerializedEventExtensions
