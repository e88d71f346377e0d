#pragma once
// The plain records and enumerations of the run controller: speed settings per mode, success effects per score
// multiplier and the music fade slots.

#include "core/GameMode.h"
#include "effects/configs/EffectConfig.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

template <typename T>
class Type;

/// The types nested in `Player`, gathered in a base so that they read as `Player::SpeedForMode` and so on.
struct PlayerRecords {
    using GameMode = MainManagerTypes::GameMode;

    /// Why the game music is faded; also the index of the slot in the fade list. `Number` is the count.
    enum class SoundFadeReason : int32_t {
        Pause = 0,
        DeadProcess = 1,
        ResurectCounting = 2,
        SpeedUp = 3,
        SlowDown = 4,
        ChangedKoefficient = 5,
        Number = 6
    };

    /// Which rotation sounds play.
    enum class SoundRealizationVariant : int32_t { None = 0, OnlySwipe = 1, SwipeVolume = 2, SwipeAndMove = 3 };

    /// The speed settings of one game mode; velocities in units per second of game time.
    struct SpeedForMode {
        static void Describe(Type<SpeedForMode>& type);
        SpeedForMode() = default;
        explicit SpeedForMode(GameMode mode) : m_mode(mode) {}

        GameMode Mode() const { return m_mode; }
        const Vec3& StartMoveSpeed() const { return m_startMoveSpeed; }
        int GatePassesWithChangeStartMoveSpeed() const { return m_gatePassesWithChangeStartMoveSpeed; }
        const Vec3& MaxStartMoveSpeedOnGatePasses() const { return m_maxStartMoveSpeedOnGatePasses; }
        const std::vector<Vec3>& HoleIncreasesSpeed() const { return m_holeIncreasesSpeed; }

        GameMode m_mode = GameMode::Single;
        Vec3 m_startMoveSpeed{6, 0, 0};
        /// Gates over which the base velocity rises from the start velocity to its maximum.
        int m_gatePassesWithChangeStartMoveSpeed = 50;
        Vec3 m_maxStartMoveSpeedOnGatePasses{10, 0, 0};
        /// Velocity added by speed step 0, 1, 2 ...
        std::vector<Vec3> m_holeIncreasesSpeed = std::vector<Vec3>(7, Vec3(0.5f, 0, 0));
    };

    /// The success effect of a clean pass scored with one multiplier.
    struct MultiplierEffect {
        static void Describe(Type<MultiplierEffect>& type);
        int m_multiplier = 1;
        Effects::Configs::EffectConfig m_effect;
    };

    /// One music fade slot: while enabled the theme's volume is multiplied by its factor.
    struct SoundFadeParams {
        static void Describe(Type<SoundFadeParams>& type);
        SoundFadeParams() = default;
        /// Takes the other slot's state, factor and fade time, not its reason.
        static SoundFadeParams CopyOf(const SoundFadeParams& other);

        bool Enabled = false;
        SoundFadeReason m_fadeReason = SoundFadeReason::Number;
        float m_volumeKoefficient = 1;
        /// Seconds of the fade when this slot decides the fade time.
        float m_fadeTime = 1;
    };
};
