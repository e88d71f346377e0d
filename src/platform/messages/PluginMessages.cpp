/*
 * Queues plugin messages and hands them to scene objects from the engine's own frame, so a sender
 * returns before its receiver runs. Send installs the deliverer in the current world; its input
 * step calls Deliver, which finds each target by name and invokes the method through registered
 * type information. The queue has no lock, so all of this belongs on one thread.
 */
#include "platform/messages/PluginMessages.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

#include <deque>
#include <vector>

namespace Platform::PluginMessages {

namespace {

struct Message {
    std::string object;
    std::string method;
    std::string arg;
};

/// The engine part that delivers the queue at the start of each frame.
class Deliverer final : public EngineSystem {
public:
    void OnInput() override { Deliver(); }
};

struct State {
    std::deque<Message> queue;
    Deliverer deliverer;
};

State& S() {
    static State state;
    return state;
}

/// Puts the deliverer into the current world exactly once: a new world may stand where an old one stood.
void EnsureDeliverer() {
    // Without a world the message still queues, and a later Send installs the deliverer.
    if (!World::Exists()) return;
    World& world = World::Get();
    world.RemoveSystem(&S().deliverer);
    world.AddSystem(&S().deliverer);
}

void Dispatch(const Message& message) {
    SceneObject* target = World::Get().FindObject(message.object);
    if (!target) {
        Log::Warning("a plugin message {} has no receiver {}", message.method, message.object);
        return;
    }
    std::vector<Component*> components;
    target->GetComponents(components);
    for (Component* component : components) {
        const TypeInfo* info = TypeRegistry::FindByRuntimeType(typeid(*component));
        const MethodInfo* method = info ? info->FindMethod(message.method) : nullptr;
        // Components whose type is unregistered or lacks the method are passed over; the rest each
        // get the call.
        if (!method || !info->fromObject) continue;
        CallArg arg;
        if (method->arg == ArgKind::String) arg = message.arg;
        method->invoke(info->fromObject(component), arg);
    }
}

}  // namespace

void Send(std::string object, std::string method, std::string arg) {
    EnsureDeliverer();
    S().queue.push_back({std::move(object), std::move(method), std::move(arg)});
}

void Deliver() {
    if (!World::Exists()) return;
    // The count is fixed first: with two messages queued and a receiver that sends a reply, two
    // run and the reply waits. The empty test covers a receiver that calls Clear.
    size_t count = S().queue.size();
    for (size_t i = 0; i < count && !S().queue.empty(); ++i) {
        Message message = std::move(S().queue.front());
        // Removed before the call, so a receiver may change the queue freely.
        S().queue.pop_front();
        Dispatch(message);
    }
}

size_t Pending() {
    return S().queue.size();
}

void Clear() {
    S().queue.clear();
}

}  // namespace Platform::PluginMessages
