#pragma once
// How a clip's curves find what they drive, and how its events find whom they call.

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class AnimationClip;
class FieldAccess;
class SceneObject;
class TypeInfo;
struct AnimationEvent;
struct CurveBinding;

/// A curve binding's type, field and channel looked up in the described types.
struct ResolvedBinding {
    const TypeInfo* type = nullptr;  // the scene object's own type for object bindings
    const FieldAccess* access = nullptr;
    int channel = -1;
    bool onObject = false;  // drives the scene object itself rather than a component
};

/// Looks up `binding`; on failure returns false and says why in `error`.
bool ResolveBinding(const CurveBinding& binding, ResolvedBinding& out, std::string& error);

/// A clip's curves bound to the objects under one animated object. Bound on first use and again after Reset, so
/// that children added since (pieces placed into slots) are found; curves whose object is missing are skipped.
class ClipSampler {
public:
    /// Forgets the binding; the next Apply binds afresh.
    void Reset() { m_clip = nullptr; }
    /// Writes the curves' values at `time` (seconds into the clip), blended over the present ones by `weight`.
    void Apply(const AnimationClip& clip, SceneObject& root, float time, float weight);

private:
    /// One field of one object and the curves that drive its channels.
    struct Target {
        Ref<Object> object;
        const TypeInfo* type = nullptr;
        const FieldAccess* access = nullptr;
        std::vector<int> channels;
        std::vector<int> curves;
    };

    void Bind(const AnimationClip& clip, SceneObject& root);

    const AnimationClip* m_clip = nullptr;
    std::vector<Target> m_targets;
    std::vector<float> m_values;
};

/// Calls the event's function on every component of `object` that has it bound; logs when none has.
void FireAnimationEvent(const AnimationEvent& event, SceneObject& object);
