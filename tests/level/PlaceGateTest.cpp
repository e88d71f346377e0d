// The place-gate pieces: taken off their slots onto the figure's holders, dragged onto the gate and put back.

#include "LevelFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"
#include "level/gates/GateCornerMover.h"

namespace LevelTests {

namespace {

// Checks place-gate pieces at two levels. The whole-gate tests build a gate with BuildPlaceGate,
// show it to a HolderPlayer and look at the movers the gate creates; the single-piece tests put
// one GateCornerMover by hand on a slot of a bare gate. In both, a slot and its piece leave the
// gate for a holder under a created carrier, and DeInit ends the arrangement. The figure and the
// game mode reach the gate through the shared level services, so HolderPlayer must outlive the
// gate's use of it.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

/// The figure as a place-gate gate sees it: a tag the shown gate rides on and four holders for its pieces.
class HolderPlayer final : public Level::LevelPlayer {
public:
    // Starts at x -1000, far from the gate, so that a shown gate stays with the figure until a
    // test moves the tag. The holders stand in a row at z -1.5, -0.5, 0.5 and 1.5.
    HolderPlayer() {
        tag = SceneObject::Create("GateTag");
        tag->SetPosition(Vec3(-1000, 0, 0));
        for (int i = 0; i < 4; ++i) {
            SceneObject* holder = SceneObject::Create("Holder" + std::to_string(i));
            holder->SetPosition(Vec3(-1000, -2, i - 1.5f));
            holders.emplace_back(holder);
        }
    }
    // The services outlive this object, which stands on a test's stack. Clearing the link here
    // keeps them from pointing at a dead player, even when an ASSERT leaves the test early, and
    // resetting the mode keeps later gates out of the place-gate mode.
    ~HolderPlayer() override {
        Level::Standalone().PlayerLink = nullptr;
        Level::Standalone().Mode = Level::LevelServices::GameMode::Random;
    }
    // The position is the tag's, so moving the tag is how a test moves the figure.
    Vec3 Position() const override { return tag->Position(); }
    float CurMoveSpeedXKoefficient() const override { return 1; }
    float TargetMoveSpeedX() const override { return 12; }
    int GatePassCountForCheckGate() const override { return 1000; }
    int LastSwitchFormColumnLocationIndex() const override { return 0; }
    bool IsStopTimeInProcess() const override { return false; }
    Figure* Forma() const override { return nullptr; }
    TriggerDetecter* CreateDetecter() const override { return nullptr; }
    TriggerDetecter* DestroyDetecter() const override { return nullptr; }
    SceneObject* GateTagForAttach() const override { return tag; }
    const std::vector<Ref<SceneObject>>& SubCornerTags() const override { return holders; }

