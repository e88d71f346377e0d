#pragma once
// The component that plays figures' cube animations: the fly-in and the figure change, each with its parameters.

#include "engine/scene/Component.h"
#include "figures/FigureCubeAnimator.h"

class FigureCubeAnimParams;

/// Lives on a persistent object; while enabled it is the animator the figure model starts its animations through.
class FigureCubeAnimations : public Component, public FigureCubeAnimator {
public:
    static void Describe(Type<FigureCubeAnimations>& type);

    void OnEnable() override { Attach(this); }
    void OnDisable() override {
        if (Current() == this) Attach(nullptr);
    }

    Routine ResurectEffect(Figure& figure, std::function<float()> progress) override;
    StepSequence ExplodeEffect(Figure& from, Figure& to, Progress wait, Progress explosion, Progress assembly,
                               std::function<void()> afterExplosion) override;

    FigureCubeAnimParams* ResurectParams() const { return m_resurectParams.Get(); }
    FigureCubeAnimParams* ChangeParams() const { return m_changeParams.Get(); }

private:
    Ref<FigureCubeAnimParams> m_resurectParams;
    Ref<FigureCubeAnimParams> m_changeParams;
    unsigned m_flyInCount = 0;  // fly-ins started; the newest one owns the fly-in parameters' cubes
};
