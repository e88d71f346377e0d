// The place-gate pieces: taken off their slots onto the figure's holders, dragged onto the gate and put back.

#include "LevelFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "level/gates/Gate.h"
#include "level/gates/GateCorner.h"
#include "level/gates/GateCornerMover.h"

namespace LevelTests {

namespace {

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

using PlaceGateTest = LevelFixture;

TEST_F(PlaceGateTest, BlendFactorRunsFromHolderToGateAndStaysAtTheHolderWhenBothAreLevel) {
    struct Case {
        float y, holder, gate, k;
    } cases[] = {
        {100, 100, 300, 0}, {200, 100, 300, 0.5f}, {300, 100, 300, 1}, {500, 100, 300, 1},
        {0, 100, 300, 0},   {150, 200, 100, 0.5f}, {120, 200, 200, 0}, {200, 200, 200, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Level::GateCornerMover::BlendFactor(c.y, c.holder, c.gate), c.k)
            << "y " << c.y << " holder " << c.holder << " gate " << c.gate;
}

TEST_F(PlaceGateTest, PieceRidesOnItsHolderCountsOnceMovedOffAndReturnsToItsSlot) {
    SceneObject* gateObject = SceneObject::Create("Gate");
    gateObject->SetPosition(Vec3(10, 0, 0));
    auto* gate = gateObject->AddComponent<Level::Gate>();
    SceneObject* slot = SceneObject::Create("S1", gateObject);
    const Quat slotRotation = Math::Euler(90, 0, 0);
    slot->SetLocalPose(Vec3(0, 1, 0), slotRotation);
    auto* clicker = slot->AddComponent<BoxCollider>();
    clicker->center = Vec3(0, 0.5f, 0);
    clicker->SetEnabled(false);
    SceneObject* pieceObject = SceneObject::Create("Piece", slot);
    auto* piece = pieceObject->AddComponent<Level::GateCorner>();
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetPosition(Vec3(0, -2, 1));
    SceneObject* target = SceneObject::Create("Target", gateObject);

    auto* mover = slot->AddComponent<Level::GateCornerMover>();
    const Quat dealt = Math::Euler(0, 0, 90);
    mover->Init(*piece, *holder, *gate, dealt);

    SceneObject* carrier = mover->CreatedCentroid();
    SceneObject* frame = mover->CreatedCentroidParent();
    ASSERT_TRUE(carrier && frame);
    EXPECT_EQ(carrier->Name(), "S1Centroid");
    EXPECT_EQ(frame->Name(), "S1CentroidParent");
    EXPECT_EQ(carrier->Parent(), holder);
    EXPECT_EQ(slot->Parent(), carrier);
    EXPECT_EQ(frame->Parent(), gateObject);
    // The slot's box centre, taken with the slot unturned, lies 1.5 above the gate's origin.
    ExpectNear(frame->LocalPosition(), Vec3(0, 1.5f, 0));
    ExpectNear(carrier->Position(), holder->Position());
    EXPECT_LT(Math::Angle(holder->LocalRotation(), dealt), 0.01f);
    EXPECT_LT(Math::Angle(frame->LocalRotation(), dealt), 0.01f);
    EXPECT_EQ(slot->layer(), Physics::NameToLayer("GateCornerClicker"));
    EXPECT_TRUE(clicker->Enabled());
    EXPECT_FALSE(mover->IsAttached());

    // Left on the holder at the pass, the piece disappears; moved onto a place it stays.
    carrier->SetParent(target, true);
    EXPECT_TRUE(mover->IsAttached());
    mover->HideIfNotPlaced();
    EXPECT_TRUE(carrier->ActiveSelf());

    // Released, the piece can no longer be grabbed.
    mover->PreDeInit();
    EXPECT_FALSE(clicker->Enabled());
    mover->DeInit();
    EXPECT_EQ(slot->Parent(), gateObject);
    ExpectNear(slot->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_LT(Math::Angle(slot->LocalRotation(), slotRotation), 0.01f);
    EXPECT_EQ(slot->layer(), 0);
    EXPECT_FALSE(clicker->Enabled());
    EXPECT_FALSE(mover->CreatedCentroid());
    EXPECT_FALSE(mover->CreatedCentroidParent());
}

TEST_F(PlaceGateTest, PieceDroppedOnThePlaceAtItsSlotsBoxCentreIsBackWhereItWasUnderAFrameOfItsOwn) {
    // The shipped gate's layout: the slots hang under a frame object raised inside the gate.
    SceneObject* gateObject = SceneObject::Create("Gate");
    gateObject->SetPosition(Vec3(10, 0, 0));
    auto* gate = gateObject->AddComponent<Level::Gate>();
    SceneObject* slots = SceneObject::Create("Frame", gateObject);
    slots->SetLocalPosition(Vec3(0, 2.6f, 0));
    SceneObject* slot = SceneObject::Create("S1", slots);
    slot->SetLocalRotation(Math::Euler(90, 0, 0));
    auto* clicker = slot->AddComponent<BoxCollider>();
    clicker->center = Vec3(0, 1.25f, 1.25f);
    SceneObject* pieceObject = SceneObject::Create("Piece", slot);
    pieceObject->SetLocalPosition(Vec3(0, 1, 2));
    auto* piece = pieceObject->AddComponent<Level::GateCorner>();
    const Vec3 pieceAtStart = pieceObject->Position();
    // The place for this piece: at the box centre of the slot as it stands, turned as the slot.
    SceneObject* place = SceneObject::Create("Place", gateObject);
    place->SetPosition(slot->TransformPoint(clicker->center));
    place->SetRotation(slot->Rotation());
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetPosition(Vec3(0, -2, 1));
    holder->SetLocalScale(Vec3(0.1f));

    auto* mover = slot->AddComponent<Level::GateCornerMover>();
    mover->Init(*piece, *holder, *gate, Math::Euler(180, 0, 0));
    ExpectNear(mover->CreatedCentroidParent()->Position(), Vec3(10, 3.85f, 1.25f));
    ExpectNear(mover->CreatedCentroid()->Position(), holder->Position());

    // Dropped as a drag drops it: onto the place's pose, at scale one.
    SceneObject* carrier = mover->CreatedCentroid();
    carrier->SetParent(place, true);
    carrier->SetRotation(place->Rotation());
    carrier->SetPosition(place->Position());
    carrier->SetLocalScale(Vec3(1));
    ExpectNear(pieceObject->Position(), pieceAtStart);
}

TEST_F(PlaceGateTest, PieceLeftOnItsHolderIsHiddenAtThePass) {
    SceneObject* gateObject = SceneObject::Create("Gate");
    auto* gate = gateObject->AddComponent<Level::Gate>();
    SceneObject* slot = SceneObject::Create("S0", gateObject);
    slot->AddComponent<BoxCollider>();
    auto* piece = SceneObject::Create("Piece", slot)->AddComponent<Level::GateCorner>();
    SceneObject* holder = SceneObject::Create("Holder");
    auto* mover = slot->AddComponent<Level::GateCornerMover>();
    mover->Init(*piece, *holder, *gate, Math::Identity());
    mover->HideIfNotPlaced();
    SceneObject* carrier = mover->CreatedCentroid();
    EXPECT_FALSE(carrier->ActiveSelf());
    EXPECT_EQ(carrier->Parent(), nullptr);
    EXPECT_TRUE(gate->AllCornersAttached()) << "a gate without movers of its own counts as solved";
}

}  // namespace LevelTests
