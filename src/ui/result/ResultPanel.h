#pragma once
// The screen that closes a run: it stores the run, counts its score and plastic up, offers to double the plastic
// for a video, and leads to a new run or the menu. Its count-up routines serve other labels too.

#include "engine/math/Math.h"
#include "ui/panels/PanelContent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ScreenshotSharingItem;
class Text;
class Texture;
class UiImage;
namespace AdsTypes {
enum class Result : int32_t;
}

/// Shown as ResultPanel after a single-figure run and as ResultPanelRandomMode (with m_isRandomMode) after the
/// others. Every show stores the run, so a requester shows it once per run.
class ResultPanel : public PanelContent {
public:
    using Formatter = std::function<std::string(float)>;
    using TargetFormatter = std::function<std::string(float value, float target)>;

    static void Describe(::Type<ResultPanel>& type);

    // Count-ups, started by the caller on a component of its own. The first step runs at once; the value moves
    // linearly over `duration` seconds of game time and never passes the target.
    static Routine AnimateCounterAsync(Ref<Text> counter, float startValue, float targetValue, float duration,
                                       Formatter formatter, std::function<void()> onFinish = {});
    static Routine AnimateCounterAsync(Ref<Text> counter, float startValue, float targetValue, float duration,
                                       TargetFormatter formatter, std::function<void()> onFinish = {});
    static Routine AnimateCounterAsync(Ref<UiImage> fillImage, float startValuePercents, float targetValuePercents,
                                       float duration, std::function<void()> onFinish = {});
    /// "+" and the whole number for a positive value, the bare whole number otherwise.
    static std::string FormatterPlusWhenMoreZero(float value);

    void OnBackClick() override;
    void OnRestartClick();
    void OnBackToMenuClick();
    /// Doubles the run's plastic for a rewarded video.
    void OnPlayAds();
    /// Either share card view's share button.
    void OnShareClick();
    /// The composer has rendered the card.
    void OnRendered(Texture* texture);

    void OnDestroy() override;

    /// The run's plastic as the doubling offer remembers it.
    int32_t PlasticCount() const { return m_plasticCount; }

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

private:
    void ApplyReason(const std::shared_ptr<PanelShowArgs>& args);
    Formatter ScoreFormatter(const std::string& figureName) const;
    void ShowTotals();
    void SetAdsButtonActive(bool active);
    void TryShowInterstitial();
    /// With both share card views: the composer renders the run's card for them.
    void OfferSharing(float runScore);
    void SubscribeShareClicks(bool subscribe);
    void OnDoublePlasticResult(AdsTypes::Result result);
    /// The keys every event of this screen carries: the screen, the mode and the figure.
    void SendEvent(const char* name) const;

    float m_timeForFillScore = 1;    // seconds
    float m_timeForFillPlastic = 1;  // seconds
    Ref<Text> m_currentScore;
    Ref<Text> m_totalScore;
    Ref<SceneObject> m_totalScoreSection;
    Ref<Text> m_bestScore;
    Ref<Text> m_currentPlastic;
    Ref<Text> m_totalPlastic;
    Ref<SceneObject> m_adsButton;
    Ref<ScreenshotSharingItem> m_sharingItem;
    Ref<ScreenshotSharingItem> m_sharingItemBig;
    bool m_isRandomMode = false;
    Ref<SceneObject> m_defaultObjectsDummy;
    Ref<SceneObject> m_figureOpenedObjectsDummy;
    Ref<SceneObject> m_restartDummy;
    Ref<UiImage> m_backgroundImage;
    /// Background colour per game mode, by the mode's number.
    std::vector<Color> m_colors;
    Ref<SceneObject> m_leaderboards;
    Ref<SceneObject> m_sharingBig;
    Ref<SceneObject> m_sharingVideo;
    std::string m_flowModeSharingTotalScoreId = "TotalScore";

    int32_t m_plasticCount = 0;
};
