#pragma once

#include "engine/physics/OrientedBox.h"

#include <cstdint>
#include <vector>

class Collider;
class LayerTable;
class PhysicsSystem;
class SceneObject;

/// Finds which collider pairs touch in a physics step, compares with the step before and reports the
/// differences: exits first, then enters, each in a fixed order. A pair counts when one of the two is a
/// trigger, they belong to different objects (or compounds) and their layers interact. The broad phase sorts
/// the world boxes along x once per step (sweep and prune; nearly sorted from the step before), and a pair of
/// colliders that have not changed since the step before keeps its answer, so the still track costs little.
class ContactTracker {
public:
    /// Finds the pairs of this step and reports what changed.
    void Step(PhysicsSystem& physics);
    /// Drops every pair of a collider that leaves the physics world, without reports.
    void Forget(const Collider* collider);
    size_t Count() const { return m_pairs.size(); }

private:
    struct Proxy {
        Collider* collider;
        const SceneObject* owner;  // contacts within one owner (object or compound) do not count
        OrientedBox box;
        Vec3 min, max;
        uint32_t id;
        int layer;
        bool trigger;
        bool unchanged;  // box, layer, kind and compound as in the step before (and the layer matrix too)
    };
    struct Pair {
        uint64_t key;  // lower collider id in the high half
        Collider* a;
        Collider* b;
        bool operator<(const Pair& other) const { return key < other.key; }
    };
    struct Change {
        Pair pair;
        bool enter;
    };

    void Gather(PhysicsSystem& physics);
    void SortAlongX();
    void FindPairs(const LayerTable& layers);
    /// Reports over a snapshot held by references: hooks may destroy, move or switch off anything meanwhile.
    void Deliver(const std::vector<Change>& exits, const std::vector<Change>& enters);

    std::vector<Proxy> m_proxies;  // sorted by min x once gathered
    std::vector<float> m_minX;     // their min x in a row, for the sweep
    std::vector<Pair> m_pairs;     // touching now, sorted by key
    std::vector<Pair> m_found;
    uint32_t m_layersVersion = 0;
};
