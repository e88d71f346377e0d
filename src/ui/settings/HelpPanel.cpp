/*
 * Turns a list of picture-and-text configurations into pages by cloning one prototype object, and
 * hands the clones to the switcher. HelpPanel runs the loop once and refreshes the switcher at
 * each show, while HelpPanelElement fills one clone from its configuration.
 */
#include "ui/settings/HelpPanel.h"

#include "core/localization/TextManagerExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/menu/ElementSwitcher.h"

void HelpPanel::HelpPanelElementConfig::Describe(::Type<HelpPanelElementConfig>& type) {
    type.Field("m_imagePath", &HelpPanelElementConfig::m_imagePath)
        .ResourcesPath()
        .Field("m_helpId", &HelpPanelElementConfig::m_helpId);
}

void HelpPanel::Describe(::Type<HelpPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_switcher", &HelpPanel::m_switcher)
        .Field("m_defaultHelpConfigs", &HelpPanel::m_defaultHelpConfigs)
        .Field("m_helpPanelPrototype", &HelpPanel::m_helpPanelPrototype);
}

void HelpPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // The flag keeps a second show from adding the pages again. It stays false while there is no
    // prototype, so a later show tries anew.
    if (!m_inited && m_helpPanelPrototype) {
        m_inited = true;
        SceneObject& prototype = m_helpPanelPrototype->Owner();
        for (const HelpPanelElementConfig& config : m_defaultHelpConfigs) {
            SceneObject* page = SceneObject::Instantiate(prototype, prototype.Parent());
            page->SetActive(true);
            if (auto* element = page->GetComponent<HelpPanelElement>()) element->Init(config);
            if (m_switcher) m_switcher->AddElement(page, false);
        }
        // Hidden only after the loop, as it is a pattern and not a page: three configurations give
        // three clones, with the prototype out of sight.
        prototype.SetActive(false);
    }
    if (m_switcher) m_switcher->UpdateVisibleElements();
}

void HelpPanelElement::Describe(::Type<HelpPanelElement>& type) {
    type.Base<Component>()
        .Field("m_mainImage", &HelpPanelElement::m_mainImage)
        .Field("m_helpText", &HelpPanelElement::m_helpText);
}

void HelpPanelElement::Init(const HelpPanel::HelpPanelElementConfig& config) {
    // An empty path clears the picture, so a clone does not keep the one copied from the
    // prototype.
    if (m_mainImage)
        m_mainImage->texture = config.m_imagePath.empty() ? nullptr : Resources::Load<Texture>(config.m_imagePath);
    if (m_helpText) m_helpText->SetText(Localization::Utils::TextManagerExtensions::Translate(config.m_helpId));
}
