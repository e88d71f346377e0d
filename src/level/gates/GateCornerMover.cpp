/*
 * Turns a slot of a gate into a piece that can be dragged. Init hangs the slot under a carrier
 * object, parks the carrier on a holder and leaves a frame at the slot's box centre as the far end
 * of the way. The drag handlers then move the carrier, not the slot, and the carrier's parent
 * records where the piece is: the holder while it is loose, a target once it is placed. DeInit
 * puts the slot back under its old parent and removes the carrier and the frame.
 */
#include "level/gates/GateCornerMover.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "level/LevelServices.h"
#include "level/gates/Gate.h"
#include "level/gates/GateCorner.h"

#include <algorithm>

namespace Level {

namespace {
constexpr const char* kClickerLayer = "GateCornerClicker";
/// The layer the clickable slots and the target places are on; the camera's ray caster is masked to it.
constexpr int kClickerLayerIndex = 8;

// Registers the name at the fixed index when the lookup finds none, so Init gets a usable layer
// either way.
int ClickerLayer() {
    int layer = Physics::NameToLayer(kClickerLayer);
    if (layer >= 0) return layer;
    Physics::SetLayerName(kClickerLayerIndex, kClickerLayer);
    return kClickerLayerIndex;
}

// Divides per component and leaves a component undivided where the divisor is 0: (2, 3, 4) by (2,
// 0, 4) gives (1, 3, 1). This keeps infinities out of the scale of an object under a flattened
// parent.
Vec3 Divide(const Vec3& a, const Vec3& b) {
    auto safe = [](float x, float y) { return y != 0 ? x / y : x; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void GateCornerMover::Describe(Type<GateCornerMover>& type) {
    type.Base<Component>()
        .Field("TargetCorner", &GateCornerMover::m_targetCorner)
        .Field("OriginalLayer", &GateCornerMover::m_originalLayer)
        .Field("Gate", &GateCornerMover::m_gate)
        .Field("GateClickerCollider", &GateCornerMover::m_gateClickerCollider)
        .Field("OriginalParent", &GateCornerMover::m_originalParent)
        .Field("OriginalLocalRotation", &GateCornerMover::m_originalLocalRotation)
        .Field("OriginalLocalPosition", &GateCornerMover::m_originalLocalPosition)
        .Field("SubCornerTag", &GateCornerMover::m_subCornerTag)
        .Field("m_createdCentroid", &GateCornerMover::m_createdCentroid)
        .Field("m_createdCentroidParent", &GateCornerMover::m_createdCentroidParent);
}

void GateCornerMover::Init(GateCorner& targCorner, SceneObject& subCornerTag, Gate& gate,
                           const Quat& initLocalQuaternion) {
    SceneObject& slot = Owner();
    m_targetCorner = &targCorner;
    m_gate = &gate;
    m_gateClickerCollider =
        targCorner.Owner().Parent() ? targCorner.Owner().Parent()->GetComponent<BoxCollider>() : nullptr;
    // Read before the next line changes the slot's layer: the box may sit on the slot itself, and
    // DeInit would then write the clicker layer back as the original one.
    if (BoxCollider* clicker = m_gateClickerCollider.Get()) m_originalLayer = clicker->Owner().layer();
    slot.SetLayer(ClickerLayer());
    if (SceneObject* markers = gate.Mover()) markers->SetActive(true);
    if (BoxCollider* clicker = m_gateClickerCollider.Get()) clicker->SetEnabled(true);

    m_originalParent = slot.Parent();
    m_originalLocalRotation = slot.LocalRotation();
    // Cleared before the box centre is measured and the carrier is made. The frame and the carrier
    // start at identity under the same parent, so the slot joins the carrier with no turn relative
    // to it.
    slot.SetLocalRotation(Math::Identity());
    m_originalLocalPosition = slot.LocalPosition();
    m_subCornerTag = &subCornerTag;

    // The target frame stands at the slot's box centre, expressed where the frame is made: under the slot's parent.
    // (Taken in the gate's coordinates, it would be off by the parent's own offset in the gate when the slots
    // hang under a frame object of their own.)
    Vec3 framePosition = m_originalLocalPosition;
    if (BoxCollider* clicker = m_gateClickerCollider.Get()) {
        Vec3 centre = clicker->Owner().TransformPoint(clicker->center);
        framePosition = m_originalParent ? m_originalParent->InverseTransformPoint(centre) : centre;
    }
    SceneObject* frame = SceneObject::Create(slot.Name() + "CentroidParent", m_originalParent.Get());
    frame->SetLocalPose(framePosition, Math::Identity());
    frame->SetLocalScale(Vec3(1));
    SceneObject* carrier = SceneObject::Create(slot.Name() + "Centroid", frame);
    carrier->SetLocalPose(Vec3(0), Math::Identity());
    carrier->SetLocalScale(Vec3(1));
    m_createdCentroidParent = frame;
    m_createdCentroid = carrier;

    // Keeping the world pose here preserves the slot's offset from the box centre, so later turns
    // of the carrier pivot about that centre and not about the slot's origin.
    slot.SetParent(carrier, true);
    carrier->SetParent(&subCornerTag, true);
    // The move to the holder kept the world pose; overwriting the local one brings the carrier,
    // with the slot below it, exactly onto the holder.
    carrier->SetLocalPose(Vec3(0), Math::Identity());
    carrier->SetLocalScale(Vec3(1));

    // The frame is turned only after the carrier has left it, so the turn does not reach the piece
    // from here. The piece gets the dealt rotation through the holder, and the frame keeps its own
    // for the blend in OnDrag.
    frame->SetLocalRotation(initLocalQuaternion);
    subCornerTag.SetLocalRotation(initLocalQuaternion);

    m_centroidParentOriginalLocalPos = carrier->LocalPosition();
    m_centroidParentOriginalLocalScale = carrier->LocalScale();
    m_centroidParentOriginalLocalRot = carrier->LocalRotation();
}

bool GateCornerMover::IsAttached() const {
    SceneObject* carrier = m_createdCentroid.Get();
    return carrier && carrier->Parent() != m_subCornerTag.Get();
}

// Switches off a piece still on its holder and takes it out of the holder's hierarchy. DeInit
// still reaches the carrier through the stored reference.
void GateCornerMover::HideIfNotPlaced() {
    SceneObject* carrier = m_createdCentroid.Get();
    if (!carrier || IsAttached()) return;
    carrier->SetActive(false);
    carrier->SetParent(nullptr, true);
}

void GateCornerMover::PreDeInit() {
    if (BoxCollider* clicker = m_gateClickerCollider.Get()) clicker->SetEnabled(false);
}

void GateCornerMover::DeInit() {
    if (BoxCollider* clicker = m_gateClickerCollider.Get()) {
        clicker->Owner().SetLayer(m_originalLayer);
        clicker->SetEnabled(false);
    }
    SceneObject& slot = Owner();
    // The slot hangs under the carrier, so it has to move out before the carrier is destroyed
    // below.
    slot.SetParent(m_originalParent.Get(), true);
    slot.SetLocalPose(m_originalLocalPosition, m_originalLocalRotation);
    slot.SetLocalScale(Vec3(1));
    if (SceneObject* carrier = m_createdCentroid.Get()) SceneObject::DestroyNow(carrier);
    if (SceneObject* frame = m_createdCentroidParent.Get()) SceneObject::DestroyNow(frame);
    m_createdCentroid = nullptr;
    m_createdCentroidParent = nullptr;
    if (Gate* gate = m_gate.Get())
        if (SceneObject* markers = gate->Mover()) markers->SetActive(false);
}

float GateCornerMover::BlendFactor(float y, float holderY, float gateY) {
    if (gateY == holderY) return 0;
    // The bounds are sorted because clamp needs the lower one first, while the division keeps its
    // sign and so works in both directions. Holder 100, gate 500 and y 200 give 0.25; holder 500,
    // gate 100 and y 400 give 0.25 as well.
    float clamped = std::clamp(y, std::min(holderY, gateY), std::max(holderY, gateY));
    return (clamped - holderY) / (gateY - holderY);
}

void GateCornerMover::OnPointerDown(const PointerEventData& /*eventData*/) {
    if (LevelPlayer* player = LevelServices::Current().Player()) player->ResetInput();
}

void GateCornerMover::OnBeginDrag(const PointerEventData& eventData) {
    SceneObject* carrier = m_createdCentroid.Get();
    if (!carrier) return;
    m_curRaycastModule = eventData.module;
    m_startDrag = eventData.worldPosition;
    m_startDragPos = carrier->Position();
    // Parent and local pose are stored as one set, since the pose has meaning only under that
    // parent; OnEndDrag may write them back together.
    m_beginDragParent = carrier->Parent();
    m_beginDragLocalPos = carrier->LocalPosition();
    m_beginDragLocalScale = carrier->LocalScale();
    m_beginDragLocalRot = carrier->LocalRotation();
}

void GateCornerMover::SetWorldScale(SceneObject& object, const Vec3& scale) {
    SceneObject* parent = object.Parent();
    object.SetLocalScale(parent ? Divide(scale, parent->LossyScale()) : scale);
}

void GateCornerMover::OnDrag(const PointerEventData& eventData) {
    if (!m_curRaycastModule) m_curRaycastModule = eventData.module;
    PhysicsRaycaster* caster = m_curRaycastModule.Get();
    SceneObject* carrier = m_createdCentroid.Get();
    SceneObject* holder = m_subCornerTag.Get();
    SceneObject* frame = m_createdCentroidParent.Get();
    Gate* gate = m_gate.Get();
    Camera* camera = caster ? caster->EventCamera() : nullptr;
    if (!camera || !carrier || !holder || !frame || !gate) return;

    Vec3 holderScreen = camera->WorldToScreenPoint(holder->Position());
    float e = holderScreen.y;
    float f = holderScreen.z;
    float g = camera->WorldToScreenPoint(gate->transform().Position()).y;
    // With no hole box, m stays equal to f and u stays 0, so the depth below is the holder's for
    // any k.
    float m = f;
    float u = 0;
    if (BoxCollider* hole = gate->HoleBoxCollider()) {
        Bounds box = hole->WorldBounds();
        m = std::min(camera->WorldToScreenPoint(box.Min()).z, camera->WorldToScreenPoint(box.Max()).z);
        u = box.extents.x * 2;
    }
    // Taken from where the last event left the carrier, before this one moves it; depth, rotation
    // and scale all use this one factor.
    float k = BlendFactor(camera->WorldToScreenPoint(carrier->Position()).y, e, g);
    // With the holder at depth 10, the nearer hole corner at 20 and a box 1 wide, k = 0.5 gives
    // 14.5 and k = 1 gives 19, one box width in front of that corner.
    float depth = f + (m - u - f) * k;

    Vec3 world = camera->ScreenToWorldPoint(Vec3(eventData.position.x, eventData.position.y, depth));
    // The offset between the carrier and the point first touched is kept, so the piece does not
    // jump to centre itself under the finger.
    carrier->SetPosition(world + (m_startDragPos - m_startDrag));
    carrier->SetRotation(Math::Slerp(holder->Rotation(), frame->Rotation(), k));
    // The carrier may still hang under a target from the last event, so the blended world scale is
    // converted for whatever parent it has now.
    SetWorldScale(*carrier, Math::Lerp(holder->LossyScale(), frame->LossyScale(), k));

    m_targetTransform = nullptr;
    for (const RaycastHit& hit : caster->RaycastAll(eventData.position)) {
        if (!hit.collider) continue;
        SceneObject& object = hit.collider->Owner();
        // Objects with a mover of their own are passed over, so the ray sees through the pieces.
        // The first other hit decides: it becomes the target unless it hangs below another piece's
        // slot, and later hits are not looked at.
        if (object.GetComponent<GateCornerMover>()) continue;
        GateCornerMover* owner = object.GetComponentInParent<GateCornerMover>();
        if (!owner || owner == this) m_targetTransform = &object;
        break;
    }
    if (SceneObject* target = m_targetTransform.Get()) {
        // Over a target the blended pose is replaced at once, while the finger is still down. If
        // the finger moves off, the next event blends the pose again and the other branch returns
        // the carrier to the holder.
        carrier->SetParent(target, true);
        carrier->SetRotation(target->Rotation());
        carrier->SetPosition(target->Position());
        carrier->SetLocalScale(Vec3(1));
    } else {
        carrier->SetParent(holder, true);
    }
}

void GateCornerMover::SnapToHolder() {
    SceneObject* carrier = m_createdCentroid.Get();
    if (!carrier) return;
    carrier->SetParent(m_subCornerTag.Get(), true);
    carrier->SetLocalPose(m_centroidParentOriginalLocalPos, m_centroidParentOriginalLocalRot);
    carrier->SetLocalScale(m_centroidParentOriginalLocalScale);
}

void GateCornerMover::OnEndDrag(const PointerEventData& /*eventData*/) {
    SceneObject* carrier = m_createdCentroid.Get();
    if (!carrier) return;
    // OnDrag puts the carrier back under the holder whenever it is off a target, so this parent
    // means a drop in the open, and the piece goes home.
    if (carrier->Parent() == m_subCornerTag.Get()) {
        SnapToHolder();
    } else if (carrier->Parent() && carrier->Parent() != m_beginDragParent.Get()) {
        // Dropped on a new target place: it stays there.
    } else {
        // Reached when the carrier has no parent or is back under the target it was dragged from;
        // the pose from the start of the drag is restored.
        carrier->SetParent(m_beginDragParent.Get(), true);
        carrier->SetLocalPose(m_beginDragLocalPos, m_beginDragLocalRot);
        carrier->SetLocalScale(m_beginDragLocalScale);
    }
}

}  // namespace Level
