/*
 * Shows message boards through panel stacks of its own and picks which tip or rating request
 * follows a panel event. The calls for single boards build an argument object and end in Show,
 * which starts the stack's routine or, while a board animates, queues the arguments. Panel shown
 * and hide-finished events start DrainQueue, which feeds a queued request back into Show. The
 * shown event also drives the tips in list order, and leads to the rating request only once every
 * tip is done.
 */
#include "ui/panels/boards/MessageBoardManager.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "progression/profile/ProfilePrefs.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"

using BroadcastEvent::BroadcastEventManager;
using Localization::Utils::TextManagerExtensions::Translate;
namespace Prefs = ProfilePrefs::PrefsExt;

void MessageBoardManager::Describe(::Type<MessageBoardManager>& type) {
    type.Base<Component>()
        .Field("m_noInternetConnectionId", &MessageBoardManager::m_noInternetConnectionId)
        .Field("m_notEnoughPlasticSimpleId", &MessageBoardManager::m_notEnoughPlasticSimpleId)
        .Field("m_exitGameId", &MessageBoardManager::m_exitGameId)
        .Field("m_rateUsId", &MessageBoardManager::m_rateUsId)
        .Field("m_firstTapRandomTip", &MessageBoardManager::m_firstTapRandomTip)
        .Field("m_watchVideoForHealthId", &MessageBoardManager::m_watchVideoForHealthId)
        .Field("m_watchVideoForHintId", &MessageBoardManager::m_watchVideoForHintId)
        .Field("m_notEnoughPlasticToOpenNewFormId", &MessageBoardManager::m_notEnoughPlasticToOpenNewFormId)
        .Field("m_rateUsMinShowsCountForNeverButton", &MessageBoardManager::m_rateUsMinShowsCountForNeverButton)
        .Field("m_tips", &MessageBoardManager::m_tips);
}

void MessageBoardManager::Init() {
    SingletonSceneObject::Init();
    m_panelsDict.Clear();
    m_allLoaders.clear();
    std::vector<PanelLoader*> loaders;
    Owner().GetComponentsInChildren(loaders, true);
    for (PanelLoader* loader : loaders) m_allLoaders.emplace_back(loader);
    // The tips subscribe first, so that their end-of-run handler runs before the manager's.
    for (const InterfaceRef<TipConfigLink>& tip : m_tips)
        if (tip) tip->Init();
    BroadcastEventManager& bus = BroadcastEventManager::Instance();
    bus.Add(this, &MessageBoardManager::OnEndGame);
    bus.Add(this, &MessageBoardManager::OnPanelShowed);
    bus.Add(this, &MessageBoardManager::OnPanelHideFinish);
    bus.Add(this, &MessageBoardManager::OnNextFigureOpenedPanelShowed);
    m_subscribed = true;
}

void MessageBoardManager::DeInit() {
    // Without a finished Init the tips and the store are left alone. The tips go after the
    // handlers, so no bus message reaches the manager while they shut down, and Save comes last to
    // include anything they store in DeInit.
    if (m_subscribed) {
        BroadcastEventManager& bus = BroadcastEventManager::Instance();
        bus.Remove(this, &MessageBoardManager::OnNextFigureOpenedPanelShowed);
        bus.Remove(this, &MessageBoardManager::OnPanelHideFinish);
        bus.Remove(this, &MessageBoardManager::OnPanelShowed);
        bus.Remove(this, &MessageBoardManager::OnEndGame);
        m_subscribed = false;
        for (const InterfaceRef<TipConfigLink>& tip : m_tips)
            if (tip) tip->DeInit();
        Preferences::Get().Save();
    }
    m_panelsDict.Clear();
    SingletonSceneObject::DeInit();
}

// A mobile system may end an app in the background without a quit call, so the tips are saved on
// focus loss as well.
void MessageBoardManager::OnFocus(bool focused) {
    if (!focused) SaveTips();
}

void MessageBoardManager::OnQuit() {
    SaveTips();
}

void MessageBoardManager::SaveTips() {
    for (const InterfaceRef<TipConfigLink>& tip : m_tips)
        if (tip) tip->Save();
    Preferences::Get().Save();
}

// Requests.

std::shared_ptr<MessageBoardPanelShowArgs> MessageBoardManager::MakeArgs(PanelType type, const std::string& textId) {
    auto args = std::make_shared<MessageBoardPanelShowArgs>();
    args->Type = type;
    // The text is translated when the request is made, so a board that waits in the queue keeps
    // the language of that moment.
    args->Text = Translate(textId);
    return args;
}

