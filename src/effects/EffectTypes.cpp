/*
 * Registers the effect system's enums and classes with the type registry under fixed text names.
 * The enums come first with a name for each value, then the effect classes, then the game's own.
 * Everything is listed by hand, so a new type or enum value is unknown under these names until it
 * is added here.
 */
#include "effects/EffectTypes.h"

#include "effects/EffectManager.h"
#include "effects/GameEffectHooks.h"
#include "effects/changers/StaticStartColorChangerOrbelith.h"
#include "effects/configs/FigureEffects.h"
#include "effects/configs/MultiEffectConfig.h"
#include "effects/music/MusicThemes.h"
#include "effects/player/GamePlayers.h"
#include "engine/scene/Type.h"

// Stands outside the effect namespaces, so class names are spelled in full; only the three enums
// are shortened by the using-declaration. The full spelling also keeps apart namespaces that end
// alike, such as Effects::Particle and Effects::Player::Particle.
void RegisterEffectTypes() {
    using Effects::EffectType, Effects::GamePlace, Effects::PriorityType;
    // Each pair ties a text name to an enumerator. The two are separate, so renaming an enumerator
    // in code leaves its registered name as it was.
    RegisterEnum<EffectType>(
        {{"GraphicEffect", EffectType::GraphicEffect}, {"Sound", EffectType::Sound}, {"Music", EffectType::Music}});
    RegisterEnum<GamePlace>({{"Game", GamePlace::Game}, {"SubGame", GamePlace::SubGame}});
    // All four rules have names, but the pool compares instances only for Time and Priority; the
    // other two make a full pool reuse its first instance.
    RegisterEnum<PriorityType>({{"Time", PriorityType::Time},
                                {"Distance", PriorityType::Distance},
                                {"Priority", PriorityType::Priority},
                                {"PriorityAndDist", PriorityType::PriorityAndDist}});

    // A class is registered under its C++ name with dots in place of the double colons, so
    // Effects::EffectProperty becomes Effects.EffectProperty. The text is a literal that does not
    // follow a rename or a move to another namespace; whoever looks a type up by name depends on
    // it staying the same.
    TypeRegistry::Register<Effects::EffectProperty>("Effects.EffectProperty");
    TypeRegistry::Register<Effects::EffectsProperties>("Effects.EffectsProperties");
    TypeRegistry::Register<GraphicEffects::EffectsPropertiesOrbelith>("GraphicEffects.EffectsPropertiesOrbelith");
    TypeRegistry::Register<Effects::EffectManager>("Effects.EffectManager");

    // The namespace is part of the name, so players of different families stay distinct even if
    // their short names were to match.
    TypeRegistry::Register<Effects::Player::EffectPlayer>("Effects.Player.EffectPlayer");
    TypeRegistry::Register<Effects::Player::CompositePlayer>("Effects.Player.CompositePlayer");
    TypeRegistry::Register<Effects::Player::Audio::AudioPlayer>("Effects.Player.Audio.AudioPlayer");
    TypeRegistry::Register<Effects::Player::Animation::AnimationPlayer>("Effects.Player.Animation.AnimationPlayer");
    TypeRegistry::Register<Effects::Player::Particle::ParticlePlayer>("Effects.Player.Particle.ParticlePlayer");
    TypeRegistry::Register<Effects::Player::Particle::ParticlePlayerChilds>(
        "Effects.Player.Particle.ParticlePlayerChilds");
    TypeRegistry::Register<Effects::Player::Utils::EffectPlayerUtil>("Effects.Player.Utils.EffectPlayerUtil");
    TypeRegistry::Register<Effects::Player::Utils::AnimationPlayerUtil>("Effects.Player.Utils.AnimationPlayerUtil");
    TypeRegistry::Register<Effects::Player::Utils::TransformFollow>("Effects.Player.Utils.TransformFollow");

    TypeRegistry::Register<Effects::Configs::EffectConfig>("Effects.Configs.EffectConfig");
    TypeRegistry::Register<Effects::Configs::MultiEffectConfig>("Effects.Configs.MultiEffectConfig");
    TypeRegistry::Register<Effects::Configs::EffectConfigComponent>("Effects.Configs.EffectConfigComponent");
    TypeRegistry::Register<Effects::Configs::FigureEffects>("Effects.Configs.FigureEffects");
    TypeRegistry::Register<Effects::Configs::PlayEffectBehaviour>("Effects.Configs.PlayEffectBehaviour");
    TypeRegistry::Register<Effects::Configs::PlayAnimationBehaviour>("Effects.Configs.PlayAnimationBehaviour");

    // These belong to Effects.Particle, without the Player part that the particle players above
    // carry.
    TypeRegistry::Register<Effects::Particle::ParamChangers::ParticleParamChanger>(
        "Effects.Particle.ParamChangers.ParticleParamChanger");
    TypeRegistry::Register<Effects::Particle::ParamChangers::BurstsTime>("Effects.Particle.ParamChangers.BurstsTime");
    TypeRegistry::Register<Effects::Camera::ChangerByTimeScale>("Effects.Camera.ChangerByTimeScale");
    TypeRegistry::Register<Effects::Camera::FovChangerByTimeScale>("Effects.Camera.FovChangerByTimeScale");
    TypeRegistry::Register<Effects::Camera::PosZChangerByTimeScale>("Effects.Camera.PosZChangerByTimeScale");

    // The game's own classes.
    TypeRegistry::Register<AudioPlayerOrbelith>("AudioPlayerOrbelith");
    // Classes in the global namespace are registered under the bare class name, while those in
    // GraphicEffects keep their prefix; both forms occur in this group.
    TypeRegistry::Register<CompositePlayerOrbelith>("CompositePlayerOrbelith");
    TypeRegistry::Register<GraphicEffects::Animation::AnimationPlayerOrbelith>(
        "GraphicEffects.Animation.AnimationPlayerOrbelith");
    TypeRegistry::Register<GraphicEffects::Particle::ParticlePlayerOrbelith>(
        "GraphicEffects.Particle.ParticlePlayerOrbelith");
    TypeRegistry::Register<GraphicEffects::Particle::ParticlePlayerChildsOrbelith>(
        "GraphicEffects.Particle.ParticlePlayerChildsOrbelith");
    TypeRegistry::Register<GraphicEffects::Particle::ParamChangers::BurstsTimeOrbelith>(
        "GraphicEffects.Particle.ParamChangers.BurstsTimeOrbelith");
    TypeRegistry::Register<EffectConfigComponentOrbelith>("EffectConfigComponentOrbelith");
    TypeRegistry::Register<EffectPlayerUtilOrbelith>("EffectPlayerUtilOrbelith");
    TypeRegistry::Register<TransformFollowOrbelith>("TransformFollowOrbelith");
    TypeRegistry::Register<ChangerByTimeScaleOrbelith>("ChangerByTimeScaleOrbelith");
    TypeRegistry::Register<FovChangerByTimeScaleOrbelith>("FovChangerByTimeScaleOrbelith");
    TypeRegistry::Register<PosZChangerByTimeScaleOrbelith>("PosZChangerByTimeScaleOrbelith");
    TypeRegistry::Register<StaticStartColorChangerOrbelith>("StaticStartColorChangerOrbelith");
    TypeRegistry::Register<MusicThemes>("MusicThemes");
}
