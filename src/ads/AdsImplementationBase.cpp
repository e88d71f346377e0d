/*
 * Carries one ad request from its arrival to its answer, and mutes and restores the audio around
 * it. ShowAd asks BaseCheckForShow first; a loaded ad goes on to OnShowAd, while a request in
 * WaitForLoad can be kept as a continuation that repeats the whole call. OnInitialize or
 * SetAdLoaded runs that continuation, unless the watchdog routine, a cancel or the closing
 * not-loaded board drops it first. The pending callback, the loading state and the two
 * continuations are shared by these paths, so the order in which they are cleared matters.
 */
#include "ads/AdsImplementationBase.h"

#include "core/PanelType.h"
#include "core/bus/PanelMessages.h"
#include "effects/EffectManager.h"
#include "engine/system/Time.h"
#include "flow/text/TextHelpers.h"
#include "platform/device/Reachability.h"
#include "progression/profile/Profile.h"
#include "progression/profile/Settings.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/boards/MessageBoardPanel.h"

#include <algorithm>

namespace {

/// Seconds of real time the watchdog gives a waiting request.
constexpr double kInternetWaitSeconds = 12;

void SetAudio(bool music, bool sounds) {
    if (Effects::EffectManager* effects = Effects::EffectManager::TryInstance()) {
        effects->SetEffectsState(Effects::EffectType::Music, music);
        effects->SetEffectsState(Effects::EffectType::Sound, sounds);
    }
}

}  // namespace

void AdsImplementationBase::RestoreAudio() {
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    SetAudio(profile->Settings().MusicEnabled(), profile->Settings().SoundsEnabled());
}

void AdsImplementationBase::DeInit() {
    TryBreakCheckInternetRoutine();
    if (MessageBoardManager* boards = MessageBoardManager::TryInstance())
        for (; m_hideSubscriptions > 0; --m_hideSubscriptions)
            boards->EventStarHide.Remove(this, &AdsImplementationBase::OnStartHide);
    m_hideSubscriptions = 0;
}

void AdsImplementationBase::OnInitialize() {
    // Set before the kept request runs: its repeat tests this flag in BaseCheckForShow and would
    // otherwise wait for initialization once more.
    m_isInitialized = true;
    std::function<void()> after = std::move(m_actionAfterInitialization);
    m_actionAfterInitialization = nullptr;
    if (after) after();
    TryBreakCheckInternetRoutine();
}

bool AdsImplementationBase::ShowAd(Callback callback, const std::string& placement, AdType adType, Mode mode) {
    std::string id = placement.empty() ? std::string() : GetPlacementId(placement, adType);
    ShowFunc showFunc = [this](Callback c, const std::string& p, AdType t, Mode m) { return ShowAd(c, p, t, m); };
    if (!BaseCheckForShow(callback, placement, id, adType, mode, showFunc)) return false;
    if (IsAdAvailable(id, adType)) {
        OnShowAd(id, adType);
        return true;
    }
    // The base check lets only an available ad through, so this part is reached when an override
    // decides differently or the flag was cleared in between.
    switch (mode) {
        case Mode::WaitForLoad:
            TryShowLoadingBoard();
            break;
        case Mode::ShowNotLoaded:
            ShowNotLoadedBoard();
            InvokeCallback(Result::Canceled);
            break;
        case Mode::Silent:
            InvokeCallback(Result::Fail);
            return true;
        case Mode::Default:
            break;
    }
    LoadAd(id, adType);
    if (mode == Mode::ShowNotLoaded) EndLoading();
    return true;
}

