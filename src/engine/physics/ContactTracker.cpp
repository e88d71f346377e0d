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
    for (size_t i = 0; i < m_order.size(); ++i) {
        Collider* collider = m_proxies[m_order[i]].collider;
        physics.m_colliders[i] = collider;
        collider->m_slot = static_cast<int>(i);
    }
    FindPairs(physics.m_layers);

    std::vector<Change> exits, enters;
    auto old = m_pairs.begin(), now = m_found.begin();
    while (old != m_pairs.end() || now != m_found.end()) {
        if (now == m_found.end() || (old != m_pairs.end() && old->key < now->key))
            exits.push_back({*old++, false});
        else if (old == m_pairs.end() || now->key < old->key)
            enters.push_back({*now++, true});
        else
            ++old, ++now;
    }
    m_pairs.swap(m_found);
    if (exits.empty() && enters.empty()) return;
    exits.insert(exits.end(), enters.begin(), enters.end());
    Deliver(exits);
}

void ContactTracker::Forget(const Collider* collider) {
    std::erase_if(m_pairs, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
}

void ContactTracker::Gather(PhysicsSystem& physics) {
    m_proxies.clear();
    m_proxies.reserve(physics.m_colliders.size());
    for (Collider* collider : physics.m_colliders) {
        OrientedBox box = collider->WorldBox();
        Bounds bounds = box.Aabb();
        // The exact test decides; the broad phase only must never hide a touch because of float rounding.
        Vec3 far = glm::abs(bounds.center) + bounds.extents;
        float pad = 1e-6f * (1.0f + std::max({far.x, far.y, far.z}));
        Rigidbody* body = physics.BodyAbove(collider->Owner());
        m_proxies.push_back({collider, body ? &body->Owner() : &collider->Owner(), box, bounds.Min() - pad,
                             bounds.Max() + pad, collider->m_id, collider->Owner().layer(), collider->isTrigger});
    }
}

void ContactTracker::SortAlongX() {
    m_order.resize(m_proxies.size());
    for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = static_cast<uint32_t>(i);
    auto before = [this](uint32_t a, uint32_t b) {
        const Proxy& p = m_proxies[a];
        const Proxy& q = m_proxies[b];
        return p.min.x < q.min.x || (p.min.x == q.min.x && p.id < q.id);
    };
    // Insertion sort: the list comes in the order of the step before, so little moves.
    for (size_t i = 1; i < m_order.size(); ++i) {
        uint32_t item = m_order[i];
        size_t j = i;
        for (; j > 0 && before(item, m_order[j - 1]); --j) m_order[j] = m_order[j - 1];
        m_order[j] = item;
    }
}

void ContactTracker::FindPairs(const LayerTable& layers) {
    m_found.clear();
    size_t count = m_order.size();
    for (size_t i = 0; i < count; ++i) {
        const Proxy& p = m_proxies[m_order[i]];
        for (size_t j = i + 1; j < count; ++j) {
            const Proxy& q = m_proxies[m_order[j]];
            if (q.min.x > p.max.x) break;
            if ((!p.trigger && !q.trigger) || p.owner == q.owner) continue;
            if (q.min.y > p.max.y || q.max.y < p.min.y || q.min.z > p.max.z || q.max.z < p.min.z) continue;
            if (!layers.Interact(p.layer, q.layer) || !BoxGeometry::Overlap(p.box, q.box)) continue;
            const Proxy& lo = p.id < q.id ? p : q;
            const Proxy& hi = p.id < q.id ? q : p;
            m_found.push_back({(static_cast<uint64_t>(lo.id) << 32) | hi.id, lo.collider, hi.collider});
        }
    }
    std::sort(m_found.begin(), m_found.end());
}

namespace {

/// One side of a reported change, held by references: hooks may destroy anything while reports go out.
struct Report {
    Ref<Collider> self, other;
    uint32_t selfId, otherId;
    bool enter;

    /// Both colliders still in the physics world as they were when the change was found.
    bool Valid() const {
        return self && other && self->InPhysicsWorld() && other->InPhysicsWorld() && self->PhysicsId() == selfId &&
               other->PhysicsId() == otherId;
    }
};

void Send(const Report& report) {
    if (!report.Valid()) return;
    SceneObject& owner = report.self->ContactOwner();
    std::vector<Ref<Component>> listeners;
    for (size_t i = 0; i < owner.ComponentCount(); ++i)
        if (owner.ComponentAt(i)->IsActiveAndEnabled()) listeners.emplace_back(owner.ComponentAt(i));
    for (const Ref<Component>& ref : listeners) {
        if (!report.Valid()) return;
        Component* listener = ref.Get();
        if (!listener || !listener->IsActiveAndEnabled()) continue;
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

void ContactTracker::Deliver(const std::vector<Change>& changes) {
    std::vector<Report> reports;
    reports.reserve(changes.size() * 2);
    for (const Change& change : changes) {
        uint32_t idA = static_cast<uint32_t>(change.pair.key >> 32), idB = static_cast<uint32_t>(change.pair.key);
        reports.push_back({change.pair.a, change.pair.b, idA, idB, change.enter});
        reports.push_back({change.pair.b, change.pair.a, idB, idA, change.enter});
    }
    for (const Report& report : reports) Send(report);
}
