#pragma once
// The two effects a figure plays, authored on the figure's template and handed to the figure when it starts.

#include "effects/configs/EffectConfig.h"
#include "engine/scene/Component.h"

namespace Effects::Configs {

/// Gives the figure on its object its end-of-death effect (played where the figure was, with no parent) and its
/// interact effect (played under the figure when it touches something on the track or uses a booster).
class FigureEffects : public Component {
public:
    static void Describe(Type<FigureEffects>& type);
    /// At start, not at creation: a figure made for the run takes its template's values after it was created.
    void OnStart() override;

    EffectConfig m_endDeadEffect;
    EffectConfig m_interactEffect;
};

}  // namespace Effects::Configs
