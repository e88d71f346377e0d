#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/MainManager.h"
#include "game/Probe.h"
#include "level/gates/Gate.h"
#include "level/gates/GateCornerMover.h"
#include "player/Player.h"

#include <fmt/format.h>

#include <vector>

namespace Game {

namespace {

/// A world point as the test driver's screen fractions from the top left: "0.42 0.81".
Data ScreenFractions(const Camera& camera, const Vec3& world) {
    Vec3 pixels = camera.WorldToScreenPoint(world);
    double width = Screen::Width() > 0 ? Screen::Width() : 1;
    double height = Screen::Height() > 0 ? Screen::Height() : 1;
    return Data::String(fmt::format("{:.4f} {:.4f}", pixels.x / width, 1 - pixels.y / height));
}

/// The gate that rides with the figure now, its pieces waiting to be dragged on; none when there is none.
Level::Gate* RidingGate() {
    std::vector<Level::Gate*> gates;
    for (SceneObject* root : World::Get().LiveRoots()) root->GetComponentsInChildren(gates, false);
    for (Level::Gate* gate : gates)
        if (gate->GatesAttachedToPlayer() && !gate->CreatedMoveCorners().empty()) return gate;
    return nullptr;
}

}  // namespace

void PlaceGateState(Data& state) {
    state["pieces"] = Data::List();
    state["places"] = Data::List();
    state["placed"] = Data::Null();
    state["nextrides"] = Data::Null();
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    Camera* camera = player ? player->MainCamera() : nullptr;
    Level::Gate* gate = camera ? RidingGate() : nullptr;
    if (!gate) return;
    // The gate the figure flies towards is the one riding with it, also the run's first, which the show took off
    // its section.
    state["nextrides"] = Data::Bool(player->NextGates() == gate);
    int placed = 0;
    for (const Ref<Level::GateCornerMover>& mover : gate->CreatedMoveCorners()) {
        SceneObject* carrier = mover ? mover->CreatedCentroid() : nullptr;
        state["pieces"].Push(carrier ? ScreenFractions(*camera, carrier->Position()) : Data::Null());
        if (mover && mover->IsAttached()) ++placed;
    }
    state["placed"] = Data::Int(placed);
    if (SceneObject* markers = gate->Mover())
        for (size_t i = 0; i < markers->ChildCount(); ++i)
            state["places"].Push(ScreenFractions(*camera, markers->Child(i)->Position()));
}

}  // namespace Game