void MessageBoardManager::Show(std::shared_ptr<MessageBoardPanelShowArgs> arg) {
    if (!arg) return;
    // Only a running show or hide sends a request to the queue. A board that stands still, or has
    // no content loaded yet, lets it through, and ShowNext then waits for the stack's turn if
    // needed.
    if (IsBoardAnimating()) {
        m_showPanelArgsQeue.push_back(std::move(arg));
        return;
    }
    // Raised when the request goes ahead, so a queued one raises it on being drained. It has to
    // come before arg is moved into the routine below.
    EventStarShow.Invoke(arg.get());
    PanelLoader* loader = GetLoaderByPanelType(arg->Type);
    if (!loader || !loader->Parent()) {
        Log::Error("{}: no board loader of {}", Owner().Path(), PanelTypeName(arg->Type));
        return;
    }
    PanelStack& stack = m_panelsDict.GetOrCreate(*loader->Parent());
    StartRoutine(stack.ShowNext(loader, std::move(arg)));
}

void MessageBoardManager::ShowSimpleText(std::string targetText) {
    auto args = std::make_shared<MessageBoardPanelShowArgs>();
    args->Type = PanelType::MessageBoardSimple;
    args->Text = std::move(targetText);
    Show(std::move(args));
}

void MessageBoardManager::ShowNoInternetConnection() {
    ShowSimpleText(Translate(m_noInternetConnectionId));
}

void MessageBoardManager::ShowExitGame() {
    Show(MakeArgs(PanelType::MessageBoardExitGame, m_exitGameId));
}

void MessageBoardManager::ShowMessageBoardLoading() {
    auto args = std::make_shared<MessageBoardPanelShowArgs>();
    args->Type = PanelType::MessageBoardLoading;
    Show(std::move(args));
}

void MessageBoardManager::ShowFirstNonSingleMode() {
    Show(MakeArgs(PanelType::MessageBoardFirstNonSingleMode, m_firstTapRandomTip));
}

namespace {

std::shared_ptr<MessageBoardNotEnoughPlasticArgs> NoPlasticArgs(PanelType type, std::string text, int cost,
                                                                std::string reason,
                                                                std::function<void(bool)> closedCallback) {
    auto args = std::make_shared<MessageBoardNotEnoughPlasticArgs>();
    args->Type = type;
    args->Text = std::move(text);
    args->TargetPlasticCost = cost;
    args->Reason = std::move(reason);
    args->IsPriceExample = false;
    args->ClosedCallback = std::move(closedCallback);
    return args;
}

}  // namespace

void MessageBoardManager::ShowMessageNoPlastic(int cost, std::string reason) {
    Show(NoPlasticArgs(PanelType::MessageBoardSimple, Translate(m_notEnoughPlasticSimpleId), cost, std::move(reason),
                       {}));
}

void MessageBoardManager::ShowMessageNoPlasticForHealth(int cost, std::string reason,
                                                        std::function<void(bool)> messageClosedCallback) {
    Show(NoPlasticArgs(PanelType::MessageBoardNoPlasticWatchVideo, Translate(m_watchVideoForHealthId), cost,
                       std::move(reason), std::move(messageClosedCallback)));
}

void MessageBoardManager::ShowMessageNoPlasticForHint(int cost, std::string reason,
                                                      std::function<void(bool)> messageClosedCallback) {
    Show(NoPlasticArgs(PanelType::MessageBoardNoPlasticWatchVideo, Translate(m_watchVideoForHintId), cost,
                       std::move(reason), std::move(messageClosedCallback)));
}

void MessageBoardManager::TryShowRateUs(bool force) {
    Preferences& store = Preferences::Get();
    // The store holds the launch count from which the board may be shown: with 5 stored, launch 4
    // returns here and launch 5 goes on. With nothing stored the limit is 0, which lets the first
    // launch through. Setting force skips this test alone.
    if (!force && Profile::Instance().ProfileData().GameLaunchesCount() < store.GetInt(RateUsNextShowLaunchCountKey, 0))
        return;
    m_rateUsShowed = true;
    // The count includes this show: with a minimum of 3 and 2 shows stored, showsCount becomes 3
    // and the third button is asked for.
    int showsCount = store.GetInt(RateUsShowsCountKey, 0) + 1;
    store.SetInt(RateUsShowsCountKey, showsCount);
    auto args = std::make_shared<MessageBoardRateUsArgs>();
    args->Type = PanelType::MessageBoardRateUs;
    args->Text = Translate(m_rateUsId);
    args->NeedShowThirdButton = showsCount >= m_rateUsMinShowsCountForNeverButton;
    Show(std::move(args));
}

void MessageBoardManager::Hide(const BackPanelEventArg& arg) {
    EventStarHide.Invoke(arg);
    PanelLoader* loader = GetLoaderByPanelType(arg.CurrentPanel);
    PanelStack* stack = loader ? m_panelsDict.Find(loader->Parent()) : nullptr;
    // Back drops a request while the stack is busy, so a hide that meets a running switch has no
    // effect on it, where a show would wait its turn.
    if (stack) StartRoutine(stack->Back(arg.IsBackToFirst));
}

