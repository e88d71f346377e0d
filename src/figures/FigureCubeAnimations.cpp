#include "figures/FigureCubeAnimations.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/FigureRendering.h"

void FigureCubeAnimations::Describe(Type<FigureCubeAnimations>& type) {
    type.Base<Component>()
        .Field("m_resurectParams", &FigureCubeAnimations::m_resurectParams)
        .Field("m_changeParams", &FigureCubeAnimations::m_changeParams);
}

Routine FigureCubeAnimations::ResurectEffect(Figure& figure, std::function<float()> progress) {
    if (!m_resurectParams) {
        if (IFigureRenderer* renderer = figure.Renderer()) renderer->SetVisible(true);
        co_return;
    }
    // The figure owns this routine, so it ends with the figure; the asset keeps only the cubes.
    const unsigned flight = ++m_flyInCount;
    Ref<Figure> target(&figure);
    StepSequence steps = m_resurectParams->AnimateCubes(figure, std::move(progress), false, true);
    while (steps.Step()) {
        co_await NextFrame{};
        // Every figure flies in with these parameters, and they run one fly-in at a time: a fly-in started on
        // another figure has taken the cubes over, so this figure ends as if its cubes had arrived.
        if (flight == m_flyInCount) continue;
        if (target) {
            target->SetIsDeadProcess(false);
            if (IFigureRenderer* renderer = target->Renderer()) renderer->SetVisible(true);
        }
        co_return;
    }
}

StepSequence FigureCubeAnimations::ExplodeEffect(Figure& from, Figure& to, Progress wait, Progress explosion,
                                                 Progress assembly, std::function<void()> afterExplosion) {
    if (!m_changeParams) return {};
    return m_changeParams->ExplodeCubes(from, to, std::move(wait), std::move(explosion), std::move(assembly),
                                        std::move(afterExplosion), nullptr);
}
