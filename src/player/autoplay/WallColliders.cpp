/*
 * Reads each wall-tagged collider's own flag, then switches it on; Restore writes the flags back.
 */
#include "player/autoplay/WallColliders.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/autoplay/AutoPlayer.h"

WallColliders::WallColliders(SceneObject* gate) {
    if (!gate) return;
    std::vector<Collider*> colliders;
    gate->GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        if (!collider->Owner().CompareTag(AutoPlayer::WallTag)) continue;
        m_remembered.push_back({collider, collider->Enabled()});
        collider->SetEnabled(true);
    }
}

void WallColliders::Restore() {
    // A collider that no longer resolves is skipped, and clearing the list lets the destructor
    // call this again without effect.
    for (Remembered& entry : m_remembered)
        if (Collider* collider = entry.collider.Get()) collider->SetEnabled(entry.enabled);
    m_remembered.clear();
}
