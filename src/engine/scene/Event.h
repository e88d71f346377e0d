#pragma once
// Multicast callbacks for code (Event) and authored lists of calls for data (EventList).

#include "engine/scene/FieldTraits.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace detail {

/// Identity of a handler: the receiver and the bytes of its method pointer, so that the same pair removes it.
struct HandlerKey {
    const void* receiver = nullptr;
    std::array<unsigned char, 16> method{};
    bool operator==(const HandlerKey&) const = default;
};

template <typename M>
HandlerKey MakeKey(const void* receiver, M method) {
    static_assert(sizeof(M) <= 16);
    HandlerKey key;
    key.receiver = receiver;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
}

/// Watches whether a receiver that is an Object still lives; plain receivers always do.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Object* object);
    LifeWatch(const LifeWatch& other);
    LifeWatch& operator=(const LifeWatch& other);
    ~LifeWatch();
    bool Alive() const { return !m_life || m_life->target; }

private:
    LifeBlock* m_life = nullptr;
};

}  // namespace detail

/// An ordered list of handlers; delivered synchronously over a snapshot, skipping receivers destroyed meanwhile.
template <typename... Args>
class Event {
public:
    template <typename R>
    void Add(R* receiver, void (R::*method)(Args...)) {
        Push(detail::MakeKey(receiver, method), Watch(receiver),
             [receiver, method](Args... args) { (receiver->*method)(args...); });
    }
    /// A handler that only `owner` can remove (with RemoveAll).
    void Add(const void* owner, std::function<void(Args...)> handler) {
        detail::HandlerKey key;
        key.receiver = owner;
        Push(key, {}, std::move(handler));
    }
    /// As above; the handler is skipped once its owner, an object, is destroyed.
    void Add(const Object* owner, std::function<void(Args...)> handler) {
        detail::HandlerKey key;
        key.receiver = owner;
        Push(key, detail::LifeWatch(owner), std::move(handler));
    }
    /// Removes the most recent handler with this receiver and method.
    template <typename R>
    void Remove(R* receiver, void (R::*method)(Args...)) {
        RemoveKey(detail::MakeKey(receiver, method));
    }
    void RemoveAll(const void* receiver) {
        std::erase_if(m_handlers, [receiver](const auto& h) { return h->key.receiver == receiver; });
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }

    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        auto snapshot = m_handlers;
        for (const auto& handler : snapshot)
            if (handler->watch.Alive()) handler->call(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Handler {
        detail::HandlerKey key;
        detail::LifeWatch watch;
        std::function<void(Args...)> call;
    };

    template <typename R>
    static detail::LifeWatch Watch(R* receiver) {
        if constexpr (std::is_base_of_v<Object, R>)
            return detail::LifeWatch(receiver);
        else
            return {};
    }
    void Push(detail::HandlerKey key, detail::LifeWatch watch, std::function<void(Args...)> call) {
        m_handlers.push_back(std::make_shared<Handler>(Handler{key, std::move(watch), std::move(call)}));
    }
    void RemoveKey(const detail::HandlerKey& key) {
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it) {
            if ((*it)->key == key) {
                m_handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Handler>> m_handlers;
};

/// One authored call: a target object or component, a bound method and an optional fixed argument.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    CallArg arg;
    bool hasArg = false;

    /// Calls the method; a dynamic argument is used when the call has no fixed one. False when the target is gone.
    bool Invoke(const CallArg& dynamicArg) const;
};

/// An authored list of calls, written in data as "./Child.Method" or "./Child.Method(3)".
template <typename... Args>
class EventList {
    static_assert(sizeof...(Args) <= 1, "an event list passes at most one argument");

public:
    void Invoke(Args... args) const {
        CallArg dynamic = MakeArg(args...);
        auto calls = m_calls;
        for (const PersistentCall& call : calls) call.Invoke(dynamic);
        m_listeners.Invoke(args...);
    }
    bool Empty() const { return m_calls.empty() && m_listeners.Empty(); }
    /// Calls made from code, alongside the authored ones.
    Event<Args...>& Listeners() { return m_listeners; }

    std::vector<PersistentCall> m_calls;

private:
    static CallArg MakeArg() { return {}; }
    template <typename A>
    static CallArg MakeArg(A a) {
        if constexpr (std::is_same_v<A, bool>)
            return CallArg(a);
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return CallArg(static_cast<int>(a));
        else if constexpr (std::is_floating_point_v<A>)
            return CallArg(static_cast<float>(a));
        else if constexpr (std::is_convertible_v<A, std::string>)
            return CallArg(std::string(a));
        else
            return CallArg(static_cast<Object*>(a));
    }

    Event<Args...> m_listeners;
};

namespace detail {
void ReadCalls(std::vector<PersistentCall>& calls, const Data& data, ReadContext& ctx);
Data WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
void CopyCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, CopyContext& ctx);
}  // namespace detail

template <typename... Args>
struct FieldTraits<EventList<Args...>> {
    static void Read(EventList<Args...>& v, const Data& d, ReadContext& ctx) { detail::ReadCalls(v.m_calls, d, ctx); }
    static Data Write(const EventList<Args...>& v, WriteContext& ctx) { return detail::WriteCalls(v.m_calls, ctx); }
    static void Copy(EventList<Args...>& dst, const EventList<Args...>& src, CopyContext& ctx) {
        detail::CopyCalls(dst.m_calls, src.m_calls, ctx);
    }
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const EventList<Args...>&, int) { return 0; }
    static void Set(EventList<Args...>&, int, float) {}
};