bool AdsImplementationBase::BaseCheckForShow(Callback callback, const std::string& placement, const std::string& id,
                                             AdType adType, Mode mode, const ShowFunc& showFunc) {
    TryBreakCheckInternetRoutine();
    if (!Platform::InternetReachable()) {
        if (callback) callback(Result::Fail);
        return false;
    }
    m_callback = callback;
    if (m_isLoading && m_loadingAdType == adType) {
        if (mode == Mode::Silent) {
            m_callback = nullptr;
            if (callback) callback(Result::Fail);
        } else if (mode == Mode::ShowNotLoaded) {
            ShowNotLoadedBoard();
        }
        return false;
    }
    auto rerun = [showFunc, callback, placement, adType, mode] { showFunc(callback, placement, adType, mode); };
    if (m_isInitialized) {
        if (IsAdAvailable(id, adType)) return true;
        if (mode == Mode::WaitForLoad) {
            TryShowLoadingBoard();
            // Stored before LoadAd below, so that a result which arrives inside that call already
            // finds the request to repeat.
            m_actionAfterLoading = rerun;
            StartCheckInternet(false);
        } else if (mode == Mode::ShowNotLoaded) {
            ShowNotLoadedBoard();
            InvokeCallback(Result::Canceled);
        } else if (mode == Mode::Silent) {
            InvokeCallback(Result::Fail);
        }
        // ShowNotLoaded has been answered by now, yet the load still starts, so that a later
        // request may find the ad ready. Silent leaves without loading.
        if (mode != Mode::Silent) LoadAd(id, adType);
        return false;
    }
    if (mode == Mode::WaitForLoad) {
        TryShowLoadingBoard();
        m_actionAfterInitialization = rerun;
        StartCheckInternet(true);
    } else if (mode == Mode::ShowNotLoaded) {
        ShowNotLoadedBoard();
        InvokeCallback(Result::Canceled);
    } else if (mode == Mode::Silent) {
        InvokeCallback(Result::Fail);
    }
    if (mode != Mode::Silent) InitAd();
    return false;
}

bool AdsImplementationBase::IsAdAvailable(const std::string& id, AdType adType) {
    // The outer lock guards only the lookup of the per-type map; the shared pointer keeps that map
    // alive after the lock is released. An unknown type or id counts as not loaded, and find adds
    // no entry for it.
    std::shared_ptr<LoadedMap> inner;
    {
        std::lock_guard guard(m_adsLoadedLock);
        auto found = m_adsLoaded.find(adType);
        if (found == m_adsLoaded.end()) return false;
        inner = found->second;
    }
    std::lock_guard guard(inner->lock);
    auto flag = inner->flags.find(id);
    return flag != inner->flags.end() && flag->second;
}

bool AdsImplementationBase::LoadAd(const std::string&, AdType adType) {
    m_loadingAdType = adType;
    m_isLoading = true;
    return true;
}

void AdsImplementationBase::EndLoading() {
    m_loadingAdType = AdType::Number;
    m_isLoading = false;
}

void AdsImplementationBase::SetAdLoaded(const std::string& id, AdType adType, bool val) {
    std::shared_ptr<LoadedMap> inner;
    {
        std::lock_guard guard(m_adsLoadedLock);
        std::shared_ptr<LoadedMap>& slot = m_adsLoaded[adType];
        if (!slot) slot = std::make_shared<LoadedMap>();
        inner = slot;
    }
    {
        std::lock_guard guard(inner->lock);
        inner->flags[id] = val;
    }
    // The flag is stored in any case, but only the type being loaded moves a request on. With
    // RewardedVideo loading, a result for Video sets its flag and stops here.
    if (!m_isLoading || m_loadingAdType != adType) return;
    TryBreakCheckInternetRoutine();
    // Cleared before the continuation runs, because BaseCheckForShow would take the repeat for a
    // request made during a load and turn it away.
    m_isLoading = false;
    std::function<void()> after = std::move(m_actionAfterLoading);
    // A failed load drops the waiting request: it must not show later, out of the blue.
    m_actionAfterLoading = nullptr;
    if (val) {
        // The waiting request shows now: the loading board has done its work.
        if (after) {
            TryForceHideLoadingBoard();
            after();
        }
    } else {
        InvokeCallback(Result::Fail);
    }
}

void AdsImplementationBase::OnShowAd(const std::string& id, AdType adType) {
    if (adType == AdType::Video || adType == AdType::RewardedVideo) SetAudio(false, false);
    // The loading state ends first: SetAdLoaded with false during a load of the same type would
    // read as a failed load and answer Fail for an ad that is about to show.
    EndLoading();
    SetAdLoaded(id, adType, false);
}

