/*
 * Finds which colliders touch in each physics step and reports what changed since the step before.
 * Gather snapshots the colliders into proxies, SortAlongX orders these by their lower x bound,
 * FindPairs sweeps that order for touching pairs, and Deliver calls the trigger hooks. The records
 * Gather leaves in the colliders let pairs of unchanged ones skip the overlap test. m_pairs
 * carries the touching pairs between steps in key order, which the comparison in Step depends on.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

#include <algorithm>

void ContactTracker::Step(PhysicsSystem& physics) {
    Gather(physics);
    SortAlongX();
    // Keep the physics world's list in sorted order, so that the next step's sort starts nearly done.
    for (size_t i = 0; i < m_proxies.size(); ++i) {
        Collider* collider = m_proxies[i].collider;
        physics.m_colliders[i] = collider;
        // The slot must match the new index in the list, since the list has just been reordered.
        collider->m_slot = static_cast<int>(i);
    }
    FindPairs(physics.m_layers);

    std::vector<Change> exits, enters;
    auto old = m_pairs.begin(), now = m_found.begin();
    // Walks two lists sorted by key side by side. Old keys 1, 3 against new keys 3, 4 give an exit
    // for 1, nothing for 3 and an enter for 4.
    while (old != m_pairs.end() || now != m_found.end()) {
        if (now == m_found.end() || (old != m_pairs.end() && old->key < now->key))
            exits.push_back({*old++, false});
        else if (old == m_pairs.end() || now->key < old->key)
            enters.push_back({*now++, true});
        else
            ++old, ++now;
    }
    // The new pairs go in before any hook runs, so a Forget called during delivery edits the
    // current list. The changes being delivered are separate copies.
    m_pairs.swap(m_found);
    if (!exits.empty() || !enters.empty()) Deliver(exits, enters);
}

// Must run before a collider is destroyed, because FindPairs reads the step records through the
// raw pointers in these pairs. Nothing is reported.
void ContactTracker::Forget(const Collider* collider) {
    std::erase_if(m_pairs, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
}

namespace {
bool Same(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const OrientedBox& a, const OrientedBox& b) {
    return Same(a.center, b.center) && Same(a.extents, b.extents) && Same(a.axes[0], b.axes[0]) &&
           Same(a.axes[1], b.axes[1]) && Same(a.axes[2], b.axes[2]);
}
}  // namespace

void ContactTracker::Gather(PhysicsSystem& physics) {
    // A change to the layer table can alter any pair's answer, so it marks every collider as
    // changed for this step.
    bool layersChanged = physics.m_layers.Version() != m_layersVersion;
    m_layersVersion = physics.m_layers.Version();
    m_proxies.clear();
    m_proxies.reserve(physics.m_colliders.size());
    for (Collider* collider : physics.m_colliders) {
        // A reference to the stored record: every comparison with the last step has to come before
        // it is overwritten below.
        Collider::StepRecord& last = collider->m_step;
        SceneObject& object = collider->Owner();
        uint32_t pose = object.PoseVersion();
        // An unmoved object has not been re-parented either, so only a body entering or leaving can change
        // the compound it belongs to.
        const SceneObject* owner = last.owner;
        if (!last.valid || last.pose != pose || last.bodies != physics.m_bodyVersion) {
            Rigidbody* body = physics.BodyAbove(object);
            owner = body ? &body->Owner() : &object;
        }
        OrientedBox box = collider->WorldBox();
        int layer = object.layer();
        bool sameBox = last.valid && Same(box, last.box);
        bool unchanged = sameBox && !layersChanged && owner == last.owner && layer == last.layer &&
                         collider->isTrigger == last.trigger;
        Vec3 min = last.min, max = last.max;
        if (!sameBox) {
            Bounds bounds = box.Aabb();
            // The exact test decides; the broad phase only must never hide a touch because of float rounding.
            Vec3 far = glm::abs(bounds.center) + bounds.extents;
            // Grows with the coordinates, as float rounding does: a farthest coordinate of 999
            // gives a pad of 0.001.
            float pad = 1e-6f * (1.0f + std::max({far.x, far.y, far.z}));
            min = bounds.Min() - pad;
            max = bounds.Max() + pad;
        }
        last = {box, min, max, owner, pose, physics.m_bodyVersion, layer, collider->isTrigger, true, unchanged};
        m_proxies.push_back({collider, owner, box, min, max, collider->m_id, layer, collider->isTrigger, unchanged});
    }
}

void ContactTracker::SortAlongX() {
    // Insertion sort in place: the proxies come in the order of the step before, so little moves.
    auto before = [](const Proxy& p, const Proxy& q) {
        // The id breaks ties, so the order does not depend on how the list was arranged before.
        return p.min.x < q.min.x || (p.min.x == q.min.x && p.id < q.id);
    };
    for (size_t i = 1; i < m_proxies.size(); ++i) {
        if (!before(m_proxies[i], m_proxies[i - 1])) continue;
        Proxy item = m_proxies[i];
        size_t j = i;
        for (; j > 0 && before(item, m_proxies[j - 1]); --j) m_proxies[j] = m_proxies[j - 1];
        m_proxies[j] = item;
    }
    m_minX.resize(m_proxies.size());
    for (size_t i = 0; i < m_proxies.size(); ++i) m_minX[i] = m_proxies[i].min.x;
}

// Needs the proxies sorted by lower x bound and m_minX filled to match. Leaves m_found in key
// order with each pair once.
void ContactTracker::FindPairs(const LayerTable& layers) {
    // Pairs of two unchanged colliders keep last step's answer: those that touched still do, and no other
    // such pair can have begun to touch.
    m_found.clear();
    for (const Pair& pair : m_pairs)
        if (pair.a->m_step.unchanged && pair.b->m_step.unchanged) m_found.push_back(pair);
    size_t kept = m_found.size();
    size_t count = m_proxies.size();
    for (size_t i = 0; i < count; ++i) {
        const Proxy& p = m_proxies[i];
        // Once a proxy starts beyond p's upper x bound, all later ones do too. For p from 0 to 2,
        // a q starting at 1.5 is tested and one starting at 2.5 ends the scan.
        for (size_t j = i + 1; j < count && m_minX[j] <= p.max.x; ++j) {
            const Proxy& q = m_proxies[j];
            // Two unchanged colliders were settled above, and testing them again would list their
            // pair twice. Pairs without a trigger report nothing, and colliders of one owner
            // belong to the same compound.
            if ((p.unchanged && q.unchanged) || (!p.trigger && !q.trigger) || p.owner == q.owner) continue;
            if (q.min.y > p.max.y || q.max.y < p.min.y || q.min.z > p.max.z || q.max.z < p.min.z) continue;
            if (!layers.Interact(p.layer, q.layer) || !BoxGeometry::Overlap(p.box, q.box)) continue;
            // Sorting by id gives a pair the same key whichever collider comes first along x. Ids
            // 2 and 5 make 2 * 2^32 + 5.
            const Proxy& lo = p.id < q.id ? p : q;
            const Proxy& hi = p.id < q.id ? q : p;
            m_found.push_back({(static_cast<uint64_t>(lo.id) << 32) | hi.id, lo.collider, hi.collider});
        }
    }
    // The kept pairs are still in order from m_pairs, so only the new ones are sorted before the
    // two runs are merged.
    std::sort(m_found.begin() + static_cast<std::ptrdiff_t>(kept), m_found.end());
    std::inplace_merge(m_found.begin(), m_found.begin() + static_cast<std::ptrdiff_t>(kept), m_found.end());
}

namespace {

/// One side of a reported change, held by references: hooks may destroy anything while reports go out.
struct Report {
    Ref<Collider> self, other;
    uint32_t selfId, otherId;
    bool enter;

    /// Both colliders still in the physics world as they were when the change was found.
    bool Valid() const {
        // A collider that left and entered again has a new id, so a report made for its earlier
        // stay is dropped.
        return self && other && self->InPhysicsWorld() && other->InPhysicsWorld() && self->PhysicsId() == selfId &&
               other->PhysicsId() == otherId;
    }
};

void Send(const Report& report) {
    if (!report.Valid()) return;
    SceneObject& owner = report.self->ContactOwner();
    // A copy of the list, because a hook may add or remove components while it is being walked.
    std::vector<Ref<Component>> listeners;
    for (size_t i = 0; i < owner.ComponentCount(); ++i)
        if (owner.ComponentAt(i)->IsActiveAndEnabled()) listeners.emplace_back(owner.ComponentAt(i));
    for (const Ref<Component>& ref : listeners) {
        // Checked again before each listener, since the one before may have disabled or destroyed
        // either collider.
        if (!report.Valid()) return;
        Component* listener = ref.Get();
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        // An exception from one listener is logged, and the remaining listeners still get the
        // report.
        try {
            if (report.enter)
                listener->OnTriggerEnter(*report.other);
            else
                listener->OnTriggerExit(*report.other);
        } catch (const std::exception& e) {
            Log::Exception(e, listener->Owner().Path() + (report.enter ? ".OnTriggerEnter" : ".OnTriggerExit"));
        }
    }
}

}  // namespace

// Makes two reports per change, one for each side, with all exits ahead of all enters. All of them
// are built before the first is sent, because a hook may destroy a collider that a later change
// still names by raw pointer.
void ContactTracker::Deliver(const std::vector<Change>& exits, const std::vector<Change>& enters) {
    std::vector<Report> reports;
    reports.reserve((exits.size() + enters.size()) * 2);
    for (const std::vector<Change>* changes : {&exits, &enters})
        for (const Change& change : *changes) {
            // Undoes the packing from FindPairs: the upper half is the id of a, the lower half
            // that of b.
            uint32_t idA = static_cast<uint32_t>(change.pair.key >> 32), idB = static_cast<uint32_t>(change.pair.key);
            reports.push_back({change.pair.a, change.pair.b, idA, idB, change.enter});
            reports.push_back({change.pair.b, change.pair.a, idB, idA, change.enter});
        }
    for (const Report& report : reports) Send(report);
}
