#pragma once
// The base of every message on the event bus.

namespace BroadcastEvent {

/// A message made fresh by its poster for one post. Only subclasses can be made, so no post is ever of this type.
class AbstractEventArg {
public:
    virtual ~AbstractEventArg() = default;

    /// True from construction on; neither the bus nor a handler reads or changes it.
    bool Processed = true;

protected:
    AbstractEventArg() = default;
    AbstractEventArg(const AbstractEventArg&) = default;
    AbstractEventArg& operator=(const AbstractEventArg&) = default;
};

}  // namespace BroadcastEvent
