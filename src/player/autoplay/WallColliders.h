#pragma once
// Switches a gate's wall colliders on for a check and puts each back as it was, however the check ends.

#include "engine/scene/Ref.h"
#include "level/gates/Gate.h"

#include <vector>

class Collider;
class SceneObject;

/// While it lives, every collider tagged "Wall" in a gate's active hierarchy is on; it restores each one's own
/// state when it goes, also when the routine that holds it is stopped half-way.
class WallColliders {
public:
    explicit WallColliders(SceneObject* gate);
    WallColliders(const WallColliders&) = delete;
    WallColliders& operator=(const WallColliders&) = delete;
    ~WallColliders() { Restore(); }

    /// Puts the remembered states back now; later calls do nothing.
    void Restore();

private:
    struct Remembered {
        Ref<Collider> collider;
        bool enabled = false;
    };
    std::vector<Remembered> m_remembered;
};

/// While it lives, a gate's slots stand where the gate was built, as the figure will meet them, however far its
/// entry clip has carried the pieces; the clip's poses come back when it goes. Held only within one step, between
/// which no clip runs.
class GateAtRest {
public:
    explicit GateAtRest(Level::Gate* gate) : m_gate(gate) {
        if (gate) m_clipPoses = gate->StandSlotsAtRest();
    }
    GateAtRest(const GateAtRest&) = delete;
    GateAtRest& operator=(const GateAtRest&) = delete;
    ~GateAtRest() {
        if (Level::Gate* gate = m_gate.Get()) gate->RestoreSlots(m_clipPoses);
    }

private:
    Ref<Level::Gate> m_gate;
    std::vector<Level::Gate::SlotPose> m_clipPoses;
};
