#pragma once
// Keyframed clips: curves that drive described fields of an object and its children, and events at times.

#include "engine/math/Curve.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

template <typename T>
class Type;

/// What a clip does when its time runs past either end.
enum class WrapMode {
    Once,          // stops at the end (at the start when played backwards)
    Loop,          // starts over
    PingPong,      // turns round at each end
    ClampForever,  // holds the end pose and keeps playing
};

/// One curve of a clip and the float channel it drives.
struct CurveBinding {
    static void Describe(Type<CurveBinding>& type);

    /// Object path from the animated object: "" for the object itself, "Panel/Icon" for a descendant.
    std::string path;
    /// A registered component type name, or "" (or "SceneObject") for the scene object's own position, rotation,
    /// scale and active flag.
    std::string type;
    /// Field and channel: "position.x", "m_color.a"; a one-channel field is named alone ("m_enabled").
    std::string property;
    Curve curve;
};

/// A call made when a clip's time passes `time`: the bound method `function` of each component of the animated
/// object that has one, with the argument its method takes.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;  // seconds
    std::string function;
    int intArg = 0;  // also a bool argument: true when not 0
    float floatArg = 0;
    std::string stringArg;
};

/// A keyframed clip, shared as an asset: made in code or read from data as a config asset.
class AnimationClip final : public Object {
public:
    static void Describe(Type<AnimationClip>& type);

    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    /// Seconds. A clip authored without a length lasts until its last key or event.
    float Length() const;
    WrapMode GetWrapMode() const { return m_wrapMode; }

    AnimationClip& SetCurve(std::string path, std::string type, std::string property, Curve curve);
    AnimationClip& AddEvent(AnimationEvent event);
    const std::vector<CurveBinding>& Curves() const { return m_curves; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    /// Throws std::invalid_argument, naming the binding, when a curve names an unknown type, field or channel.
    void Validate() const;

    /// The time inside the clip that a running time of `time` seconds shows under `mode`.
    float LocalTime(double time, WrapMode mode) const;
    /// The events whose moments lie between `from` and `to` (running times, in either direction), in the order
    /// they are passed; `from` itself counts only when `includeFrom`. Loops and ping-pong turns are unrolled.
    void EventsBetween(double from, double to, bool includeFrom, WrapMode mode, std::vector<int>& out) const;

private:
    float m_length = 0;
    WrapMode m_wrapMode = WrapMode::Once;
    std::vector<CurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
};
