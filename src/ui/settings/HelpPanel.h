#pragma once
// The help screen: illustrated pages with translated texts, paged through one at a time.

#include "progression/links/InterfaceRef.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/links/MainMenuLinks.h"

#include <string>
#include <vector>

class HelpPanelElement;
class Text;
class UiImage;

/// Makes its pages at the first show and hands them to its page carousel.
class HelpPanel : public PanelContent {
public:
    /// One page: a picture by resources path and the translation key of its text.
    struct HelpPanelElementConfig {
        static void Describe(::Type<HelpPanelElementConfig>& type);
        std::string m_imagePath;
        std::string m_helpId;
    };

    static void Describe(::Type<HelpPanel>& type);

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

    InterfaceRef<ElementSwitcherLink> m_switcher;
    std::vector<HelpPanelElementConfig> m_defaultHelpConfigs;
    Ref<HelpPanelElement> m_helpPanelPrototype;
    bool m_inited = false;
};

/// One help page.
class HelpPanelElement : public Component {
public:
    static void Describe(::Type<HelpPanelElement>& type);
    void Init(const HelpPanel::HelpPanelElementConfig& config);

    Ref<UiImage> m_mainImage;
    Ref<Text> m_helpText;
};

/// A carousel that shows one of its elements at a time, with previous and next arrows that show only where they
/// lead somewhere, and a page count.
class PageSwitcher : public Component, public ElementSwitcherLink {
public:
    static void Describe(::Type<PageSwitcher>& type);

    void AddElement(SceneObject& element, bool updateVisibility) override;
    void UpdateVisibleElements() override;
    void ShowNext() { ShowElement(m_current + 1); }
    void ShowPrev() { ShowElement(m_current - 1); }
    /// Nothing for the current index or one out of range.
    void ShowElement(int index);
    int Current() const { return m_current; }
    int Count() const { return static_cast<int>(m_elements.size()); }

    Ref<SceneObject> m_prevArrow;
    Ref<SceneObject> m_nextArrow;
    Ref<Text> m_counterText;

private:
    std::vector<Ref<SceneObject>> m_elements;
    int m_current = 0;
};