    SceneObject* tag = nullptr;
    std::vector<Ref<SceneObject>> holders;
};

/// A gate of the fixtures, built on a column section as the player builds one, in the place-gate mode.
Level::Gate* BuildPlaceGate(HolderPlayer& player) {
    // Both settings are shared state and stay in force after this function returns; HolderPlayer's
    // destructor undoes them.
    Level::Standalone().Mode = Level::LevelServices::GameMode::PlaceGate;
    Level::Standalone().PlayerLink = &player;
    auto* location = Resources::Load<Level::Location>("Prefabs/Level/Locations/World");
    // Templates are prepared on the loaded location before it is copied, and the section is then
    // laid by the copy.
    location->PrepareTemplates();
    Level::Section* section =
        SceneObject::Instantiate(location->Owner())->GetComponent<Level::Location>()->GenerateNextSection();
    // As on any column section but a level's first, whose gate has its walls on from the start.
    section->IsFirstColumnInLevel = false;
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    Level::Gate* gate = Level::Gate::Instantiate(*Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate"));
    gate->Owner().SetParent(&section->Owner(), false);
    gate->Owner().SetActive(true);
    gate->Init(*section, *configs);
    return gate;
}

// A gate without pieces gives false for either value of `on`, so neither expectation can pass just
// because there was nothing to look at.
bool AllWallsOn(Level::Gate& gate, bool on) {
    for (const Ref<Level::GateCorner>& piece : gate.GeneratedCorners())
        for (Collider* wall : piece->Colliders())
            if (wall->Enabled() != on) return false;
    return !gate.GeneratedCorners().empty();
}

}  // namespace

using PlaceGateTest = LevelFixture;

TEST_F(PlaceGateTest, ShownGateRidesWithTheFigureAndItsWallsComeOnThoughNoEntryClipRuns) {
    HolderPlayer holders;
    Level::Gate* gate = BuildPlaceGate(holders);
    // Taken before the show, because showing hangs the gate on the tag and its position then
    // follows the figure.
    const Vec3 built = gate->Owner().Position();
    ASSERT_TRUE(AllWallsOn(*gate, false)) << "pieces start without walls, as for any gate before its show";

    gate->OnNeedShowToPlayer();
    EXPECT_EQ(gate->Owner().Parent(), holders.tag);
    ASSERT_EQ(gate->CreatedMoveCorners().size(), 4u);
    Frame();
    EXPECT_TRUE(AllWallsOn(*gate, true)) << "the walls decide a wrong frame, so they must be on for the pass";
    EXPECT_TRUE(gate->GatesAttachedToPlayer());
    EXPECT_FALSE(gate->AllCornersAttached()) << "every piece is still on its holder";

    // The figure reaches the spot where the gate stood: the gate is back there, its walls still on.
    holders.tag->SetPosition(Vec3(built.x + 0.5f, 0, 0));
    Frame();
    EXPECT_FALSE(gate->GatesAttachedToPlayer());
    // The tag stands 0.5 beyond the built x, far more than the 1e-4 tolerance, so a gate let go at
    // the tag's own position would fail here.
    ExpectNear(gate->Owner().Position(), built);
    EXPECT_TRUE(AllWallsOn(*gate, true));
    gate->DeInit();
    EXPECT_TRUE(gate->CreatedMoveCorners().empty());
}

TEST_F(PlaceGateTest, EachMoverTakesItsOwnPieceAndHolderWhenAPieceHasNoSlot) {
    HolderPlayer holders;
    Level::Gate* gate = BuildPlaceGate(holders);
    std::vector<Level::GateCorner*> pieces;
    for (const Ref<Level::GateCorner>& piece : gate->GeneratedCorners()) pieces.push_back(piece.Get());
    ASSERT_EQ(pieces.size(), 4u);
    // With no parent, piece 1 has no slot to carry it, and the show must pass over it.
    pieces[1]->Owner().SetParent(nullptr, true);

    gate->OnNeedShowToPlayer();
    const auto& movers = gate->CreatedMoveCorners();
    // Has to be an ASSERT: the loop below indexes `expected`, which has three entries.
    ASSERT_EQ(movers.size(), 3u);
    // Movers and pieces stop sharing an index after the gap: mover 1 must take piece 2 and holder
    // 2. Pairing by the mover's own index would give it holder 1.
    const size_t expected[] = {0, 2, 3};
    for (size_t k = 0; k < movers.size(); ++k) {
        EXPECT_EQ(movers[k]->TargetCorner(), pieces[expected[k]]) << "mover " << k;
        EXPECT_EQ(movers[k]->SubCornerTag(), holders.holders[expected[k]].Get()) << "mover " << k;
        EXPECT_EQ(movers[k]->CreatedCentroid()->Parent(), holders.holders[expected[k]].Get()) << "mover " << k;
    }
    gate->DeInit();
}

// The factor is (y - holder) / (gate - holder) held to 0..1. For y 200 between 100 and 300 it is
// 100 / 200 = 0.5, and for y 500 it would be 2 and stops at 1. A gate below its holder works too:
// (150 - 200) / (100 - 200) = 0.5. Equal heights would divide by zero, so they give 0.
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
    // The quarter turn matters for the frame's expected place: unturned, the box centre is at 1 +
    // 0.5 = 1.5 in y, while with the turn applied the 0.5 would go into z and leave y at 1.
    slot->SetLocalPose(Vec3(0, 1, 0), slotRotation);
    auto* clicker = slot->AddComponent<BoxCollider>();
    clicker->center = Vec3(0, 0.5f, 0);
    // Off at the start, so that finding it on after Init shows that Init enabled it.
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
    // After Init the chain is holder, carrier, slot, piece, while the second created object stays
    // under the gate. Moving the carrier therefore moves the piece without touching the gate.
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
    // The mover gives up both created objects in DeInit, so `carrier` and `frame` must not be used
    // from here on.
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
    // Recorded before Init, which takes the slot and the piece with it to the holder. The place
    // below is measured from the slot before Init for the same reason.
    const Vec3 pieceAtStart = pieceObject->Position();
    // The place for this piece: at the box centre of the slot as it stands, turned as the slot.
    SceneObject* place = SceneObject::Create("Place", gateObject);
    place->SetPosition(slot->TransformPoint(clicker->center));
    place->SetRotation(slot->Rotation());
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetPosition(Vec3(0, -2, 1));
    // A holder of a tenth of the size makes scale part of the check: a piece still shrunk after
    // the drop would miss its old position.
    holder->SetLocalScale(Vec3(0.1f));

    auto* mover = slot->AddComponent<Level::GateCornerMover>();
    mover->Init(*piece, *holder, *gate, Math::Euler(180, 0, 0));
    // The frame ignores the slot's turn: y is 2.6 + 1.25 = 3.85 and z is 1.25, on the gate's x of
    // 10.
    ExpectNear(mover->CreatedCentroidParent()->Position(), Vec3(10, 3.85f, 1.25f));
    ExpectNear(mover->CreatedCentroid()->Position(), holder->Position());

    // Dropped as a drag drops it: onto the place's pose, at scale one.
    SceneObject* carrier = mover->CreatedCentroid();
    // The parent changes first: keeping the world pose rewrites the local values, so a scale of
    // one set earlier would be lost.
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
    // The mover still hands out its carrier after hiding it; the carrier is switched off and taken
    // from the holder, not given up.
    SceneObject* carrier = mover->CreatedCentroid();
    EXPECT_FALSE(carrier->ActiveSelf());
    EXPECT_EQ(carrier->Parent(), nullptr);
    EXPECT_TRUE(gate->AllCornersAttached()) << "a gate without movers of its own counts as solved";
}

}  // namespace LevelTests
