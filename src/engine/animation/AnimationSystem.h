#pragma once
// The frame's animation step and the components it drives.

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

/// A component that the animation step advances once per frame while it is live: clip players and state machines.
class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;

    /// Follows unscaled real time instead of scaled game time (menus that move while the game is paused).
    void SetUsesUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

protected:
    friend class AnimationSystem;
    /// Moves on by `dt` seconds of the clock the component follows.
    virtual void Animate(float dt) = 0;
    void OnLiveChanged(bool live) override;

    bool m_unscaledTime = false;

private:
    bool m_animating = false;  // live, so stepped each frame
};

/// Advances every live animated component after the updates and routines, in the order they went live.
class AnimationSystem final : public EngineSystem {
public:
    void OnAnimate(float dt) override;
};
