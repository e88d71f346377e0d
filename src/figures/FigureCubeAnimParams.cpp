/*
 * Plays two cube effects as stepped routines over one shared list of pooled cubes: a fly-in that
 * gathers scattered cubes onto a figure's points, and a change that blasts one figure apart and
 * rebuilds it as another. Both get cubes through TakeCube and hand them back through
 * ForceReturnCubesToPool when they finish or stop. The fly-in places its cubes itself in
 * MoveCubes, while the change leaves the motion to the helper on each cube. Starting either
 * routine first returns the cubes still held, so two runs do not share the list.
 */
#include "figures/FigureCubeAnimParams.h"

#include "core/helpers/SceneObjectExtension.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/AnimCubeHost.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimExplosionHelper.h"
#include "figures/FigureRendering.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Draws points in a cube until one falls inside the unit ball, which keeps the directions even;
// normalising every point of the cube would favour its corners. Points very near the centre are
// redrawn as well, so the division never meets a length close to zero.
Vec3 RandomUnitVector() {
    for (;;) {
        Vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float length = glm::length(v);
        if (length > 1e-3f && length <= 1) return v / length;
    }
}

/// The index of the point nearest to `point`, the earlier one on equal distances, and its squared distance.
std::pair<size_t, float> Nearest(const std::vector<Vec3>& points, const Vec3& point) {
    // An empty list yields index 0 and the largest float, so a caller has to rule out emptiness
    // before using the index.
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        Vec3 d = points[i] - point;
        float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return {best, bestDistance};
}

void SetRendererVisible(Figure& figure, bool visible) {
    if (IFigureRenderer* renderer = figure.Renderer()) renderer->SetVisible(visible);
}

