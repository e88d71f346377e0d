/*
 * Keeps a shared list of enabled ray casters, which OnEnable and OnDisable maintain, and compares
 * the nearest hit of each to find what the pointer meets.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace {
std::vector<PhysicsRaycaster*>& EnabledCasters() {
    static std::vector<PhysicsRaycaster*> list;
    return list;
}
}  // namespace

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) {
    type.Base<Component>().Field("m_eventMask", &PhysicsRaycaster::m_eventMask);
}

Camera* PhysicsRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

// Unknown layer names are skipped. A list holding nothing but unknown names gives mask 0, which
// selects no layer, unlike an empty list, which selects all.
uint32_t PhysicsRaycaster::EventMask() const {
    if (m_eventMask.empty()) return Physics::AllLayers;
    uint32_t mask = 0;
    for (const std::string& name : m_eventMask) {
        int layer = Physics::NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

std::vector<RaycastHit> PhysicsRaycaster::RaycastAll(const Vec2& pixels) const {
    Camera* camera = EventCamera();
    if (!camera) return {};
    Ray ray = camera->ScreenPointToRay(pixels);
    return Physics::RaycastAll(ray.origin, ray.direction, camera->farClip, EventMask());
}

bool PhysicsRaycaster::PointerRaycast(const Vec2& pixels, RaycastHit& hit, PhysicsRaycaster*& module) {
    bool found = false;
    // Walks a copy, so a change to the shared list during the loop cannot invalidate the
    // iteration.
    for (PhysicsRaycaster* caster : std::vector<PhysicsRaycaster*>(EnabledCasters())) {
        std::vector<RaycastHit> hits = caster->RaycastAll(pixels);
        // The first hit is the caster's nearest. On equal distances the caster enabled earlier
        // wins.
        if (hits.empty() || (found && hits.front().distance >= hit.distance)) continue;
        hit = hits.front();
        module = caster;
        found = true;
    }
    return found;
}

void PhysicsRaycaster::OnEnable() {
    EnabledCasters().push_back(this);
}

void PhysicsRaycaster::OnDisable() {
    std::erase(EnabledCasters(), this);
}
