#pragma once
// The game's own classes of the effect hooks and changers, identical to the classes they derive from.

#include "effects/changers/ChangerByTimeScale.h"
#include "effects/changers/ParticleParamChanger.h"
#include "effects/configs/EffectConfigComponent.h"
#include "effects/player/PlayerUtils.h"
#include "engine/scene/Type.h"

/// A button's click sound and the like.
class EffectConfigComponentOrbelith final : public Effects::Configs::EffectConfigComponent {
public:
    static void Describe(Type<EffectConfigComponentOrbelith>& type) { type.Base<EffectConfigComponent>(); }
};

/// Effects started by animation events.
class EffectPlayerUtilOrbelith final : public Effects::Player::Utils::EffectPlayerUtil {
public:
    static void Describe(Type<EffectPlayerUtilOrbelith>& type) { type.Base<EffectPlayerUtil>(); }
};

/// An effect that follows its anchor's position.
class TransformFollowOrbelith final : public Effects::Player::Utils::TransformFollow {
public:
    static void Describe(Type<TransformFollowOrbelith>& type) { type.Base<TransformFollow>(); }
};

/// The base of the game's time-scale changers (nothing derives from it).
class ChangerByTimeScaleOrbelith : public Effects::Camera::ChangerByTimeScale {
public:
    static void Describe(Type<ChangerByTimeScaleOrbelith>& type) { type.Base<ChangerByTimeScale>(); }
};

/// The camera's field of view by time scale.
class FovChangerByTimeScaleOrbelith final : public Effects::Camera::FovChangerByTimeScale {
public:
    static void Describe(Type<FovChangerByTimeScaleOrbelith>& type) { type.Base<FovChangerByTimeScale>(); }
};

/// The camera's depth by time scale.
class PosZChangerByTimeScaleOrbelith final : public Effects::Camera::PosZChangerByTimeScale {
public:
    static void Describe(Type<PosZChangerByTimeScaleOrbelith>& type) { type.Base<PosZChangerByTimeScale>(); }
};

namespace GraphicEffects::Particle::ParamChangers {

/// The burst-time changer of the game's speed-dependent particles.
class BurstsTimeOrbelith final : public Effects::Particle::ParamChangers::BurstsTime {
public:
    static void Describe(Type<BurstsTimeOrbelith>& type) { type.Base<BurstsTime>(); }
};

}  // namespace GraphicEffects::Particle::ParamChangers