/// Cubes wait at rest: a cube that went back still flying would fall through the next animation's first frame.
void PutAtRest(SceneObject& cube) {
    if (auto* body = cube.GetComponent<Rigidbody>()) {
        body->SetIsKinematic(true);
        body->useGravity = false;
    }
    if (auto* box = cube.GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace

void FigureCubeAnimParams::Describe(Type<FigureCubeAnimParams>& type) {
    type.Base<ConfigAsset>()
        .Field("m_cubesKoefficient", &FigureCubeAnimParams::m_cubesKoefficient)
        .Field("m_cubesScaleKoefficient", &FigureCubeAnimParams::m_cubesScaleKoefficient)
        .Field("m_maxStartRadiusAnim", &FigureCubeAnimParams::m_maxStartRadiusAnim)
        .Field("m_maxStartRotationAnim", &FigureCubeAnimParams::m_maxStartRotationAnim)
        .Field("m_cubeAnimMaxDelayForKoefficient", &FigureCubeAnimParams::m_cubeAnimMaxDelayForKoefficient)
        .Field("m_maxRandomVectorSphere", &FigureCubeAnimParams::m_maxRandomVectorSphere)
        .Field("m_cubeTemplate", &FigureCubeAnimParams::m_cubeTemplate)
        .Field("m_waitSpeedBeforeExplosion", &FigureCubeAnimParams::m_waitSpeedBeforeExplosion)
        .Field("m_speedWhileExplosion", &FigureCubeAnimParams::m_speedWhileExplosion)
        .Field("m_speedAssemblyAfterExplosion", &FigureCubeAnimParams::m_speedAssemblyAfterExplosion)
        .Field("m_explosionForce", &FigureCubeAnimParams::m_explosionForce)
        .Field("m_explosionForceRandom", &FigureCubeAnimParams::m_explosionForceRandom)
        .Field("m_deltaPosExplosion", &FigureCubeAnimParams::m_deltaPosExplosion)
        .Field("m_deltaPosExplosionRandomRadius", &FigureCubeAnimParams::m_deltaPosExplosionRandomRadius)
        .Field("m_explosionRadius", &FigureCubeAnimParams::m_explosionRadius)
        .Field("m_explosionModifer", &FigureCubeAnimParams::m_explosionModifer)
        .Field("m_explosionModiferRandom", &FigureCubeAnimParams::m_explosionModiferRandom)
        .Field("m_explosionCubeDelayProgressRandom", &FigureCubeAnimParams::m_explosionCubeDelayProgressRandom);
}

void FigureCubeAnimParams::OnLoad() {
    // A cube of a figure change arrives once the curve, less its delay, reaches 1; a curve that ends lower would
    // leave the change running, and the player's input off, for good. A curve left out is the code's empty one.
    if (m_cubesKoefficient.Empty()) return;
    float end = m_cubesKoefficient.Keys().back().value;
    // With a delay range of 0.08 the last key must be at 1.08 or higher; a curve that ends at 1 is
    // refused.
    float needed = 1 + m_explosionCubeDelayProgressRandom;
    if (end < needed)
        throw std::runtime_error(fmt::format(
            "m_cubesKoefficient ends at {} but must reach {} (1 + m_explosionCubeDelayProgressRandom)", end, needed));
}

// Reuses a pooled cube if a live one is left, else clones the template, and appends the cube and
// its random delay together so both lists share an index. Returns null and appends nothing when
// the pool is drained and there is no template; later points of the same figure then fail too, so
// the cubes still match the first points in order.
SceneObject* FigureCubeAnimParams::TakeCube(Figure& figure, const Vec3& localPosition) {
    SceneObject* cube = nullptr;
    if (IAnimCubeHost* host = IAnimCubeHost::Current())
        while (!cube && !host->AnimCubes().ObjectPool.empty()) cube = host->AnimCubes().GetFromPool().Get();
    if (!cube) {
        if (!m_cubeTemplate) return nullptr;
        cube = SceneObject::InstantiateInactive(*m_cubeTemplate, &figure.Owner());
        // A clone is put at rest while still inactive, so physics cannot move it before it is
        // placed.
        PutAtRest(*cube);
    }
    cube->SetParent(&figure.Owner(), false);
    cube->SetLocalPosition(localPosition);
    // A pooled cube keeps the scale and rotation its last run left, so both are reset here.
    cube->SetLocalScale(Vec3(0.2f));
    cube->SetRotation(Quat(1, 0, 0, 0));
    SceneObjectExtension::TrySetActive(*cube, true);
    m_cubes.emplace_back(cube);
    m_cubeDelays.push_back(Random::Range(0.0f, m_cubeAnimMaxDelayForKoefficient));
    return cube;
}

void FigureCubeAnimParams::CreateStartCubes(Figure& figure) {
    ForceReturnCubesToPool();
    // Returning the cubes empties m_cubes but not the delays, which must be cleared too or the two
    // lists would fall out of step.
    m_cubeDelays.clear();
    m_cubes.clear();
    m_cubes.reserve(figure.Points().size());
    m_cubeDelays.reserve(figure.Points().size());
    for (const Vec3& point : figure.Points()) TakeCube(figure, point);
}

// Pairs points by nearest neighbour in both directions, so several cubes may share a start or a
// target. From (0,0,0) and (2,0,0) to (0,0,0) and (3,0,0), the first pass keeps one cube in place
// and sends the other from 2 to 3; the second pass finds 3 uncovered and adds another cube from 2
// to 3, making three in all. If either figure has no points, no cubes are made and both lists stay
// empty.
void FigureCubeAnimParams::CreateStartCubesToTarget(Figure& from, Figure& to, std::vector<Vec3>& startPoints,
                                                    std::vector<Vec3>& targetPoints) {
    startPoints.clear();
    targetPoints.clear();
    ForceReturnCubesToPool();
    m_cubeDelays.clear();
    m_cubes.clear();
    m_cubes.reserve(from.Points().size() + to.Points().size());
    m_cubeDelays.reserve(from.Points().size() + to.Points().size());
    if (from.Points().empty() || to.Points().empty()) return;
    for (const Vec3& f : from.Points()) {
        TakeCube(from, f);
        startPoints.push_back(f);
        auto [index, distance] = Nearest(to.Points(), f);
        // The distance is squared, so the 0.001 limit treats points within about 0.03 units as the
        // same place, and such a cube keeps its own point.
        targetPoints.push_back(distance < 0.001f ? f : to.Points()[index]);
    }
    for (const Vec3& g : to.Points()) {
        auto [index, distance] = Nearest(from.Points(), g);
        if (distance < 0.001f) continue;
        startPoints.push_back(from.Points()[index]);
        targetPoints.push_back(g);
        TakeCube(from, from.Points()[index]);
    }
}

void FigureCubeAnimParams::ForceReturnCubesToPool() {
    IAnimCubeHost* host = IAnimCubeHost::Current();
    for (const Ref<SceneObject>& ref : m_cubes) {
        SceneObject* cube = ref.Get();
        if (!cube) continue;
        cube->SetActive(false);
        PutAtRest(*cube);
        // The cube leaves the figure's hierarchy, so destroying the figure does not take the
        // pooled cube with it.
        cube->SetParent(host ? host->PersistentRoot() : nullptr, true);
        // An empty block drops the colour set by MoveCubes, which would otherwise show in the
        // cube's next use.
        if (auto* renderer = cube->GetComponent<Renderer>()) renderer->SetPropertyBlock(MaterialPropertyBlock());
        SceneObjectExtension::TrySetActive(*cube, false);
        if (host) host->AnimCubes().PutToPool(ref);
    }
    m_cubes.clear();
}

// Takes the cubes back at once, whereas StopAnim only raises a flag that a routine reads on its
// next step. The flag is cleared here, so a routine stepped afterwards does not stop but runs on
// over an empty list.
void FigureCubeAnimParams::StopAll() {
    m_needStop = false;
    ForceReturnCubesToPool();
    DeRegisterForChangeScene();
}

void FigureCubeAnimParams::RegisterForChangeScene() {
    if (IAnimCubeHost* host = IAnimCubeHost::Current()) host->AddOnChangeScene(*this);
}

void FigureCubeAnimParams::DeRegisterForChangeScene() {
    if (IAnimCubeHost* host = IAnimCubeHost::Current()) host->RemoveOnChangeScene(*this);
}

void FigureCubeAnimParams::MoveCubes(float progress) {
    // The raw progress is kept, not the curve's value, because AnimateCubes decides from it when
    // the fly-in is over.
    m_lastProgress = progress;
    for (size_t i = 0; i < m_cubes.size(); ++i) {
        SceneObject* cube = m_cubes[i].Get();
        if (!cube) continue;
        // The delay is added, so a larger one puts a cube further ahead: at progress 0.5 a cube
        // with 0.1 reads the curve at 0.6. Scale and colour then follow a second curve read at t,
        // not at the progress.
        float t = m_cubesKoefficient.Evaluate(progress + m_cubeDelays[i]);
        float s = m_cubesScaleKoefficient.Evaluate(t);
        cube->SetLocalPosition(Math::Lerp(m_fromPoints[i], m_modifedPoints[i], t));
        cube->SetLocalRotation(Math::Euler(Math::Lerp(m_fromRot[i], Vec3(0), t)));
        if (auto* renderer = cube->GetComponent<Renderer>()) {
            MaterialPropertyBlock block;
            // The current block is read first so that its other properties survive the colour
            // change.
            renderer->GetPropertyBlock(block);
            block.SetColor("_Color", Color::Lerp(Color(1, 1, 1, 1), m_baseColor, s));
            renderer->SetPropertyBlock(block);
        }
        cube->SetLocalScale(Math::Lerp(Vec3(0), m_endScale, s));
    }
}

StepSequence FigureCubeAnimParams::AnimateCubes(Figure& figure, Progress progress, bool keepRendererShown,
                                                bool showRendererAtEnd) {
    // The figure may be destroyed between steps, so code after the first yield goes through this
    // reference and tests it instead of using the parameter.
    Ref<Figure> target(&figure);
    ++m_runs;
    // A stop requested during an earlier run must not cancel this one.
    m_needStop = false;
    RegisterForChangeScene();
    CreateStartCubes(figure);
    figure.SetIsDeadProcess(true);
    m_modifedPoints = figure.Points();
    m_baseColor = Color(1, 1, 1, 1);
    if (m_cubeTemplate)
        if (auto* renderer = m_cubeTemplate->GetComponent<Renderer>())
            if (Material* material = renderer->SharedMaterial()) m_baseColor = material->GetColor("_Color");
    // Has to be read before the loop below, which shrinks the cubes to zero.
    m_endScale = m_cubes.empty() || !m_cubes.front() ? Vec3(0.2f) : m_cubes.front()->LocalScale();
    m_fromPoints.clear();
    m_fromRot.clear();
    for (const Ref<SceneObject>& ref : m_cubes) {
        SceneObject& cube = *ref;
        if (m_cubeTemplate) {
            cube.SetLocalPosition(m_cubeTemplate->LocalPosition());
            cube.SetLocalRotation(m_cubeTemplate->LocalRotation());
            cube.SetLocalScale(m_cubeTemplate->LocalScale());
        }
        Vec3 direction = cube.LocalPosition() + RandomUnitVector() * m_maxRandomVectorSphere;
        // The sum can be zero, for instance with the template at the origin and no random spread,
        // and normalising it would give NaN. Otherwise the cube starts exactly
        // m_maxStartRadiusAnim from the figure's origin, in the template's direction plus some
        // jitter.
        direction = direction == Vec3(0) ? RandomUnitVector() : glm::normalize(direction);
        cube.SetLocalPosition(direction * m_maxStartRadiusAnim);
        cube.SetLocalScale(Vec3(0));
        Vec3 angles = RandomUnitVector() * m_maxStartRotationAnim;
        cube.SetLocalRotation(Math::Euler(angles));
        m_fromPoints.push_back(cube.LocalPosition());
        // The angles are stored as drawn, not read back from the cube: a rotation of 450 degrees
        // is the same orientation as 90, so reading it back would lose the extra turn the cube
        // should unwind.
        m_fromRot.push_back(angles);
        SceneObjectExtension::TrySetActive(cube, true);
    }
    co_yield true;

    // Used when the run is cut short: it undoes the dead-process mark if the figure still exists
    // and frees the cubes, but leaves the renderer's visibility as it is.
    auto stop = [this, target] {
        if (target) target->SetIsDeadProcess(false);
        m_needStop = false;
        ForceReturnCubesToPool();
        DeRegisterForChangeScene();
    };
    if (m_needStop || !target) {
        stop();
        co_return;
    }
    SetRendererVisible(*target, keepRendererShown);
    MoveCubes(progress());
    co_yield true;
    for (;;) {
        if (m_needStop || !target) {
            stop();
            co_return;
        }
        // A progress of 0 or less ends the fly-in just as 1 does, so the first value read has to
        // be above 0 for the cubes to fly. No yield lies between the check of `target` above and
        // the end, so it can be used there without another test.
        if (m_lastProgress >= 1 || m_lastProgress <= 0) break;
        MoveCubes(progress());
        co_yield true;
    }
    m_needStop = false;
    ForceReturnCubesToPool();
    DeRegisterForChangeScene();
    if (showRendererAtEnd) SetRendererVisible(*target, true);
    target->SetIsDeadProcess(false);
}

StepSequence FigureCubeAnimParams::ExplodeCubes(Figure& from, Figure& to, SpeedProgress wait, SpeedProgress explosion,
                                                SpeedProgress assembly, std::function<void()> onAfterExplode,
                                                std::function<void()> onAfterAssembly) {
    // Only `to` needs a tracked reference, as `from` is not touched after the first yield.
    Ref<Figure> toFigure(&to);
    ++m_runs;
    m_needStop = false;
    RegisterForChangeScene();
    SetRendererVisible(from, false);
    SetRendererVisible(to, false);
    // The member names run against their use here: m_modifedPoints receives the start points and
    // m_fromPoints the targets. The Tick call in the assembly loop passes them in that same order.
    CreateStartCubesToTarget(from, to, m_modifedPoints, m_fromPoints);
    std::vector<FigureCubeAnimExplosionHelper*> helpers;
    for (size_t i = 0; i < m_cubes.size(); ++i) {
        SceneObject& cube = *m_cubes[i];
        cube.SetLocalPosition(m_modifedPoints[i]);
        auto* helper = cube.GetComponent<FigureCubeAnimExplosionHelper>();
        // A missing helper is stored as null, which keeps this list index for index with m_cubes
        // and the point lists.
        helpers.push_back(helper);
        if (!helper) continue;
        Vec3 offset = m_deltaPosExplosion + RandomUnitVector() * m_deltaPosExplosionRandomRadius;
        float force = m_explosionForce + Random::Value() * m_explosionForceRandom;
        float modifier = m_explosionModifer + Random::Value() * m_explosionModiferRandom;
        float delay = Random::Value() * m_explosionCubeDelayProgressRandom;
        helper->Init(offset, force, m_explosionRadius, modifier, delay);
    }
    // The helpers' cubes belong to this animation until it ends; a cube destroyed meanwhile drops out.
    auto alive = [this](size_t i) { return i < m_cubes.size() && m_cubes[i].Get() != nullptr; };
    // Frees the cubes without running a callback or showing either figure's renderer, both of
    // which were hidden at the start.
    auto stop = [this] {
        m_needStop = false;
        ForceReturnCubesToPool();
        DeRegisterForChangeScene();
    };

    float w = wait(m_waitSpeedBeforeExplosion);
    while (w < 1) {
        w = wait(m_waitSpeedBeforeExplosion);
        co_yield true;
        if (m_needStop) {
            stop();
            co_return;
        }
    }
    float e = explosion(m_speedWhileExplosion);
    while (e < 1) {
        e = explosion(m_speedWhileExplosion);
        // `alive` also checks the list's length, because StopAll or a newer run can empty m_cubes
        // between two steps while `helpers` keeps its size.
        for (size_t i = 0; i < helpers.size(); ++i)
            if (helpers[i] && alive(i)) helpers[i]->Tick(e, 0);
        co_yield true;
        if (m_needStop) {
            stop();
            co_return;
        }
    }
    // The loop may end, or be skipped, before a late cube's delay was reached; a tick at full
    // progress sets off those still waiting, such as one with a delay of 0.08.
    for (size_t i = 0; i < helpers.size(); ++i)
        if (helpers[i] && alive(i)) helpers[i]->Tick(1, 0);
    co_yield true;
    if (m_needStop || !toFigure) {
        stop();
        co_return;
    }

    // Called before the assembly progress is first read, so time spent in the callback does not
    // count towards the flight.
    if (onAfterExplode) onAfterExplode();
    m_fromRot.clear();
    for (size_t i = 0; i < helpers.size(); ++i) {
        if (helpers[i] && alive(i)) helpers[i]->SetAssymblyParams(toFigure->Owner());
        m_fromRot.emplace_back(0);
    }
    for (;;) {
        float k = m_cubesKoefficient.Evaluate(assembly(m_speedAssemblyAfterExplosion));
        // Lost cubes and cubes without a helper are skipped and so cannot hold up the end; with
        // none left the loop finishes after one pass.
        bool finished = true;
        for (size_t i = 0; i < helpers.size(); ++i) {
            if (!helpers[i] || !alive(i)) continue;
            if (helpers[i]->Tick(1, k, m_modifedPoints[i], m_fromPoints[i], m_fromRot[i])) {
                // The flight has just begun and the cube now sits under the new figure, so its
                // landing spot in that figure's space replaces the old start point. Without this
                // the next tick would jump the cube back to a point measured in the old figure.
                m_modifedPoints[i] = m_cubes[i]->LocalPosition();
                m_fromRot[i] = m_cubes[i]->LocalEulerAngles();
            }
            finished = finished && helpers[i]->Finished();
        }
        co_yield true;
        if (m_needStop || !toFigure) {
            stop();
            co_return;
        }
        if (finished) break;
    }
    for (size_t i = 0; i < helpers.size(); ++i)
        if (helpers[i] && alive(i)) helpers[i]->Tick(1, 2);
    co_yield true;

    if (onAfterAssembly) onAfterAssembly();
    for (size_t i = 0; i < helpers.size(); ++i)
        if (helpers[i] && alive(i)) helpers[i]->DeInit();
    m_needStop = false;
    // The cubes go and the new figure's renderer appears within one step, so no frame is left with
    // neither of them on show.
    ForceReturnCubesToPool();
    DeRegisterForChangeScene();
    if (toFigure) SetRendererVisible(*toFigure, true);
}
