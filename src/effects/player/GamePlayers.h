#pragma once
// The game's own player classes, identical to the players they derive from. The game's templates use them: the
// game flow recognises its music by AudioPlayerOrbelith, and the run controller drives the speed-dependent
// particles of ParticlePlayerChildsOrbelith players.

#include "effects/player/AnimationPlayer.h"
#include "effects/player/AudioPlayer.h"
#include "effects/player/CompositePlayer.h"
#include "effects/player/ParticlePlayer.h"
#include "engine/scene/Type.h"

/// A sound or music player of the game.
class AudioPlayerOrbelith final : public Effects::Player::Audio::AudioPlayer {
public:
    static void Describe(Type<AudioPlayerOrbelith>& type) { type.Base<AudioPlayer>(); }
};

/// A group player of the game.
class CompositePlayerOrbelith final : public Effects::Player::CompositePlayer {
public:
    static void Describe(Type<CompositePlayerOrbelith>& type) { type.Base<CompositePlayer>(); }
};

namespace GraphicEffects::Animation {

/// An animation player of the game.
class AnimationPlayerOrbelith final : public Effects::Player::Animation::AnimationPlayer {
public:
    static void Describe(Type<AnimationPlayerOrbelith>& type) { type.Base<AnimationPlayer>(); }
};

}  // namespace GraphicEffects::Animation

namespace GraphicEffects::Particle {

/// A player of one particle system of the game.
class ParticlePlayerOrbelith final : public Effects::Player::Particle::ParticlePlayer {
public:
    static void Describe(Type<ParticlePlayerOrbelith>& type) { type.Base<ParticlePlayer>(); }
};

/// A player of several particle systems of the game.
class ParticlePlayerChildsOrbelith final : public Effects::Player::Particle::ParticlePlayerChilds {
public:
    static void Describe(Type<ParticlePlayerChildsOrbelith>& type) { type.Base<ParticlePlayerChilds>(); }
};

}  // namespace GraphicEffects::Particle
