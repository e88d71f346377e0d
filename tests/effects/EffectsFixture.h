#pragma once
// A headless engine on the effect fixtures, with a real-time clock that moves only with the frames.

#include "TestPaths.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/player/EffectPlayer.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace EffectsTests {

/// Real time that the test moves.
class FrameClock final : public ClockSource {
public:
    explicit FrameClock(const double* seconds) : m_seconds(seconds) {}
    double RealSeconds() override { return *m_seconds; }
    int64_t UtcMilliseconds() override { return static_cast<int64_t>(*m_seconds * 1000); }

private:
    const double* m_seconds;
};

/// The engine without window or sound device, the effect types and the frame clock.
class EffectsFixture : public ::testing::Test {
public:
    EffectsFixture() {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Tests::Root() / "tests/effects/fixtures";
        engine = std::make_unique<Engine>(options);
        RegisterEffectTypes();
        Time::SetClock(std::make_unique<FrameClock>(&realSeconds));
    }
    ~EffectsFixture() override {
        engine->world().Quit();
        engine.reset();
        Time::SetClock(nullptr);
    }

protected:
    /// One frame of `seconds` real time (scaled by the time scale for game time).
    void Frame(double seconds = 1.0 / 60) {
        realSeconds += seconds;
        engine->RunFrame(seconds, false);
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    Effects::EffectManager& Manager() { return Effects::EffectManager::Instance(); }
    Effects::Player::EffectPlayer* Play(const std::string& name, Transform* parent = nullptr, int priority = 0) {
        return Manager().PlayEffect(name, Effects::GamePlace::Game, parent, priority);
    }
    size_t ActiveCount() { return Manager().ActiveEffects().size(); }
    bool IsActive(const Effects::Player::EffectPlayer* player) {
        const auto& active = Manager().ActiveEffects();
        return std::find(active.begin(), active.end(), player) != active.end();
    }
    /// Parked: idle under the manager's object.
    bool IsParked(const Effects::Player::EffectPlayer* player) {
        return !player->Owner().ActiveSelf() && player->Owner().Parent() == &Manager().Owner() && !IsActive(player);
    }

    /// Gives the audio source of a template a clip of `seconds` (clips are made in code).
    void GiveClip(const char* templatePath, float seconds = 10) {
        clips.push_back(
            AudioClip::FromFloats("Tone", std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f), 1, 100));
        Resources::Load<AudioSource>(templatePath)->SetClip(clips.back().get());
    }

    std::vector<std::unique_ptr<AudioClip>> clips;
    double realSeconds = 100;
    std::unique_ptr<Engine> engine;
};

}  // namespace EffectsTests
