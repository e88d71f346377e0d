/*
 * Plays the run by turning the figure to fit each coming gate. Gate events of the player's link
 * lead to `CheckThisGate`, which starts a routine that waits for physics, searches the
 * orientations and hands the one found to the touch rotator. The search turns the platform itself,
 * sweeps the figure's boxes at each try and puts the platform back, all without a wait in between.
 * In a development run `PlanMiss` can reverse the search, so that the figure hits the wall.
 */
#include "player/autoplay/AutoPlayer.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "figures/Figure.h"
#include "level/LevelServices.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "player/autoplay/WallColliders.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

namespace {

/// The sweep goes 2 units beyond the gate, so that the whole frame is met.
float SweepLengthTo(const Level::Gate& gate, const Level::LevelPlayer& player) {
    // A gate at x = 40 with the player at x = 10 gives 32.
    return gate.transform().Position().x - player.Position().x + 2;
}

/// The gate standing on a section: the first one in its hierarchy.
Level::Gate* GateOf(Level::Section* section, bool includeInactive = false) {
    if (!section) return nullptr;
    std::vector<Level::Gate*> gates;
    section->Owner().GetComponentsInChildren(gates, includeInactive);
    return gates.empty() ? nullptr : gates.front();
}

}  // namespace

// Each entry puts a different side of the figure ahead along the track, so the quarter turns about
// x give four new orientations for each and repeat none.
const std::array<Vec3, 6> AutoPlayer::s_targetRotationsForCheck = {Vec3(0, 0, 0),   Vec3(0, 0, 90),  Vec3(0, 90, 0),
                                                                   Vec3(0, 0, 180), Vec3(0, 0, 270), Vec3(0, 270, 0)};

void AutoPlayer::Describe(Type<AutoPlayer>& type) {
    type.Base<Component>()
        .Field("m_editorCheckMinMissesCount", &AutoPlayer::m_editorCheckMinMissesCount)
        .Field("m_editorCheckMaxMissesCount", &AutoPlayer::m_editorCheckMaxMissesCount)
        .Field("m_editorEveryChanceForMiss", &AutoPlayer::m_editorEveryChanceForMiss)
        .Field("m_editorAddNeededHealth", &AutoPlayer::m_editorAddNeededHealth)
        .Field("m_checkDistance", &AutoPlayer::m_checkDistance)
        .Field("m_targetRotation", &AutoPlayer::m_targetRotation)
        .Method("EditorFindNow", &AutoPlayer::EditorFindNow)
        .Method("EditorLogLayers", &AutoPlayer::EditorLogLayers)
        .Method("EditorTurnOnce", &AutoPlayer::EditorTurnOnce)
        .Method("EditorSweep", &AutoPlayer::EditorSweep);
}

void AutoPlayer::EditorFindNow() {
    SceneObject* platform = m_player ? m_player->InnertiaRotator().PlatformTransform() : nullptr;
    if (!platform) {
        Log::Warning("the auto-player has no figure to turn: try it during a run");
        return;
    }
    platform->SetRotation(FindTargetRotation(m_player->InnertiaRotator(), *m_player, 50, m_targetRotation, true));
}

void AutoPlayer::EditorLogLayers() {
    int layer = Owner().layer();
    Log::Info("Default={} {}; {}={} {}", Physics::NameToLayer("Default"),
              Physics::LayerToName(Physics::NameToLayer("Default")), Owner().Name(), layer,
              Physics::LayerToName(layer));
}

void AutoPlayer::EditorTurnOnce() {
    SceneObject* platform = m_player ? m_player->InnertiaRotator().PlatformTransform() : nullptr;
    if (!platform) {
        Log::Warning("the auto-player has no figure to turn: try it during a run");
        return;
    }
    platform->Rotate(m_targetRotation, true);
}

void AutoPlayer::EditorSweep() {
    if (!m_player) {
        Log::Warning("the auto-player has no figure to sweep: try it during a run");
        return;
    }
    CheckColliders(*m_player, m_checkDistance, true);
}

void AutoPlayer::OnCreate() {
    if (m_player) return;
    std::vector<Component*> components;
    Owner().GetComponents(components);
    for (Component* component : components)
        if (auto* player = dynamic_cast<Level::LevelPlayer*>(component)) m_player = player;
}

void AutoPlayer::SetPlayer(Level::LevelPlayer* player) {
    bool subscribed = m_subscribed;
    // Unsubscribes while `m_player` is still the old player, whose link holds the handlers. The
    // earlier state is read first because `Subscribe` resets it.
    Subscribe(false);
    m_player = player;
    if (subscribed || IsActiveAndEnabled()) Subscribe(true);
}

