/*
 * Places and shows an effect's object on Play, and hides and parks it on Stop; derived players
 * call these around their own start and stop.
 */
#include "effects/player/EffectPlayer.h"

#include "effects/EffectManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace Effects::Player {

void EffectPlayer::Describe(Type<EffectPlayer>& type) {
    type.Base<Component>().Field("DontChangeTransform", &EffectPlayer::DontChangeTransform);
}

void EffectPlayer::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    SetIsPlaying(true);
    if (!DontChangeTransform) {
        SceneObject& object = Owner();
        if (object.Parent() != parent) object.SetParent(parent, false);
        // A root of its own survives scene loads, as the instance did while it was parked under the manager.
        if (!object.Parent()) object.MarkPersistent();
        if (object.LocalPosition() != position) object.SetLocalPosition(position);
        if (object.LocalRotation() != rotation) object.SetLocalRotation(rotation);
    }
    // Shown last, so that it first appears in its final place.
    Owner().SetActive(true);
}

void EffectPlayer::Stop() {
    // Raised while the object is not yet hidden or parked, so listeners still find it where it
    // played.
    if (!EventBeforeStop.Empty()) EventBeforeStop.Invoke(this);
    Owner().SetActive(false);
    // Without a parking place the object keeps its parent and is just hidden.
    if (!DontChangeTransform)
        if (Transform* park = EffectManager::ParkingPlace()) Owner().SetParent(park, false);
    SetIsPlaying(false);
}

}  // namespace Effects::Player
