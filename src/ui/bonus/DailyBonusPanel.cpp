/*
 * Builds the row of daily rewards, pays the due one on closing, and opens the screen from the
 * menu. DailyBonusPanel copies a prototype once per balance row and marks each copy from the
 * profile's count of days taken. The take button only plays the effect and schedules a close; the
 * payment happens in OnHide, so every way of hiding the panel goes through it. DailyBonusOpener
 * listens on the broadcast bus and asks for the panel while the profile's NeedMarkDailyBonus is
 * set.
 */
#include "ui/bonus/DailyBonusPanel.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/MainManager.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

namespace {

/// The panel object's own canvas group, else the first one of its children, inactive ones included.
CanvasGroup* FirstCanvasGroup(SceneObject& root) {
    if (auto* group = root.GetComponent<CanvasGroup>()) return group;
    return root.GetComponentInChildren<CanvasGroup>(true);
}

}  // namespace

void DailyBonusPanel::Describe(::Type<DailyBonusPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_prototype", &DailyBonusPanel::m_prototype)
        .Field("m_backAfterEffectTime", &DailyBonusPanel::m_backAfterEffectTime)
        .Method("PlayEffectAndBack", &DailyBonusPanel::PlayEffectAndBack);
}

void DailyBonusPanel::OnCreate() {
    // The panel's own creation: no main canvas group, so its Back is never held by the take button's lock.
    if (!m_prototype) return;
    SceneObject& prototype = m_prototype->Owner();
    const int marked = Profile::Instance().ProfileData().DailyBonusMarkedCount();
    const auto& rows = BalanceManager::Instance().DailyBonuses();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SceneObject* copy = SceneObject::Instantiate(prototype, prototype.Parent());
        auto* element = copy->GetComponent<DailyBonusElement>();
        if (!element) continue;
        // With 2 days marked, rows 0 and 1 show as taken and row 2 is the current one. If the
        // count has reached the number of rows, no row is current.
        element->Init(rows[i].DayNumber(), rows[i].BonusPlastic(), i < marked, i == marked);
        m_createdElements.emplace_back(element);
    }
    // Hidden only after the copying. The copies do not depend on the prototype's state, because
    // Init switches each of them on.
    prototype.SetActive(false);
}

void DailyBonusPanel::PlayEffectAndBack() {
    if (CanvasGroup* group = FirstCanvasGroup(Owner())) group->interactable = false;
    for (const Ref<DailyBonusElement>& element : m_createdElements)
        if (element && element->IsCurrent) element->m_giveBonusEffect.PlayEffectInPos();
    // Any close still waiting is cancelled first, so a second call restarts the wait and leaves a
    // single OnBackClick pending.
    StopRoutine(m_delayedBack);
    m_delayedBack = CallLater(m_backAfterEffectTime, [this] { OnBackClick(); });
}

void DailyBonusPanel::OnHide() {
    // The panel may be hidden before the delay is over, and the pending OnBackClick would then act
    // on a screen that is already closed.
    StopRoutine(m_delayedBack);
    m_delayedBack = {};
    Profile& profile = Profile::Instance();
    // The flag is tested here because the panel can also be hidden when nothing is due. The
    // profile is saved straight after marking, so the reward does not wait for a later save.
    if (profile.ProfileData().NeedMarkDailyBonus) {
        profile.ProfileData().MarkDailyBonus();
        profile.Save();
    }
    PanelContent::OnHide();
}

void DailyBonusElement::Describe(::Type<DailyBonusElement>& type) {
    type.Base<Component>()
        .Field("m_numberOfDayText", &DailyBonusElement::m_numberOfDayText)
        .Field("m_plasticBonusText", &DailyBonusElement::m_plasticBonusText)
        .Field("m_plasticBonusTextId", &DailyBonusElement::m_plasticBonusTextId)
        .Field("m_markedObject", &DailyBonusElement::m_markedObject)
        .Field("m_currentImage", &DailyBonusElement::m_currentImage)
        .Field("m_notCurrentImage", &DailyBonusElement::m_notCurrentImage)
        .Field("m_giveBonusEffect", &DailyBonusElement::m_giveBonusEffect)
        .Method("PlayEffect", &DailyBonusElement::PlayEffect);
}

// Fills one row; every label and image is optional. IsCurrent is kept because PlayEffectAndBack
// uses it to find the element whose effect to play. Exactly one of the two background images is
// enabled when both are set.
void DailyBonusElement::Init(int day, int plastic, bool marked, bool current) {
    IsCurrent = current;
    if (m_numberOfDayText) m_numberOfDayText->SetText(std::to_string(day));
    if (m_plasticBonusText)
        m_plasticBonusText->SetText(
            Localization::Utils::TextManagerExtensions::Translate(m_plasticBonusTextId, plastic));
    if (m_markedObject) m_markedObject->SetActive(marked);
    if (m_currentImage) m_currentImage->SetEnabled(current);
    if (m_notCurrentImage) m_notCurrentImage->SetEnabled(!current);
    Owner().SetActive(true);
}

void DailyBonusElement::PlayEffect() {
    m_giveBonusEffect.PlayEffectInPos();
}

void DailyBonusOpener::Describe(::Type<DailyBonusOpener>& type) {
    type.Base<Component>();
}

void DailyBonusOpener::OnEnable() {
    // The flag pairs each Add with one Remove, so repeated enables never subscribe twice.
    if (!m_subscribed) BroadcastEvent::BroadcastEventManager::Instance().Add(this, &DailyBonusOpener::OnPanelShowed);
    m_subscribed = true;
}

void DailyBonusOpener::OnDisable() {
    if (m_subscribed) BroadcastEvent::BroadcastEventManager::Instance().Remove(this, &DailyBonusOpener::OnPanelShowed);
    m_subscribed = false;
}

void DailyBonusOpener::OnPanelShowed(const PanelShowedEvent& message) {
    // Only these two menu panels trigger the opening. The daily-bonus panel's own shown message
    // fails this test, so opening it cannot set off another request.
    if (message.PanelType != PanelType::SwipeFormsPanel && message.PanelType != PanelType::SelectModePanel) return;
    if (!Profile::Instance().ProfileData().NeedMarkDailyBonus) return;
    if (BalanceManager::Instance().DailyBonuses().empty()) return;
    MainManager* manager = MainManager::TryInstance();
    if (!manager || manager->BackButtonDisabled) return;  // a tip is showing
    BroadcastEventManagerExtensions::ShowPanel(BroadcastEvent::BroadcastEventManager::Instance(),
                                               PanelType::DailyBonusPanel);
}