void AutoPlayer::OnEnable() {
    Subscribe(true);
}

void AutoPlayer::OnDisable() {
    Subscribe(false);
}

void AutoPlayer::Subscribe(bool subscribe) {
    PlayerLink* link = m_player ? m_player->Link() : nullptr;
    // Without a link the flag stays as it is, so a later call can still subscribe; a repeated call
    // with the same state adds no second handler.
    if (!link || subscribe == m_subscribed) return;
    m_subscribed = subscribe;
    if (subscribe) {
        link->EventGatePassed.Add(this, [this](Level::Gate* gate, bool isDamaged) { OnGatePassed(gate, isDamaged); });
        link->EventFirstSectionOfNotGatePassed.Add(
            this, [this](Level::Section* section) { OnFirstSectionOfNotGatePassed(section); });
    } else {
        link->EventGatePassed.RemoveAll(this);
        link->EventFirstSectionOfNotGatePassed.RemoveAll(this);
    }
}

void AutoPlayer::OnGatePassed(Level::Gate* gate, bool /*isDamaged*/) {
    if (!gate) return;
    // The next gate may still be waiting to be shown: look among inactive objects too.
    if (Level::Gate* next = GateOf(gate->NextSection(), true)) CheckThisGate(next);
}

void AutoPlayer::OnFirstSectionOfNotGatePassed(Level::Section* section) {
    if (Level::Gate* gate = GateOf(section, true)) CheckThisGate(gate);
}

void AutoPlayer::CheckThisGate(Level::Gate* nextGate) {
    if (!nextGate || !m_player) return;
    m_checkDistance = SweepLengthTo(*nextGate, *m_player);
    // `PlanMiss` counts and draws random numbers, so it stands last: it is not reached outside a
    // development run or with a maximum of 0.
    const bool wantPass = !(DevelopmentRun && m_editorCheckMaxMissesCount > 0 && PlanMiss());
    StartRoutine(CheckThisGateRoutine(nextGate, wantPass));
}

bool AutoPlayer::PlanMiss() {
    Figure* figure = m_player->Forma();
    const std::string name = figure ? figure->Name() : std::string();
    // A change of name marks a new figure and starts a new budget of misses; a following figure of
    // the same name goes on with the old one.
    if (name != m_lastFormName) {
        m_lastFormName = name;
        m_curFormMissed = 0;
        m_maxFormMissed = Random::Range(m_editorCheckMinMissesCount, m_editorCheckMaxMissesCount + 1);
        if (m_editorAddNeededHealth) {
            // The bonus is stored in the profile before the call on the link, because
            // `Player::SetStartHealth` reads it from there and clears it.
            if (Profile* profile = Profile::TryInstance())
                profile->ProfileData().SetStartHealth(Level::LevelServices::Current().CurrentGameMode(),
                                                      m_maxFormMissed);
            if (PlayerLink* link = m_player->Link()) link->SetStartHealth();
        }
        Log::Info("m_maxFormMissed={}", m_maxFormMissed);
    }
    // With a budget of 2 and a chance of 1, the figure's first two gates are planned as misses and
    // the later ones as passes.
    if (m_curFormMissed >= m_maxFormMissed || Random::Value() > m_editorEveryChanceForMiss) return false;
    ++m_curFormMissed;
    Log::Info("m_curFormMissed={}", m_curFormMissed);
    return true;
}

Routine AutoPlayer::CheckThisGateRoutine(Ref<Level::Gate> gate, bool wantPass) {
    co_await EndOfFrame{};
    co_await PhysicsStep{};
    if (!gate || !m_player) co_return;
    // `walls` lives until the routine ends, so it also spans the last wait below. The physics step
    // right after it comes before the sweeps that look for the walls.
    WallColliders walls(&gate->Owner());
    co_await PhysicsStep{};
    if (!m_player) co_return;
    InnertiaRotator& rotator = m_player->InnertiaRotator();
    Quat found;
    {
        GateAtRest resting(gate.Get());
        found = FindTargetRotation(rotator, *m_player, m_checkDistance, m_targetRotation, wantPass);
    }
    rotator.SetTargetAutoRotation(found);
    rotator.BlockInputToEndOfRotation();
    co_await PhysicsStep{};
}