// Look-ups.

PanelLoader* MessageBoardManager::GetLoaderWhichShowOrLoadForShow() const {
    for (const Ref<PanelLoader>& loader : m_allLoaders)
        if (loader && (loader->IsLoadingForShow() || loader->IsContentActive())) return loader.Get();
    return nullptr;
}

PanelLoader* MessageBoardManager::GetLoaderByPanelType(PanelType type) const {
    for (const Ref<PanelLoader>& loader : m_allLoaders)
        if (loader && loader->Type() == type) return loader.Get();
    return nullptr;
}

bool MessageBoardManager::IsBoardAnimating() const {
    PanelLoader* up = GetLoaderWhichShowOrLoadForShow();
    return up && up->IsContentInShowHideProcess();
}

// The queue.

void MessageBoardManager::StartDrainIfQueued() {
    if (!m_showPanelArgsQeue.empty()) StartRoutine(DrainQueue());
}

Routine MessageBoardManager::DrainQueue() {
    // The end of this frame, then the end of the next: the panel that posted has settled by then.
    co_await EndOfFrame{};
    co_await NextFrame{};
    co_await EndOfFrame{};
    // Several events can each have started a drain, so an earlier one may already have emptied the
    // queue.
    if (m_showPanelArgsQeue.empty()) co_return;
    if (IsBoardAnimating()) {
        StartRoutine(DrainQueue());
        co_return;
    }
    // Taken off before Show, which may append to the same queue. A drain serves one request; with
    // two queued, the second waits for another drain, such as the next shown or hide-finished
    // event starts.
    std::shared_ptr<MessageBoardPanelShowArgs> head = std::move(m_showPanelArgsQeue.front());
    m_showPanelArgsQeue.pop_front();
    Show(std::move(head));
}

// Bus handlers.

void MessageBoardManager::OnEndGame(const EndGameEventArgs& /*message*/) {
    m_gameEndedOnceForRateUs = true;
}

void MessageBoardManager::OnPanelShowed(const PanelShowedEvent& message) {
    // Comes before the early returns below, so the queue moves on even when a tip takes this
    // event.
    StartDrainIfQueued();
    if (TryShowTutorialTip(message)) {
        // A tip uses up the finished run, so the rating request has to wait for another one to
        // end.
        m_gameEndedOnceForRateUs = false;
        return;
    }
    for (const InterfaceRef<TipConfigLink>& tip : m_tips)
        if (tip && !tip->IsDone()) return;
    CheckRateUs(message);
}

void MessageBoardManager::OnPanelHideFinish(const PanelHideFinishEvent& /*message*/) {
    StartDrainIfQueued();
}

// Walks the tips strictly in list order, skipping empty and done ones, and stops at the first that
// is up or still to come. With the first tip done, the second unable to show and the third able,
// the result is false and the third isn't tried. True means a tip is up or was just shown.
bool MessageBoardManager::TryShowTutorialTip(const PanelShowedEvent& message) {
    for (size_t i = 0; i < m_tips.size(); ++i) {
        TipConfigLink* tip = m_tips[i].Get();
        if (!tip) continue;
        if (tip->IsShowed()) return true;
        if (tip->IsDone()) continue;
        if (!tip->CanShow(message)) return false;
        tip->Show(message);
        for (size_t j = 0; j < m_tips.size(); ++j)
            if (j != i && m_tips[j]) m_tips[j]->ResetForOther();
        return true;
    }
    return false;
}

// Asks only on the SwipeFormsPanel, after a run has ended and the target figure is bought, and not
// again once m_rateUsShowed is set. The never-show setting is read here and not in TryShowRateUs,
// so a direct call there doesn't depend on it.
void MessageBoardManager::CheckRateUs(const PanelShowedEvent& message) {
    if (message.PanelType != PanelType::SwipeFormsPanel) return;
    if (Prefs::GetBool(RateUsNeverShowKey, false) || m_rateUsShowed || !m_gameEndedOnceForRateUs) return;
    if (!BalanceManager::Instance().TargetFigureForRateUsIsBought()) return;
    TryShowRateUs(false);
}

void MessageBoardManager::OnNextFigureOpenedPanelShowed(const NextFigureOpenedPanelShowed& message) {
    if (!message.NewOpenedFigure) return;
    // An affordable figure returns before the flag is set, so the single showing is kept for a
    // later one: at a cost of 100, having 100 plastic returns here and 99 goes on.
    if (Profile::Instance().Inventory().Plastic() >= message.NewOpenedFigure->Cost()) return;
    if (Prefs::GetBool(NextFigureOpenedShowedKey, false)) return;
    Prefs::SetBool(NextFigureOpenedShowedKey, true);
    ShowSimpleText(Translate(m_notEnoughPlasticToOpenNewFormId));
}
