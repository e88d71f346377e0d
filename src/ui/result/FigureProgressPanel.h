#pragma once
// The offer at the start of a single-figure run to carry on the saved score and task results of the figure's last
// run, for plastic or for a video, or to start afresh.

#include "ui/panels/PanelContent.h"

#include <cstdint>

class CanvasGroup;
class Text;
namespace AdsTypes {
enum class Result : int32_t;
}

/// Raised by the heads-up display over a paused run; left only by its three buttons. Whatever the choice, the
/// saved last run is cleared, the run resumes and the display comes back. Buying with less plastic than the price
/// opens the not-enough-plastic board and leaves the offer up.
class FigureProgressPanel : public PanelContent {
public:
    static void Describe(::Type<FigureProgressPanel>& type);

    void OnContinue();
    void OnBuyForPlastic();
    void OnPlayAds();
    void OnBackClick() override {}
    void OnBackToFirstClick() override {}

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHide() override;

private:
    void ReturnToHud(bool withApplyTotalStats);
    void OnVideoResult(AdsTypes::Result result);
    int Price() const;

    Ref<SceneObject> m_buyForPlasticDummy;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Text> m_plasticCost;
    /// Closed by a button: later taps during the hide do nothing.
    bool m_closing = false;
};
