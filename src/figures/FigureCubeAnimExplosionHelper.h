#pragma once
// The component on each animation cube that blows it away under physics and then flies it to its new place.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class Rigidbody;
class SceneObject;

/// One cube's explosion and reassembly, ticked by the figure change.
class FigureCubeAnimExplosionHelper : public Component {
public:
    static void Describe(Type<FigureCubeAnimExplosionHelper>& type);

    /// Takes the cube out of the old figure (under its parent, world pose kept) and clears the phases. `offset` is
    /// the blast centre's offset from the cube's parent, `delay` a progress that both phases wait for.
    void Init(const Vec3& offset, float force, float radius, float modifier, float delay);
    void DeInit() {}
    /// The parent the cube flies into.
    void SetAssymblyParams(SceneObject& targetParent);
    /// One step of the cube; true exactly when its reassembly has just begun (it did not move in this tick).
    bool Tick(float explosionProgress, float assemblyProgress, std::optional<Vec3> fromPoint = {},
              std::optional<Vec3> toPoint = {}, std::optional<Vec3> fromRotation = {});
    void StartExlosion();
    void StartAssembly();
    bool Finished() const { return m_isFinished; }

private:
    Ref<Rigidbody> m_rigidbody;
    Vec3 m_localPosExplosion{0};
    float m_explosionForce = 0;
    float m_explosionRadius = 0;
    float m_explosionModifer = 0;
    float m_delayProgress = 0;
    Ref<SceneObject> m_targetParentTransform;
    bool m_assemblyStarted = false;
    bool m_explosionStarted = false;
    bool m_assemblyParamsSeted = false;
    bool m_isFinished = false;
};
