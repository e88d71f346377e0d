/*
 * Handles the answers on the rate-us board and stores them in Preferences under keys owned by
 * MessageBoardManager. Each answer writes its key first and then closes the board through that
 * manager. RateUsButton opens the store page without storing anything, so using it does not stop
 * the board from asking.
 */
#include "ui/bonus/RateUsPanel.h"

#include "core/bus/PanelMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"
#include "flow/text/TextHelpers.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"

void RateUsPanel::Describe(::Type<RateUsPanel>& type) {
    type.Base<MessageBoardPanel>()
        .Field("m_neverShowButton", &RateUsPanel::m_neverShowButton)
        .Field("m_laterButtonLaunchesCount", &RateUsPanel::m_laterButtonLaunchesCount)
        .Method("OnClickLater", &RateUsPanel::OnClickLater)
        .Method("OnClickRateUs", &RateUsPanel::OnClickRateUs)
        .Method("OnClickNeverShow", &RateUsPanel::OnClickNeverShow);
}

void RateUsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    MessageBoardPanel::OnShow(args);
    // The cast gives null for missing arguments or those of another kind, and the never-show
    // button is then hidden.
    auto* rateUs = dynamic_cast<MessageBoardRateUsArgs*>(args.get());
    if (m_neverShowButton) m_neverShowButton->SetActive(rateUs && rateUs->NeedShowThirdButton);
}

void RateUsPanel::OnClickLater() {
    // Stores a launch number, not a waiting time: at launch 10 with the default of 2, the value is
    // 12.
    Preferences::Get().SetInt(MessageBoardManager::RateUsNextShowLaunchCountKey,
                              Profile::Instance().ProfileData().GameLaunchesCount() + m_laterButtonLaunchesCount);
    HideBoard();
}

void RateUsPanel::OnClickRateUs() {
    // Recorded on the click itself, whether or not the player goes on to leave a rating.
    Preferences::Get().SetInt(MessageBoardManager::RateUsNeverShowKey, 1);
    TextProvider::OpenRateUsUrl(true);
    HideBoard();
}

void RateUsPanel::OnClickNeverShow() {
    Preferences::Get().SetInt(MessageBoardManager::RateUsNeverShowKey, 1);
    HideBoard();
}

void RateUsPanel::HideBoard() {
    BackPanelEventArg arg;
    arg.CurrentPanel = PanelType::MessageBoardRateUs;
    MessageBoardManager::Instance().Hide(arg);
}

void RateUsButton::Describe(::Type<RateUsButton>& type) {
    type.Base<Component>().Method("OnClick", &RateUsButton::OnClick);
}

void RateUsButton::OnClick() {
    TextProvider::OpenRateUsUrl(true);
}