void AdsImplementationBase::InvokeCallback(Result result) {
    // Taking the callback out makes the first answer the only one. After ShowNotLoaded has
    // answered Canceled, the Fail sent when its board closes finds no callback and does nothing,
    // unless a newer request has set one.
    Callback callback = std::move(m_callback);
    m_callback = nullptr;
    if (!callback) return;
    AdsHelper::Enqueue([callback, result] {
        RestoreAudio();
        callback(result);
    });
}

void AdsImplementationBase::CancelLoadingForShow() {
    // A running watchdog marks a waiting request, which may be waiting for initialization;
    // OnBreakLoading drops the one that waits for a load.
    if (TryBreakCheckInternetRoutine()) m_actionAfterInitialization = nullptr;
    if (m_isLoading) OnBreakLoading();
    InvokeCallback(Result::Canceled);
}

void AdsImplementationBase::OnBreakLoading() {
    m_actionAfterLoading = nullptr;
    EndLoading();
}

void AdsImplementationBase::TryShowLoadingBoard() {
    MessageBoardManager& boards = MessageBoardManager::Instance();
    PanelLoader* showing = boards.GetLoaderWhichShowOrLoadForShow();
    if (showing && showing->Type() == PanelType::MessageBoardLoading) return;
    boards.ShowMessageBoardLoading();
}

void AdsImplementationBase::ShowNotLoadedBoard() {
    MessageBoardManager& boards = MessageBoardManager::Instance();
    boards.EventStarHide.Add(this, &AdsImplementationBase::OnStartHide);
    ++m_hideSubscriptions;
    boards.ShowSimpleText(TextProvider::AdsNotLoadedYet());
}

void AdsImplementationBase::OnStartHide(const BackPanelEventArg& notice) {
    if (notice.CurrentPanel != PanelType::MessageBoardSimple) return;
    if (MessageBoardManager* boards = MessageBoardManager::TryInstance())
        boards->EventStarHide.Remove(this, &AdsImplementationBase::OnStartHide);
    m_hideSubscriptions = std::max(0, m_hideSubscriptions - 1);
    m_actionAfterInitialization = nullptr;
    m_actionAfterLoading = nullptr;
    InvokeCallback(Result::Fail);
}

void AdsImplementationBase::TryForceHideLoadingBoard() {
    MessageBoardManager* boards = MessageBoardManager::TryInstance();
    PanelLoader* loader = boards ? boards->GetLoaderByPanelType(PanelType::MessageBoardLoading) : nullptr;
    if (!loader) return;
    auto* board = dynamic_cast<MessageBoardPanel*>(loader->GetForcePanelContent());
    if (board && loader->IsContentActive()) board->OnForceBackClick();
}

bool AdsImplementationBase::TryBreakCheckInternetRoutine() {
    // The result tells CancelLoadingForShow whether a wait was really cut; a routine that already
    // ended counts as none.
    if (!m_checkInternetRoutine.Running()) {
        m_checkInternetRoutine = RoutineHandle();
        return false;
    }
    m_checkInternetRoutine.Stop();
    m_checkInternetRoutine = RoutineHandle();
    return true;
}

void AdsImplementationBase::StartCheckInternet(bool checkInit) {
    TryBreakCheckInternetRoutine();
    // The adapter is not a scene object, so the routine runs on the ad manager; without a manager
    // the wait has no time limit.
    if (AdsHelper* ads = AdsHelper::TryInstance())
        m_checkInternetRoutine = ads->StartRoutine(CheckInternetForResetAction(checkInit));
}

Routine AdsImplementationBase::CheckInternetForResetAction(bool checkInit) {
    // A wait begun at second 100 ends at second 112, or in the first frame that finds no
    // connection.
    const double deadline = Time::RealSinceStartup() + kInternetWaitSeconds;
    while (Platform::InternetReachable() && Time::RealSinceStartup() < deadline) co_await NextFrame{};
    // The state is tested again, because the SDK may have answered meanwhile. Dropping the
    // continuation keeps a late answer from showing an ad after Fail was delivered.
    if (checkInit ? !m_isInitialized : m_isLoading) {
        TryForceHideLoadingBoard();
        if (checkInit)
            m_actionAfterInitialization = nullptr;
        else
            m_actionAfterLoading = nullptr;
        InvokeCallback(Result::Fail);
    }
}
