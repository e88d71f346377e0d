#pragma once
// What the cube animation needs of the game flow: the pool of animation cubes, the persistent object where idle
// cubes wait, and the list of running animations that a scene change stops.

#include "core/pools/Pool.h"
#include "engine/scene/Ref.h"

class FigureCubeAnimParams;
class SceneObject;

/// The game flow's side of the cube animation; the game flow attaches its own while it exists.
class IAnimCubeHost {
public:
    IAnimCubeHost() = default;
    IAnimCubeHost(const IAnimCubeHost&) = delete;
    IAnimCubeHost& operator=(const IAnimCubeHost&) = delete;
    virtual ~IAnimCubeHost() {
        if (s_current == this) s_current = nullptr;
    }

    static IAnimCubeHost* Current() { return s_current; }
    static void Attach(IAnimCubeHost* host) { s_current = host; }

    /// The idle animation cubes.
    virtual Pool<Ref<SceneObject>>& AnimCubes() = 0;
    /// The object kept across scene loads under which idle cubes wait; none puts them at the root.
    virtual SceneObject* PersistentRoot() = 0;
    /// Adds a running animation (once) to the list that the next scene change stops, or takes it off.
    virtual void AddOnChangeScene(FigureCubeAnimParams& params) = 0;
    virtual void RemoveOnChangeScene(FigureCubeAnimParams& params) = 0;

private:
    static inline IAnimCubeHost* s_current = nullptr;
};
