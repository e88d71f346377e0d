#pragma once
// The language screen: one button per supported language; the choice is live at once and saved, with the menu
// reloaded, when the screen closes on a language other than the one it opened with.

#include "core/localization/Language.h"
#include "ui/panels/PanelContent.h"

#include <string>

class Button;
class LangPanelElement;
class Text;

/// Builds its buttons when it first becomes active.
class LangPanel : public PanelContent {
public:
    static void Describe(::Type<LangPanel>& type);
    void OnCreate() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHideFinish() override;

    Ref<LangPanelElement> m_langPrototype;
    Language m_showPanelStartLang = Language::English;
};

/// The button of one language; not interactable while that language is current.
class LangPanelElement : public Component {
public:
    static void Describe(::Type<LangPanelElement>& type);

    void SetLang(const std::string& pathToSprites, Language language);
    void RefreshView();
    void OnClick();
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> m_button;
    Ref<Text> m_langText;
    Language m_targetLang = Language::English;

private:
    bool m_subscribed = false;
};
