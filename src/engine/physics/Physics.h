#pragma once
// The game's door to physics: the layer table and matrix, and the queries. Queries read the transforms as
// they are at the call, so a collider moved or switched on a moment ago is seen at once.

#include "engine/math/Math.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Collider;

/// What a ray or a swept box met.
struct RaycastHit {
    Collider* collider = nullptr;
    /// World units along the cast from its start; 0 for a box cast that starts overlapping.
    float distance = 0;
    /// A world point of the contact; the cast box's centre for a box cast that starts overlapping.
    Vec3 point{0};
    /// Unit surface normal, facing back against the cast (minus the direction for a starting overlap).
    Vec3 normal{0};
};

/// Static calls into the running physics world (the engine makes it).
class Physics {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // Layers. Layer 0 is "Default"; the others are unnamed until the game names them. Every pair of layers
    // interacts until told otherwise.
    static void SetLayerName(int layer, std::string name);
    /// The layer's name, or an empty text for an unnamed or invalid layer.
    static const std::string& LayerToName(int layer);
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Whether colliders on layers a and b report contacts to each other (symmetric). Pairs that touch across
    /// layers just ignored end with exit reports at the next physics step, as pairs that stop touching do.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// World units per second squared; (0, -9.81, 0) by default.
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);

    // Queries. `direction` need not be unit length; a zero direction meets nothing. A collider counts when its
    // object's layer is in `layerMask` and, for triggers, when `includeTriggers`.

    /// The nearest collider the ray meets within `maxDistance`. A ray that starts inside a box does not meet it.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                        RaycastHit& hit, bool includeTriggers = true);
    /// Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                              uint32_t layerMask = AllLayers, bool includeTriggers = true);
    /// The first collider a box sweeps into: the box at `center` with `halfExtents`, turned by `orientation`,
    /// moved along `direction` for up to `maxDistance`. Colliders that the box overlaps at the start are passed.
    static bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& orientation,
                        float maxDistance, uint32_t layerMask, RaycastHit& hit, bool includeTriggers = true);
    /// Every collider the box sweeps into, nearest first; those it overlaps at the start come first, at
    /// distance 0.
    static std::vector<RaycastHit> BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                              const Quat& orientation, float maxDistance,
                                              uint32_t layerMask = AllLayers, bool includeTriggers = true);
    /// Every collider that overlaps the box (touching counts).
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                             uint32_t layerMask = AllLayers, bool includeTriggers = true);
};
