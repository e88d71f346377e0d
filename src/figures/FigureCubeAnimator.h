#pragma once
// The cube animation that builds a figure out of pooled cubes: the fly-in of a resurrection and the explosion and
// reassembly of a figure change. It attaches itself while it exists; the figure model starts it through this.

#include "engine/scene/Routine.h"

#include <functional>

class Figure;

class FigureCubeAnimator {
public:
    /// A progress read-out: given a speed, the progress since its first call times that speed.
    using Progress = std::function<float(float speed)>;

    FigureCubeAnimator() = default;
    FigureCubeAnimator(const FigureCubeAnimator&) = delete;
    FigureCubeAnimator& operator=(const FigureCubeAnimator&) = delete;
    virtual ~FigureCubeAnimator() {
        if (s_current == this) s_current = nullptr;
    }

    static FigureCubeAnimator* Current() { return s_current; }
    static void Attach(FigureCubeAnimator* animator) { s_current = animator; }

    /// The fly-in onto `figure`'s points; the figure's renderer stays hidden while the cubes fly and shows at the end.
    virtual Routine ResurectEffect(Figure& figure, std::function<float()> progress) = 0;
    /// The explosion of `from`'s cubes and their reassembly into `to`. Calls `afterExplosion` when the explosion
    /// phase is over and then, in the same step, reads the assembly progress for the first time.
    virtual StepSequence ExplodeEffect(Figure& from, Figure& to, Progress wait, Progress explosion, Progress assembly,
                                       std::function<void()> afterExplosion) = 0;

private:
    static inline FigureCubeAnimator* s_current = nullptr;
};
