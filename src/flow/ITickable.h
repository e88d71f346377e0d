#pragma once
// The per-frame registry's contract.

/// An object that the game-flow manager ticks once per frame while it is registered.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
