#pragma once
// The textures screen: the figure textures of the tables, bought with plastic and selected, over the menu scene
// dressed in a colour scheme of its own. It opens over the figure panel, whose turning preview wears the texture.

#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class BuyEventArg;
class Text;
class TextureSelectedEventArg;
class TargetFormRotator;
class SwipeFormsPanel;
class TextureSlot;
class UiImage;
namespace Interactives {
class Chromaticity;
}

/// Builds its slots at the first show.
class TexturePanel : public PanelContent {
public:
    static void Describe(::Type<TexturePanel>& type);

    void RefreshTitle();
    const std::vector<Ref<TextureSlot>>& Slots() const { return m_slots; }

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHide() override;

    Ref<Interactives::Chromaticity> m_chromaticity;
    Ref<Interactives::Chromaticity> m_chromaticityRandom;
    Ref<Text> m_titleText;
    std::string m_titleTextId = "TitleTexturePanel";
    Ref<TextureSlot> m_prototype;
    Ref<SceneObject> m_elementsParent;
    /// The selected texture, large in the preview's window, for when no figure page is under the screen to wear it.
    Ref<UiImage> m_swatch;
    bool m_isElementsCreated = false;

private:
    void OnBuy(const BuyEventArg& message);
    /// A newly selected texture: the preview gives a quarter turn on its platform, so that the change shows.
    void OnTextureSelected(const TextureSelectedEventArg& message);
    void RefreshSwatch();
    /// The figure panel under the screen, whose shown figure wears the texture; none when the screen stands alone.
    static SwipeFormsPanel* FigurePage();
    /// The rotator of the preview that wears the texture: the one the figure panel shows.
    static TargetFormRotator* PreviewRotator();
    std::vector<Ref<TextureSlot>> m_slots;
    bool m_subscribed = false;
};

/// One texture: its icon, its price while not bought, and the mark of the selected one.
class TextureSlot : public Component {
public:
    static void Describe(::Type<TextureSlot>& type);

    void Init(int textureNumber);
    void OnClick();
    void Select();
    void DeInit();
    void OnDestroy() override { DeInit(); }
    int Number() const { return m_number; }

    Ref<UiImage> m_icon;
    Ref<Text> m_priceText;
    Ref<SceneObject> m_selectedDummy;
    Ref<SceneObject> m_notBoughtDummy;
    /// Shown with the icon's number when the texture has no icon picture.
    Ref<Text> m_numberText;

private:
    void OnTextureSelected(const TextureSelectedEventArg& message);
    void RefreshSelected();
    int m_number = 0;
    bool m_subscribed = false;
};