Routine AutoPlayer::CheckGatesForTargetRotOnly(Level::Gate* nextGate, Level::LevelPlayer* player,
                                               std::function<void(bool)> callback) {
    Ref<Level::Gate> gate(nextGate);
    if (!gate || !player) co_return;
    // Measured at the call: if the player moves on during the waits, the sweep reaches farther
    // past the gate by that stretch.
    float distance = SweepLengthTo(*gate, *player);
    co_await EndOfFrame{};
    while (!player->InnertiaRotator().CalculatedTargetRotation()) co_await EndOfFrame{};
    if (!gate) co_return;
    WallColliders walls(&gate->Owner());
    co_await PhysicsStep{};
    InnertiaRotator& rotator = player->InnertiaRotator();
    SceneObject* platform = rotator.PlatformTransform();
    if (!platform) co_return;
    // The platform is turned for the sweep and turned back with no wait in between, so no frame
    // shows the tried orientation.
    Quat saved = platform->Rotation();
    platform->SetRotation(rotator.TargetAutoRotation());
    bool hit = false;
    {
        GateAtRest resting(gate.Get());
        hit = CheckColliders(*player, distance, false);
    }
    platform->SetRotation(saved);
    // The earlier exits skip the callback, so a caller gets no answer when, for example, the gate
    // has gone or there is no platform.
    if (callback) callback(!hit);
    co_await PhysicsStep{};
}

Quat AutoPlayer::FindTargetRotation(InnertiaRotator& rotator, Level::LevelPlayer& player, float checkDistance,
                                    const Vec3& targetRotation, bool searchSucces) {
    SceneObject* platform = rotator.PlatformTransform();
    if (!platform) return Math::Identity();
    Quat saved = platform->Rotation();
    // With `searchSucces` false the test turns round: an orientation counts as found when a wall
    // is hit.
    auto wanted = [&] { return !CheckColliders(player, checkDistance, false) == searchSucces; };
    // Caught in mid-turn (a release, the quarter turn of a new figure) the figure stands off the quarter turns: it
    // keeps the quarter turn nearest to it when that one gives the result, and is never left between two.
    Quat result = Math::Euler(rotator.CalcMagnetTargetRotation(Vec3(0), rotator.MinMagnetAngle()));
    platform->SetRotation(result);
    bool found = wanted();
    for (size_t b = 0; b < s_targetRotationsForCheck.size() && !found; ++b) {
        platform->SetRotation(Math::Euler(s_targetRotationsForCheck[b]));
        for (int turn = 0; turn < 4 && !found; ++turn) {
            // The first try of a base is the base itself; the next three each turn the last
            // snapped candidate on, so rounding does not build up over the turns.
            if (turn > 0) platform->Rotate(targetRotation, true);
            Quat candidate = Math::Euler(rotator.CalcMagnetTargetRotation(Vec3(0), rotator.MinMagnetAngle()));
            platform->SetRotation(candidate);
            if (wanted()) {
                result = candidate;
                found = true;
            }
        }
    }
    if (!found) {
        // A failed search just warns: `result` is still the quarter turn nearest to the start, and
        // the caller gets it like a found one.
        Vec3 start = Math::ToEuler(saved);
        Log::Warning("Not found( {}; startRot=({}, {}, {})", platform->Name(), start.x, start.y, start.z);
    }
    platform->SetRotation(saved);
    return result;
}

bool AutoPlayer::CheckColliders(Level::LevelPlayer& player, float checkDistance, bool withLog) {
    Figure* figure = player.Forma();
    bool result = false;
    // Without a figure nothing is swept and the result is false, which the search takes as a pass.
    if (figure) {
        int defaultLayer = Physics::NameToLayer("Default");
        std::vector<BoxCollider*> boxes;
        figure->Owner().GetComponentsInChildren(boxes);
        for (BoxCollider* box : boxes) {
            SceneObject& object = box->Owner();
            // The figure's trigger boxes on this layer are the probes. The mask below is built
            // from the same layer, so walls must be on "Default" as well to be met.
            if (!box->isTrigger || object.layer() != defaultLayer) continue;
            // A little smaller than the box, so that grazing a wall face is no hit.
            Vec3 half = box->size * 0.5f - Vec3(0.02f);
            // A box 1 unit wide is swept with a half width of 0.5 - 0.02 = 0.48, in the object's
            // present rotation, so the result follows the orientation being tried.
            std::vector<RaycastHit> hits = Physics::BoxCastAll(object.TransformPoint(box->center), half, Math::Right,
                                                               object.Rotation(), checkDistance, 1u << object.layer());
            for (const RaycastHit& hit : hits) {
                Collider* other = hit.collider;
                if (&other->Owner() != &object && !other->isTrigger && other->Owner().CompareTag(WallTag)) {
                    result = true;
                    break;
                }
            }
            if (result) break;
        }
    }
    if (withLog) Log::Info("res={}", result);
    return result;
}
