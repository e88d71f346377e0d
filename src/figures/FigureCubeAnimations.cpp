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
    StepSequence steps = m_resurectParams->AnimateCubes(figure, std::move(progress), false, true);
    while (steps.Step()) co_await NextFrame{};
}

StepSequence FigureCubeAnimations::ExplodeEffect(Figure& from, Figure& to, Progress wait, Progress explosion,
                                                 Progress assembly, std::function<void()> afterExplosion) {
    if (!m_changeParams) return {};
    return m_changeParams->ExplodeCubes(from, to, std::move(wait), std::move(explosion), std::move(assembly),
                                        std::move(afterExplosion), nullptr);
}
