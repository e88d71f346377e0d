#pragma once
// The help screen: illustrated pages with translated texts, paged through one at a time.

#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class ElementSwitcher;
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

    Ref<ElementSwitcher> m_switcher;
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
