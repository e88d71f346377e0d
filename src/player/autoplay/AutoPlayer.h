#pragma once
// The auto-player: finds the orientation in which the figure passes the next gate, by sweeping its boxes.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <string>

class InnertiaRotator;
namespace Level {
class Gate;
class LevelPlayer;
class Section;
}  // namespace Level

/// Sweeps the figure's trigger boxes along the track towards a gate and looks for hits on its walls. It sets the
/// passing orientation as the touch rotator's target and blocks touches until the figure is there; while enabled
/// it plays the run by itself, one gate after the other.
class AutoPlayer : public Component {
public:
    static void Describe(Type<AutoPlayer>& type);

    static constexpr const char* WallTag = "Wall";
    /// The base orientations of the search, as Euler angles; four quarter turns about x each give all 24.
    static const std::array<Vec3, 6> s_targetRotationsForCheck;

    /// Finds a passing orientation for `nextGate` and lets the rotator turn the figure there.
    void CheckThisGate(Level::Gate* nextGate);
    /// Reports through `callback(isPass)` whether the orientation the rotator is heading for passes `nextGate`,
    /// once a release has worked it out.
    Routine CheckGatesForTargetRotOnly(Level::Gate* nextGate, Level::LevelPlayer* player,
                                       std::function<void(bool)> callback);
    /// The first orientation whose sweep gives `searchSucces` (true: no wall hit): the current one when it does,
    /// else the first candidate in the fixed order; the current one when none does. The platform is left as it was.
    static Quat FindTargetRotation(InnertiaRotator& rotator, Level::LevelPlayer& player, float checkDistance,
                                   const Vec3& targetRotation, bool searchSucces);
    /// True when a trigger box of the figure on the layer "Default", swept along +x for `checkDistance`, meets a
    /// collider of another object tagged "Wall".
    static bool CheckColliders(Level::LevelPlayer& player, float checkDistance, bool withLog);

    // Authoring actions for trying the search by hand during a run; nothing in the game calls them.
    /// Searches with a sweep of 50 and sets the found orientation on the figure at once.
    void EditorFindNow();
    /// Logs the number and name of the layer "Default" and of its own object's layer.
    void EditorLogLayers();
    /// Turns the figure once by the candidates' turn.
    void EditorTurnOnce();
    /// Sweeps over the last check's distance and logs whether a wall was met.
    void EditorSweep();

    /// True in a development run (`--debug`, the test driver): only then are the planned misses below played.
    static inline bool DevelopmentRun = false;

    /// The run controller it plays for; by default the one on its own object.
    void SetPlayer(Level::LevelPlayer* player);
    /// The distance swept by the last check.
    float CheckDistance() const { return m_checkDistance; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CheckThisGateRoutine(Ref<Level::Gate> gate, bool wantPass);
    /// Development mode: whether this gate is one of the current figure's planned misses.
    bool PlanMiss();
    void OnGatePassed(Level::Gate* gate, bool isDamaged);
    void OnFirstSectionOfNotGatePassed(Level::Section* section);
    void Subscribe(bool subscribe);

    Level::LevelPlayer* m_player = nullptr;
    // Development mode, for trying the run's damage and continue: a number of misses per figure, drawn anew for
    // each figure; a maximum of 0 switches it off.
    int m_editorCheckMinMissesCount = 0;
    int m_editorCheckMaxMissesCount = 0;
    /// Chance, 0 to 1, that a gate is one of the planned misses while some are left.
    float m_editorEveryChanceForMiss = 1;
    /// Gives the figure a start health of its planned misses, so that it lives through them.
    bool m_editorAddNeededHealth = true;
    float m_checkDistance = 10;
    /// The turn between candidates of one base orientation, world Euler angles: a quarter turn about the track.
    Vec3 m_targetRotation{90, 0, 0};
    std::string m_lastFormName;
    int m_maxFormMissed = 0;
    int m_curFormMissed = 0;
    bool m_subscribed = false;
};
