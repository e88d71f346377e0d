#pragma once
// Switches a gate's wall colliders on for a check and puts each back as it was, however the check ends.

#include "engine/scene/Ref.h"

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
