#pragma once
// Gesture recognisers watch the fingers that the interface did not take, and report gestures through callbacks.
// Their owners register them while they want gestures and remove them when they no longer do.

#include "engine/input/Touch.h"
#include "engine/scene/World.h"

#include <vector>

/// The base of every recogniser: registration and the per-frame step.
class GestureRecognizer {
public:
    GestureRecognizer() = default;
    /// A copy takes the settings only: it is not registered and is in no gesture.
    GestureRecognizer(const GestureRecognizer&) {}
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    virtual ~GestureRecognizer();

    /// Starts watching fingers from the next input step on.
    void Register();
    /// Stops watching; a gesture in progress is dropped without callbacks.
    void Unregister();
    bool IsRegistered() const { return m_registered; }

    /// Steps every registered recogniser over the frame's fingers that the interface left to the game.
    static void ProcessAll();

protected:
    /// One frame: `touches` are the game's fingers of this frame, `realDelta` its real seconds.
    virtual void Process(const std::vector<const Touch*>& touches, float realDelta) = 0;
    /// Forgets a gesture in progress.
    virtual void Reset() = 0;

private:
    bool m_registered = false;
};

/// The engine part that steps the recognisers, after the interface has taken the fingers it wants.
class GestureSystem : public EngineSystem {
public:
    void OnInput() override { GestureRecognizer::ProcessAll(); }
};
