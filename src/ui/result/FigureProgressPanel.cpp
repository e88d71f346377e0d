/*
 * Lets the player carry a saved single-figure run into the paused new one, paid with plastic or a
 * video, or drop it. The three button paths meet in ReturnToHud, which moves the saved score and
 * task records over or discards them, clears the record and resumes the run. m_closing is set
 * there and tested at the start of each path, so one showing is settled once. A failed video or
 * too little plastic leaves the offer open.
 */
#include "ui/result/FigureProgressPanel.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TasksCollection.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/screens/ScreenRequests.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void FigureProgressPanel::Describe(::Type<FigureProgressPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_buyForPlasticDummy", &FigureProgressPanel::m_buyForPlasticDummy)
        .Field("m_canvasGroup", &FigureProgressPanel::m_canvasGroup)
        .Field("m_plasticCost", &FigureProgressPanel::m_plasticCost)
        .Method("OnContinue", &FigureProgressPanel::OnContinue)
        .Method("OnBuyForPlastic", &FigureProgressPanel::OnBuyForPlastic)
        .Method("OnPlayAds", &FigureProgressPanel::OnPlayAds);
}

int FigureProgressPanel::Price() const {
    BalanceManager* balance = BalanceManager::TryInstance();
    return balance ? balance->RestoreProgressPlasticCost() : 0;
}

void FigureProgressPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // The same panel object can be shown again, and its last closing left this flag set; without
    // the reset its buttons would do nothing. The group is switched back on for a like reason: a
    // successful video closes the panel with it still off.
    m_closing = false;
    if (m_canvasGroup) m_canvasGroup->interactable = true;
    if (m_buyForPlasticDummy) m_buyForPlasticDummy->SetActive(true);
    if (m_plasticCost) m_plasticCost->text = TextProvider::DefaultFormatter(static_cast<float>(Price()));
    AnalyticsEventLink::Send("RestoreProgressProposed", ScreenRequests::RunEventData(LastType()));
}

void FigureProgressPanel::OnHide() {
    StopAllRoutines();
    PanelContent::OnHide();
}

void FigureProgressPanel::OnContinue() {
    if (m_closing) return;
    ReturnToHud(false);
}

void FigureProgressPanel::OnBuyForPlastic() {
    if (m_closing) return;
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    const int price = Price();
    // A balance equal to the price is enough: at a price of 50, a balance of 50 buys and leaves 0,
    // while 49 opens the board.
    if (profile->Inventory().Plastic() < price) {
        // The balance never goes below zero: the board tells what is missing and the offer stays.
        if (MessageBoardManager* boards = MessageBoardManager::TryInstance())
            boards->ShowMessageNoPlastic(price, "RestoreProgress");
        return;
    }
    profile->Inventory().SetPlastic(profile->Inventory().Plastic() - price);
    ReturnToHud(true);
}

void FigureProgressPanel::OnPlayAds() {
    if (m_closing) return;
    AnalyticsEventLink::Send("RestoreProgress", ScreenRequests::RunEventData(LastType()));
    if (m_canvasGroup) m_canvasGroup->interactable = false;
    // ResultPanel measures its interstitial gap from this time. It is stamped when the video is
    // asked for, so a video that fails or is canceled pushes the next interstitial back too.
    if (Profile* profile = Profile::TryInstance()) profile->LastIntersentialShowTimeTicks = ProfileData::NowTicks();
    Ref<FigureProgressPanel> self(this);
    AdsLink::Request(
        [self](AdsTypes::Result result) {
            if (self) self->OnVideoResult(result);
        },
        AdsTypes::Placement::Restore, AdsTypes::AdType::RewardedVideo, AdsTypes::Mode::Default);
}

void FigureProgressPanel::OnVideoResult(AdsTypes::Result result) {
    // The answer may come in a later frame, so the closing flag is tested again here and not only
    // at the tap.
    if (m_closing) return;
    if (AdsTypes::IsSuccess(result)) {
        ReturnToHud(true);
    } else if (m_canvasGroup) {
        m_canvasGroup->interactable = true;
    }
}

void FigureProgressPanel::ReturnToHud(bool withApplyTotalStats) {
    m_closing = true;
    Profile* profile = Profile::TryInstance();
    GameFlowLink* flow = GameFlowLink::Current();
    PlayerLink* player = flow ? flow->Player() : nullptr;
    if (profile) {
        // This is a reference into the profile, not a copy, and the player is handed its address.
        // Every change made to it below is therefore a change to the profile's own record.
        FigureStats& saved = profile->ProfileData().LastSingleStats();
        if (player) player->SetFigureRestoredSessionStats(&saved);
        if (withApplyTotalStats) {
            // Entries are matched to tasks by position alone, so entry 2 goes to the task at index
            // 2. What each task receives is the address of an element in the profile's vector.
            std::vector<Tasks::TaskData>& savedTasks = profile->ProfileData().LastSingleTaskDatas();
            if (BalanceManager* balance = BalanceManager::TryInstance()) {
                const auto& tasks = balance->TasksFlow().Tasks();
                // A saved run may hold fewer task entries than the flow has tasks now: those tasks keep theirs.
                for (size_t k = 0; k < tasks.size() && k < savedTasks.size(); ++k)
                    if (tasks[k]) tasks[k]->SetCurTaskData(&savedTasks[k]);
            }
        } else {
            // Cleared before the score is read below, so that a declined offer carries nothing
            // over.
            saved.Clear();
        }
        // Taken by value because the Clear that follows wipes the record. With 120 saved and a run
        // standing at 0, both the total and the figure score become 120.
        const float restored = saved.m_scores;
        // The player holds this very record: clearing it clears the saved last run as well.
        saved.Clear();
        if (player) {
            player->TotalSessionStats().m_scores += restored;
            player->FigureSessionStats().m_scores += restored;
        }
    }
    // Reached without a profile or a player as well, so a choice still ends the pause and asks for
    // the display.
    auto& bus = Bus::Instance();
    BroadcastEventManagerExtensions::SetPauseGame(bus, false, SetPauseEventArgs::PauseReason::None);
    BroadcastEventManagerExtensions::BackToFirstPanel(bus, PanelType::HUDPanel);
}
