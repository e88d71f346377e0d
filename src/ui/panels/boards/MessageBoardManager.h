#pragma once
// The owner of the message boards: the game's pop-ups, opened by direct calls rather than bus requests.

#include "core/PanelType.h"
#include "core/SingletonSceneObject.h"
#include "engine/scene/Event.h"
#include "progression/links/InterfaceRef.h"
#include "ui/panels/PanelStack.h"
#include "ui/panels/links/TipConfigLink.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackPanelEventArg;
class EndGameEventArgs;
class NextFigureOpenedPanelShowed;
class PanelHideFinishEvent;
class PanelLoader;
class PanelShowedEvent;
struct MessageBoardPanelShowArgs;

/// A scene singleton whose template holds one PanelLoader per board type; loaders under one parent share a stack,
/// so a board asked for while another is shown covers it and gives way to it again when closed. A board asked for
/// while another animates waits in a queue, drained by the following panel events. On every panel shown the
/// manager walks the tutorial tips, then may ask for a rating, and it tells once per device when a figure has been
/// opened without the plastic to buy it.
class MessageBoardManager : public SingletonSceneObject<MessageBoardManager> {
public:
    static void Describe(::Type<MessageBoardManager>& type);

    static constexpr const char* RateUsShowsCountKey = "MessageBoard.RateUsShowsCount";
    static constexpr const char* RateUsNextShowLaunchCountKey = "MessageBoard.RateUsNextShowLaunchCountKey";
    static constexpr const char* RateUsNeverShowKey = "MessageBoard.RateUsNeverShowKey";
    static constexpr const char* NextFigureOpenedShowedKey = "PopUpNextFigureOpenedPanelShowed";

    // Board requests; each makes a new argument record.
    /// Shows a board of `arg->Type`, or queues it while another board animates.
    void Show(std::shared_ptr<MessageBoardPanelShowArgs> arg);
    void ShowSimpleText(std::string targetText);
    void ShowNoInternetConnection();
    void ShowExitGame();
    void ShowMessageBoardLoading();
    void ShowFirstNonSingleMode();
    void ShowMessageNoPlastic(int cost, std::string reason);
    /// The video offer for a heart; the callback hears true when the board was closed by OK.
    void ShowMessageNoPlasticForHealth(int cost, std::string reason, std::function<void(bool)> messageClosedCallback);
    void ShowMessageNoPlasticForHint(int cost, std::string reason, std::function<void(bool)> messageClosedCallback);
    /// Asks for a rating, unless not forced and the launch count has not reached the stored next launch.
    void TryShowRateUs(bool force);

    /// Closes the board of `arg.CurrentPanel` (back, or back to first).
    void Hide(const BackPanelEventArg& arg);
    /// The first own loader that loads for a show or whose board is active, or none: whether a board is up.
    PanelLoader* GetLoaderWhichShowOrLoadForShow() const;
    PanelLoader* GetLoaderByPanelType(PanelType type) const;
    const std::vector<InterfaceRef<TipConfigLink>>& Tips() const { return m_tips; }
    /// Requests waiting for their turn, head first.
    const std::deque<std::shared_ptr<MessageBoardPanelShowArgs>>& Queue() const { return m_showPanelArgsQeue; }

    /// A board's show begins (a queued request only once it leaves the queue).
    Event<MessageBoardPanelShowArgs*> EventStarShow;
    /// A board's hide is requested.
    Event<const BackPanelEventArg&> EventStarHide;

    void OnFocus(bool focused) override;
    void OnQuit() override;

protected:
    void Init() override;
    void DeInit() override;

private:
    void OnEndGame(const EndGameEventArgs& message);
    void OnPanelShowed(const PanelShowedEvent& message);
    void OnPanelHideFinish(const PanelHideFinishEvent& message);
    void OnNextFigureOpenedPanelShowed(const NextFigureOpenedPanelShowed& message);

    std::shared_ptr<MessageBoardPanelShowArgs> MakeArgs(PanelType type, const std::string& textId);
    void StartDrainIfQueued();
    Routine DrainQueue();
    bool IsBoardAnimating() const;
    bool TryShowTutorialTip(const PanelShowedEvent& message);
    void CheckRateUs(const PanelShowedEvent& message);
    void SaveTips();

    // Authored on the template: translation keys of the boards' texts.
    std::string m_noInternetConnectionId = "NoInternetConnection";
    std::string m_notEnoughPlasticSimpleId = "NotEnoughPlasticSimple";
    std::string m_exitGameId = "ExitGameLabel";
    std::string m_rateUsId = "RateUsLabel";
    std::string m_firstTapRandomTip = "FirstTapRandomTip";
    std::string m_watchVideoForHealthId = "WatchVideoLivePopup";
    std::string m_watchVideoForHintId = "WatchVideoBoosterPopup";
    std::string m_notEnoughPlasticToOpenNewFormId = "NotEnoughPlasticToOpenNewForm";
    /// From this show count on, the rate-us board offers its third button.
    int32_t m_rateUsMinShowsCountForNeverButton = 3;
    std::vector<InterfaceRef<TipConfigLink>> m_tips;

    std::vector<Ref<PanelLoader>> m_allLoaders;
    PanelStackDictionary m_panelsDict;
    std::deque<std::shared_ptr<MessageBoardPanelShowArgs>> m_showPanelArgsQeue;
    bool m_gameEndedOnceForRateUs = false;
    bool m_rateUsShowed = false;
    bool m_subscribed = false;
};
