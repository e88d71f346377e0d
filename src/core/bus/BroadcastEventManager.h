#pragma once
// The event bus: one global, typed, synchronous publish-and-subscribe channel between subsystems that must not know
// each other. A post reaches, at once and on the poster's stack, the handlers of the message's exact run-time type,
// oldest first, over the handler list as it stood when the post began.

#include "core/Singleton.h"
#include "core/bus/AbstractEventArg.h"
#include "engine/scene/Event.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace BroadcastEvent {

/// A handler: one receiver and one of its methods, taking the message. Two are equal when they name the same
/// receiver and method, so a subscriber removes a handler by naming the pair again. A receiver that is an Object and
/// has been destroyed is skipped.
template <typename T>
class SCallback {
public:
    template <typename R, typename C>
    SCallback(R* receiver, void (C::*method)(const T&)) {
        static_assert(std::is_base_of_v<C, R>, "the method must belong to the receiver's class");
        C* target = receiver;
        m_key = ::detail::MakeKey(target, method);
        if constexpr (std::is_base_of_v<Object, R>) m_watch = ::detail::LifeWatch(receiver);
        m_call = [target, method](const T& message) { (target->*method)(message); };
    }

    bool operator==(const SCallback& other) const { return m_key == other.m_key; }
    void operator()(const T& message) const {
        if (m_watch.Alive()) m_call(message);
    }

private:
    ::detail::HandlerKey m_key;
    ::detail::LifeWatch m_watch;
    std::function<void(const T&)> m_call;
};

/// The handlers of one message type, seen without their type.
class EventContainerBase {
public:
    virtual ~EventContainerBase() = default;
    /// Delivers a message whose run-time type is the container's type.
    virtual void CallErased(const AbstractEventArg& message) const = 0;
};

/// The handlers of one message type. The list is never changed in place: Add and Remove replace it, so a post
/// under way keeps the list it fetched.
template <typename T>
class EventContainer final : public EventContainerBase {
public:
    /// Appends the handler; no duplicate test.
    void Add(SCallback<T> handler) {
        auto next = std::make_shared<List>(*m_delegates);
        next->push_back(std::move(handler));
        m_delegates = std::move(next);
    }
    /// Drops the latest-added equal handler; nothing when there is none.
    void Remove(const SCallback<T>& handler) {
        const List& list = *m_delegates;
        for (size_t i = list.size(); i-- > 0;) {
            if (!(list[i] == handler)) continue;
            auto next = std::make_shared<List>();
            next->reserve(list.size() - 1);
            for (size_t j = 0; j < list.size(); ++j)
                if (j != i) next->push_back(list[j]);
            m_delegates = std::move(next);
            return;
        }
    }
    /// Calls every handler of the current list in order; an error from one ends the delivery and reaches the caller.
    void Call(const T& message) const {
        std::shared_ptr<const List> snapshot = m_delegates;
        for (const SCallback<T>& handler : *snapshot) handler(message);
    }
    void CallErased(const AbstractEventArg& message) const override { Call(static_cast<const T&>(message)); }

private:
    using List = std::vector<SCallback<T>>;
    std::shared_ptr<const List> m_delegates = std::make_shared<const List>();
};

/// The bus, reached through Singleton<BroadcastEventManager>::Instance(). It does not own the receivers; every
/// subscriber removes each handler it added before it goes away.
class BroadcastEventManager : public Singleton<BroadcastEventManager> {
public:
    BroadcastEventManager() = default;

    /// Appends a handler for messages of exactly type T.
    template <typename T>
    void Add(SCallback<T> handler) {
        static_assert(std::is_base_of_v<AbstractEventArg, T>, "bus messages derive from AbstractEventArg");
        auto& slot = m_handlers[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<EventContainer<T>>();
        static_cast<EventContainer<T>&>(*slot).Add(std::move(handler));
    }
    template <typename T, typename R, typename C>
    void Add(R* receiver, void (C::*method)(const T&)) {
        Add<T>(SCallback<T>(receiver, method));
    }

    /// Removes the latest-added handler equal to this one; nothing when none was added.
    template <typename T>
    void Remove(const SCallback<T>& handler) {
        auto it = m_handlers.find(std::type_index(typeid(T)));
        if (it != m_handlers.end()) static_cast<EventContainer<T>&>(*it->second).Remove(handler);
    }
    template <typename T, typename R, typename C>
    void Remove(R* receiver, void (C::*method)(const T&)) {
        Remove<T>(SCallback<T>(receiver, method));
    }

    /// Delivers the message to the handlers filed under its exact run-time type (never under a base class).
    template <typename T>
    void Call(const T& message) const {
        static_assert(std::is_base_of_v<AbstractEventArg, T>, "bus messages derive from AbstractEventArg");
        auto it = m_handlers.find(std::type_index(typeid(message)));
        if (it != m_handlers.end()) it->second->CallErased(message);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<EventContainerBase>> m_handlers;
};

}  // namespace BroadcastEvent
