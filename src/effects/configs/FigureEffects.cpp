/*
 * Hands a figure two small forwarding objects, so that it can play authored effects through
 * IFigureEffect without knowing this component. Each forwarder names its configuration by a member
 * pointer and looks it up again on each call. The configurations stay in the component, which also
 * keeps track of their players.
 */
#include "effects/configs/FigureEffects.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "figures/FigureEffect.h"

#include <memory>

namespace Effects::Configs {

namespace {

/// One of the component's configurations, as the figure sees it; nothing once the component is gone.
class ForwardedEffect final : public IFigureEffect {
public:
    ForwardedEffect(FigureEffects& owner, EffectConfig FigureEffects::*config) : m_owner(&owner), m_config(config) {}
    void PlayEffect() override {
        if (EffectConfig* config = Config()) config->PlayEffect();
    }
    void PlayEffectInPos() override {
        if (EffectConfig* config = Config()) config->PlayEffectInPos();
    }
    void StopEffect() override {
        if (EffectConfig* config = Config()) config->StopEffect();
    }

private:
    // The figure shares ownership of the forwarder and may outlive the component; the check on
    // m_owner then turns its calls into no-ops.
    EffectConfig* Config() const { return m_owner ? &(m_owner.Get()->*m_config) : nullptr; }

    Ref<FigureEffects> m_owner;
    EffectConfig FigureEffects::*m_config;
};

}  // namespace

void FigureEffects::Describe(Type<FigureEffects>& type) {
    type.Base<Component>()
        .Field("m_endDeadEffect", &FigureEffects::m_endDeadEffect)
        .Field("m_interactEffect", &FigureEffects::m_interactEffect);
}

void FigureEffects::OnStart() {
    Figure* figure = Owner().GetComponent<Figure>();
    // An object without a figure is accepted: the effects are simply handed to nobody.
    if (!figure) return;
    figure->SetEffects(std::make_shared<ForwardedEffect>(*this, &FigureEffects::m_endDeadEffect),
                       std::make_shared<ForwardedEffect>(*this, &FigureEffects::m_interactEffect));
}

}  // namespace Effects::Configs
