#pragma once
// The colours screen: every colour scheme of the tables, opened by score, bought all at once for plastic, and
// switched on or off for the runs while enough of them stay on.

#include "engine/scene/Routine.h"
#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class ColorElement;
class RectTransform;
class Text;
class UiImage;
namespace Interactives {
class IChromaticity;
}

/// Builds one element per scheme when it is created.
class ColorsPanel : public PanelContent {
public:
    static void Describe(::Type<ColorsPanel>& type);
    void OnCreate() override;

    void RefreshOpenedColorsText();
    void OnBuyAll();
    const std::vector<Ref<ColorElement>>& Elements() const { return m_createdElements; }

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHideFinish() override { PanelContent::OnHideFinish(); }

    Ref<ColorElement> m_colorElementPrototype;
    std::string m_iconsPath = "Textures/UI/Color/{0}";
    Ref<Text> m_openedColorsText;
    std::string m_openedColorsId = "CountOpenedColorsInTotal";
    Ref<SceneObject> m_buyAllDummy;
    Ref<SceneObject> m_bottomFrame;
    Ref<Text> m_buyAllCost;
    Ref<RectTransform> m_viewPort;
    Ref<RectTransform> m_targetViewPortWhenAllBought;
    float m_timeForSwitchRectTransform = 2;  // seconds
    std::string m_colorTipPanelId = "ColorTipPanel";
    std::vector<Ref<ColorElement>> m_createdElements;

private:
    /// The price of every scheme not bought yet; `allBought` tells whether there is none.
    int BuyAllSum(bool& allBought) const;
    Routine MoveViewPort();
};

/// One scheme: its icon, a mark while switched off, and the score it needs while not bought.
class ColorElement : public Component {
public:
    static void Describe(::Type<ColorElement>& type);

    /// The scheme's icon: the panel's pattern filled in with the scheme's name.
    static std::string IconPath(const std::string& iconsPath, const Interactives::IChromaticity& scheme);
    void Init(ColorsPanel& panel, Interactives::IChromaticity& scheme, const std::string& iconsPath);
    void RefreshView();
    void OnClick();
    Interactives::IChromaticity* Chromaticity() const;

    Ref<UiImage> m_mainImage;
    /// Painted with the scheme's sky, haze and figure colours when the scheme has no icon picture.
    std::vector<Ref<UiImage>> m_swatches;
    Ref<SceneObject> m_disabledDummy;
    Ref<SceneObject> m_notOpenedDummy;
    Ref<Text> m_notOpenedText;
    std::string m_notOpenedTextId = "ColorNeedScoreForOpen";

private:
    Ref<ColorsPanel> m_panel;
    Ref<Object> m_scheme;
};
