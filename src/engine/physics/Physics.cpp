/*
 * Passes layer and gravity calls on to the current physics world and answers ray, sweep and
 * overlap queries by walking its whole collider list. A query filters by layer and trigger flag,
 * asks the collider for its world box at that moment and leaves the exact test to BoxGeometry; the
 * box queries first try a cheaper axis-aligned rejection. Nothing is kept between calls, so the
 * cost grows with the number of colliders.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Looks the world up anew each time, so callers hold no reference across a change of world. A cast
// with a zero direction returns before it gets here and so does not throw.
PhysicsSystem& System() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) return *physics;
    throw std::logic_error("physics was asked for while no physics world runs (the engine makes one)");
}

bool Accepts(const Collider& collider, uint32_t layerMask, bool includeTriggers) {
    // Bit() gives 0 for a layer outside 0 to 31, so an object on such a layer is refused even with
    // a full mask.
    return (LayerTable::Bit(collider.Owner().layer()) & layerMask) != 0 && (includeTriggers || !collider.isTrigger);
}

/// A unit direction, or false for a zero one.
bool Unit(const Vec3& direction, Vec3& unit) {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused as well.
    if (!(length > 1e-12f)) return false;
    unit = direction / length;
    return true;
}

/// Whether a box with half extents `half` swept from `start` along `direction` can reach `target` at all:
/// a ray against the target's axis-aligned box grown by the swept box's.
bool MayReach(const Vec3& start, const Vec3& half, const Vec3& direction, float maxDistance, const Bounds& target) {
    // Growing the target by the moving box's half extents shrinks the moving box to a point. With
    // half 0.5 against a target of half 1 at x = 10, a start at 0 moving along +x enters at about
    // 8.5, so a maxDistance of 8 is rejected.
    Vec3 grow = target.extents + half;
    // The margin scales with the coordinates, as float rounding does, and leans towards keeping a
    // target: a needless keep costs one exact test, a wrong rejection would lose a hit.
    float pad = 1e-5f * (1.0f + std::max({std::abs(target.center.x), std::abs(target.center.y),
                                          std::abs(target.center.z), grow.x, grow.y, grow.z}));
    // Starting from 0 and maxDistance makes slabs behind the start or beyond reach empty the
    // interval.
    float enter = 0, exit = maxDistance;
    for (int k = 0; k < 3; ++k) {
        float lo = target.center[k] - grow[k] - pad, hi = target.center[k] + grow[k] + pad;
        // Parallel to this slab: the start must already lie within it. Dividing would give 0/0 for
        // a start exactly on a face.
        if (direction[k] == 0) {
            if (start[k] < lo || start[k] > hi) return false;
            continue;
        }
        float t1 = (lo - start[k]) / direction[k], t2 = (hi - start[k]) / direction[k];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

RaycastHit ToHit(Collider* collider, const CastContact& contact) {
    return {collider, contact.distance, contact.point, contact.normal};
}

void SortNearestFirst(std::vector<RaycastHit>& hits) {
    // Stable, so hits at equal distance stay in the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

/// Calls `action(collider, contact)` for each accepted collider the swept box meets.
template <typename F>
void Sweep(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& orientation,
           float maxDistance, uint32_t layerMask, bool includeTriggers, F&& action) {
    Vec3 unit;
    if (!Unit(direction, unit)) return;
    OrientedBox cast = OrientedBox::FromRotation(center, halfExtents, orientation);
    // The sweep only translates the box, so these half extents hold along the whole path and are
    // computed once.
    Vec3 half = cast.Aabb().extents;
    for (Collider* collider : System().Colliders()) {
        if (!Accepts(*collider, layerMask, includeTriggers)) continue;
        OrientedBox box = collider->WorldBox();
        if (!MayReach(center, half, unit, maxDistance, box.Aabb())) continue;
        CastContact contact;
        // Starting overlaps are handed on too, marked startedInside; each caller decides what to
        // do with them.
        if (BoxGeometry::Sweep(cast, unit, maxDistance, box, contact)) action(collider, contact);
    }
}

}  // namespace

void Physics::SetLayerName(int layer, std::string name) {
    System().Layers().SetName(layer, std::move(name));
}

const std::string& Physics::LayerToName(int layer) {
    return System().Layers().Name(layer);
}

int Physics::NameToLayer(std::string_view name) {
    return System().Layers().Find(name);
}

uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= LayerTable::Bit(NameToLayer(name));
    return mask;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    System().Layers().SetIgnore(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer interacts with nothing, so it reads as ignored here although SetIgnore
    // refuses to store it.
    return !System().Layers().Interact(a, b);
}

Vec3 Physics::Gravity() {
    return System().gravity;
}

void Physics::SetGravity(const Vec3& gravity) {
    System().gravity = gravity;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool includeTriggers) {
    Vec3 unit;
    if (!Unit(direction, unit)) return false;
    bool found = false;
    for (Collider* collider : System().Colliders()) {
        if (!Accepts(*collider, layerMask, includeTriggers)) continue;
        CastContact contact;
        if (!BoxGeometry::Raycast(collider->WorldBox(), origin, unit, maxDistance, contact) || contact.startedInside)
            continue;
        // The `found` test keeps a distance left in `hit` by the caller from being compared. On a
        // tie the earlier collider stays, and on a miss `hit` is left untouched.
        if (!found || contact.distance < hit.distance) hit = ToHit(collider, contact);
        found = true;
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, bool includeTriggers) {
    std::vector<RaycastHit> hits;
    Vec3 unit;
    if (!Unit(direction, unit)) return hits;
    for (Collider* collider : System().Colliders()) {
        if (!Accepts(*collider, layerMask, includeTriggers)) continue;
        CastContact contact;
        if (BoxGeometry::Raycast(collider->WorldBox(), origin, unit, maxDistance, contact) && !contact.startedInside)
            hits.push_back(ToHit(collider, contact));
    }
    SortNearestFirst(hits);
    return hits;
}

bool Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& orientation,
                      float maxDistance, uint32_t layerMask, RaycastHit& hit, bool includeTriggers) {
    bool found = false;
    Sweep(center, halfExtents, direction, orientation, maxDistance, layerMask, includeTriggers,
          [&](Collider* collider, const CastContact& contact) {
              // A box that merely touches at the start and moves inwards has an entry distance of
              // exactly 0 without startedInside, so it still counts as a hit.
              if (contact.startedInside || (found && contact.distance >= hit.distance)) return;
              hit = ToHit(collider, contact);
              found = true;
          });
    return found;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                            const Quat& orientation, float maxDistance, uint32_t layerMask,
                                            bool includeTriggers) {
    // Kept apart because distance alone cannot put overlaps first: a touching start is also at 0.
    // The overlaps stay in collider list order; only the real hits are sorted.
    std::vector<RaycastHit> starting, hits;
    Sweep(center, halfExtents, direction, orientation, maxDistance, layerMask, includeTriggers,
          [&](Collider* collider, const CastContact& contact) {
              (contact.startedInside ? starting : hits).push_back(ToHit(collider, contact));
          });
    SortNearestFirst(hits);
    starting.insert(starting.end(), hits.begin(), hits.end());
    return starting;
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           uint32_t layerMask, bool includeTriggers) {
    std::vector<Collider*> found;
    OrientedBox probe = OrientedBox::FromRotation(center, halfExtents, orientation);
    Bounds probeBounds = probe.Aabb();
    // Widens only the quick test, by more the further the probe is from the origin: 0.001 at a
    // distance of 99. Overlap() still decides, so the margin adds no collider to the result.
    probeBounds.extents += Vec3(1e-5f * (1.0f + glm::length(center)));
    for (Collider* collider : System().Colliders()) {
        if (!Accepts(*collider, layerMask, includeTriggers)) continue;
        OrientedBox box = collider->WorldBox();
        if (probeBounds.Intersects(box.Aabb()) && BoxGeometry::Overlap(probe, box)) found.push_back(collider);
    }
    return found;
}
