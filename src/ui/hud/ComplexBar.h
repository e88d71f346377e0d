#pragma once
// Bars drawn as a row of segment images that fill one after the other: the base, the run's health bar (also the
// menu's heart offer) and the score multiplier's bar.

#include "core/GameMode.h"
#include "effects/configs/EffectConfig.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class Animation;
class PlayerLink;
class Text;
class UiImage;
class ScoreMultiplierChangedEventArg;
namespace AdsTypes {
enum class Result : int32_t;
}

/// A bar of segments filled in order, each with an optional effect that plays as it becomes full, and an optional
/// timed fill towards a new value. The holding screen's show and hide lists call OnShow and OnHide.
class ComplexBar : public Component {
public:
    /// Receives the value applied now, the value aimed at, and whether this is the last step.
    using ValueChanged = std::function<void(float cur, float target, bool isLast)>;

    static void Describe(::Type<ComplexBar>& type);

    /// Moves the bar to `percent` (1 = every segment full): over m_fillAsyncTime while the bar is set to fill over
    /// time and active in the scene, otherwise at once.
    void SetPercent(float percent, ValueChanged valueChangedAction = {});
    /// Applies a value to the segments at once.
    void FactSetPercent(float percent);
    void StopEffects();
    virtual void OnShow();
    virtual void OnHide();

    float CurValue() const { return m_curValue; }
    const std::vector<Ref<UiImage>>& Segments() const { return m_progressBars; }

    void OnDisable() override;

    /// While true, a segment that fills plays no effect.
    bool DontPlayEffect = false;

protected:
    Routine FillAsync(float percent, ValueChanged action);

    bool m_useRaltime = false;
    std::vector<Ref<UiImage>> m_progressBars;
    std::vector<Effects::Configs::EffectConfig> m_effects;
    bool m_needFillAsync = false;
    float m_fillAsyncTime = 1.2f;  // seconds for any timed fill, whatever its distance
    float m_curValue = 0;

private:
    double Now() const;
};

/// The player's health, a segment a heart. In a mode card of the menu it shows the mode's start health and offers
/// one more heart for plastic, or for a video when the plastic is short.
class ComplexHealthBar : public ComplexBar {
public:
    using GameMode = MainManagerTypes::GameMode;

    static void Describe(::Type<ComplexHealthBar>& type);

    void OnShow() override;
    void OnHide() override;
    /// The menu's view of a mode: its start health and the offer of the next heart.
    void UpdateView(GameMode gameMode);
    void OnBuyHeartClick();

private:
    void OnHealthChanged(PlayerLink* player, float previous, float current);
    void OnMessageClosed(bool isOkPressed);
    void OnAdsResult(AdsTypes::Result result);

    std::vector<Ref<SceneObject>> m_buyHearthObjects;
    std::vector<Ref<SceneObject>> m_cantBuyHearthObjects;
    std::vector<Ref<Text>> m_hearthCostLabels;
    Ref<Animation> m_animation;
    GameMode m_lastRefreshedGameMode = GameMode::Single;
    PlayerLink* m_player = nullptr;
};

/// How far the score multiplier has come through its levels, one segment a level, showing only the segment that
/// fills.
class ComplexMultiplierBar : public ComplexBar {
public:
    static void Describe(::Type<ComplexMultiplierBar>& type);

    /// The share of the bar for speed step `currentCount` of the multiplier table.
    static float PercentFor(int currentCount, const std::vector<int>& multipliers);

    void OnShow() override;
    void OnHide() override;
    void OnStart() override;

private:
    void OnMultiplierChanged(const ScoreMultiplierChangedEventArg& message);
    void OnProgress(float cur, float target, bool isLast);

    bool m_subscribed = false;
};
