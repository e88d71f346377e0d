#pragma once
// The parameters of a figure's cube animation, and the state of the one animation it runs at a time: the fly-in
// of pooled cubes onto a figure's points, and the explosion of one figure into the cubes of the next.

#include "engine/assets/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

class Figure;
class SceneObject;

/// A configuration asset; each running routine takes over its cube list, so one asset animates one figure.
class FigureCubeAnimParams : public ConfigAsset {
public:
    using Progress = std::function<float()>;
    using SpeedProgress = std::function<float(float speed)>;

    static void Describe(Type<FigureCubeAnimParams>& type);
    /// Refuses an authored movement curve that ends too low for the latest cube to arrive.
    void OnLoad() override;

    /// The fly-in onto `figure`'s points, one step per frame.
    StepSequence AnimateCubes(Figure& figure, Progress progress, bool keepRendererShown, bool showRendererAtEnd);
    /// The explosion of `from` and the reassembly into `to`; the caller advances it.
    StepSequence ExplodeCubes(Figure& from, Figure& to, SpeedProgress wait, SpeedProgress explosion,
                              SpeedProgress assembly, std::function<void()> onAfterExplode,
                              std::function<void()> onAfterAssembly);

    /// One cube per point of the figure, at the point.
    void CreateStartCubes(Figure& figure);
    /// The cubes of a figure change: one per point of `from`, and one more per point of `to` that no point of
    /// `from` covers; each cube's start and target point are appended in cube order.
    void CreateStartCubesToTarget(Figure& from, Figure& to, std::vector<Vec3>& startPoints,
                                  std::vector<Vec3>& targetPoints);
    void CreateStartCubesIfNeedToTarget(Figure& from, Figure& to, std::vector<Vec3>& startPoints,
                                        std::vector<Vec3>& targetPoints) {
        CreateStartCubesToTarget(from, to, startPoints, targetPoints);
    }
    /// Every cube of the running animation goes back to the pool, kinematic and at rest.
    void ForceReturnCubesToPool();
    void StopAnim() { m_needStop = true; }
    void StopAll();
    void RegisterForChangeScene();
    void DeRegisterForChangeScene();
    SceneObject* CubeTemplate() const { return m_cubeTemplate.Get(); }

    const std::vector<Ref<SceneObject>>& Cubes() const { return m_cubes; }
    const std::vector<float>& CubeDelays() const { return m_cubeDelays; }
    /// Routines started so far; a routine whose count is no longer the newest has lost its cubes to a later one.
    unsigned Runs() const { return m_runs; }

private:
    SceneObject* TakeCube(Figure& figure, const Vec3& localPosition);
    void MoveCubes(float progress);

    Curve m_cubesKoefficient;
    Curve m_cubesScaleKoefficient;
    float m_maxStartRadiusAnim = 8;
    float m_maxStartRotationAnim = 450;
    float m_cubeAnimMaxDelayForKoefficient = 0.15f;
    float m_maxRandomVectorSphere = 0.2f;
    Ref<SceneObject> m_cubeTemplate;
    float m_waitSpeedBeforeExplosion = 5;
    float m_speedWhileExplosion = 5;
    float m_speedAssemblyAfterExplosion = 5;
    float m_explosionForce = 0.35f;
    float m_explosionForceRandom = 0.15f;
    Vec3 m_deltaPosExplosion{0};
    float m_deltaPosExplosionRandomRadius = 0.1f;
    float m_explosionRadius = 1.5f;
    float m_explosionModifer = 0.1f;
    float m_explosionModiferRandom = 0.08f;
    float m_explosionCubeDelayProgressRandom = 0.08f;

    // The running animation.
    bool m_needStop = false;
    std::vector<Ref<SceneObject>> m_cubes;
    std::vector<float> m_cubeDelays;
    std::vector<Vec3> m_modifedPoints;
    std::vector<Vec3> m_fromPoints;
    std::vector<Vec3> m_fromRot;
    Color m_baseColor{1, 1, 1, 1};
    Vec3 m_endScale{0.2f};
    float m_lastProgress = 0;
    unsigned m_runs = 0;
};
