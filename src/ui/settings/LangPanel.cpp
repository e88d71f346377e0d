/*
 * Clones a prototype button for each supported language, loads a language as soon as its button is
 * tapped, and puts off the save and the menu restart until the panel has closed. The TextManager's
 * current language is the shared state: OnShow notes it, OnClick replaces it, enabled buttons
 * refresh on EventLanguageChanged, and OnHideFinish compares it with the noted one.
 */
#include "ui/settings/LangPanel.h"

#include "core/GameMode.h"
#include "core/localization/TextManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/MainManager.h"
#include "flow/text/TextHelpers.h"
#include "progression/profile/Profile.h"
#include "ui/widgets/AnalyticsEvents.h"

using Localization::TextManager;

void LangPanel::Describe(::Type<LangPanel>& type) {
    type.Base<PanelContent>().Field("m_langPrototype", &LangPanel::m_langPrototype);
}

void LangPanel::OnCreate() {
    PanelContent::OnCreate();
    if (!m_langPrototype) return;
    SceneObject& prototype = m_langPrototype->Owner();
    for (Language language : TextManager::Instance().SupportedLanguages()) {
        SceneObject* copy = SceneObject::Instantiate(prototype, prototype.Parent());
        if (auto* element = copy->GetComponent<LangPanelElement>()) element->SetLang({}, language);
    }
    prototype.SetActive(false);
}

void LangPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // Noted at each show, so the comparison in OnHideFinish covers this opening alone.
    m_showPanelStartLang = TextManager::Instance().CurrentLanguage();
}

void LangPanel::OnHideFinish() {
    PanelContent::OnHideFinish();
    TextManager& texts = TextManager::Instance();
    // Going from English to French and back to English ends where it began, so this returns before
    // the save and the restart.
    if (!texts.CurrentLanguageChanged || texts.CurrentLanguage() == m_showPanelStartLang) return;
    // Cleared here so that the next hide does not act on the same change again.
    texts.CurrentLanguageChanged = false;
    texts.SaveCurrentLanguage();
    MenuAnalytics::Send("StartMenu", {{"FromPanel", PanelTypeName(LastType())},
                                      {"GameMode", MenuAnalytics::ModeName(Profile::Instance().LastGameMode())},
                                      {"FormaName", "None"},
                                      {"FormaIndex", "-1"}});
    MainManager::Instance().StartMenu(true, false);
}

void LangPanelElement::Describe(::Type<LangPanelElement>& type) {
    type.Base<Component>()
        .Field("m_button", &LangPanelElement::m_button)
        .Field("m_langText", &LangPanelElement::m_langText)
        .Field("m_targetLang", &LangPanelElement::m_targetLang)
        .Method("OnClick", &LangPanelElement::OnClick);
}

void LangPanelElement::SetLang(const std::string& /*pathToSprites*/, Language language) {
    Owner().SetActive(true);
    m_targetLang = language;
    Owner().SetName(LanguageNames::ToString(language));
    if (m_langText) m_langText->SetText(TextProvider::GetLanguageAbbreviation(static_cast<int>(language)));
    // An OnEnable that ran before m_targetLang was set compared with the former language, so the
    // view is worked out again.
    RefreshView();
}

void LangPanelElement::RefreshView() {
    if (m_button) m_button->SetInteractable(TextManager::Instance().CurrentLanguage() != m_targetLang);
}

void LangPanelElement::OnClick() {
    TextManager::Instance().LoadAsCurrent(m_targetLang);
}

void LangPanelElement::OnEnable() {
    // The flag pairs each Add with one Remove, so a repeated enable adds no second handler. The
    // refresh below catches a language change made while the button was disabled and not
    // listening.
    if (!m_subscribed) TextManager::Instance().EventLanguageChanged.Add(this, &LangPanelElement::RefreshView);
    m_subscribed = true;
    RefreshView();
}

void LangPanelElement::OnDisable() {
    if (m_subscribed) {
        // The manager may already be gone when the button is disabled; then there is nothing to
        // remove the handler from.
        if (auto* texts = TextManager::TryInstance())
            texts->EventLanguageChanged.Remove(this, &LangPanelElement::RefreshView);
    }
    m_subscribed = false;
}
