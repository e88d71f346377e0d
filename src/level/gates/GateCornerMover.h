#pragma once
// One piece of a place-gate gate while it is a puzzle: it starts on a holder on the figure and the finger drags it
// onto a target place at the gate.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class BoxCollider;
class PhysicsRaycaster;

namespace Level {

class Gate;
class GateCorner;

/// Added at run time to a slot of an attached gate (the slot is the parent of the placed piece).
class GateCornerMover : public Component, public DragHandler, public PointerDownHandler {
public:
    static void Describe(Type<GateCornerMover>& type);

    /// Takes the slot off the gate onto `subCornerTag`, with `initLocalQuaternion` as the dealt rotation.
    void Init(GateCorner& targCorner, SceneObject& subCornerTag, Gate& gate, const Quat& initLocalQuaternion);
    /// The piece's carrier has left its holder.
    bool IsAttached() const;
    void HideIfNotPlaced();
    /// The gate is back on the track: its piece can no longer be grabbed, so that a finger reaches the pieces of
    /// the next gate through it while it is still between the camera and the figure.
    void PreDeInit();
    /// Puts the slot back into the gate and removes the carriers.
    void DeInit();

    void OnDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;

    /// The share of the way from the holder to the gate on screen for a screen y: 0 at the holder's y, 1 at the
    /// gate's; 0 when both are level (there is no way to go then).
    static float BlendFactor(float y, float holderY, float gateY);

    GateCorner* TargetCorner() const { return m_targetCorner.Get(); }
    SceneObject* SubCornerTag() const { return m_subCornerTag.Get(); }
    SceneObject* CreatedCentroid() const { return m_createdCentroid.Get(); }
    SceneObject* CreatedCentroidParent() const { return m_createdCentroidParent.Get(); }
    BoxCollider* GateClickerCollider() const { return m_gateClickerCollider.Get(); }
    int OriginalLayer() const { return m_originalLayer; }
    SceneObject* TargetTransform() const { return m_targetTransform.Get(); }

private:
    void SnapToHolder();
    void SetWorldScale(SceneObject& object, const Vec3& scale);

    Ref<GateCorner> m_targetCorner;
    int m_originalLayer = 0;
    Ref<Gate> m_gate;
    Ref<BoxCollider> m_gateClickerCollider;
    Ref<SceneObject> m_originalParent;
    Quat m_originalLocalRotation{1, 0, 0, 0};
    Vec3 m_originalLocalPosition{0};
    Ref<SceneObject> m_subCornerTag;
    Ref<SceneObject> m_createdCentroid;
    Ref<SceneObject> m_createdCentroidParent;
    Vec3 m_startDrag{0};
    Vec3 m_startDragPos{0};
    Ref<SceneObject> m_targetTransform;
    Ref<PhysicsRaycaster> m_curRaycastModule;
    Ref<SceneObject> m_beginDragParent;
    Vec3 m_beginDragLocalPos{0};
    Vec3 m_beginDragLocalScale{0};
    Quat m_beginDragLocalRot{1, 0, 0, 0};
    Vec3 m_centroidParentOriginalLocalPos{0};
    Vec3 m_centroidParentOriginalLocalScale{1};
    Quat m_centroidParentOriginalLocalRot{1, 0, 0, 0};
};

}  // namespace Level
