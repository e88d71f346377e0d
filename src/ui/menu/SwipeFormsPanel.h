#pragma once
// The main menu's figure panel: one mode page per offered mode, the page of the last mode shown.

#include "core/GameMode.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/math/Math.h"
#include "player/rotation/InnertiaRotator.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/links/MainMenuLinks.h"

#include <memory>
#include <vector>

class BackPanelEventArg;
class BuyEventArg;
class ModeSlider;
class RectTransform;
struct MessageBoardPanelShowArgs;

/// Builds its pages at the first show and keeps them for its life. It shares the touch area, the recogniser and the
/// rotation template among the pages' previews, forces the rate-us board once a configured figure is bought, and
/// hides the pages' arrows while a message board is up. The mode list lies beneath it on the screen stack.
class SwipeFormsPanel : public PanelContent, public SwipeFormsPanelLink {
public:
    static void Describe(::Type<SwipeFormsPanel>& type);
    SwipeFormsPanel();
    ~SwipeFormsPanel() override;

    /// The first page whose mode is the profile's last game mode, or none.
    ModeSlider* TargetSlider() const;
    ModeSliderLink* GetTargetMode() const override;
    SceneObject* Holder() const override { return m_modeSubPanelParent.Get(); }
    const std::vector<Ref<ModeSlider>>& Sliders() const { return m_modeSliders; }

    /// The touch rectangle (pixels, origin bottom-left) that a rectangle's anchors cover on the screen.
    static Rect GetSwipeRectByRect(const RectTransform& rect);
    Rect SwipeRect() const;

    /// Carousel filters: in the single mode every figure up to one past the last bought one; else bought figures.
    static bool FormVisibleConditionSingle(SceneObject* element);
    static bool FormVisibleConditionFree(SceneObject* element);

    void OnBackClick() override;
    void DeInit();

    // Buttons that only note their press in the log; no screen carries them.
    void OnTrophiesButtonClick();
    void OnStatsButtonClick();
    void OnShareButtonClick();
    void OnSocialButtonClick();
    void OnRateClick();
    void OnDestroy() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnShowFinish() override;
    void OnHide() override;
    void OnHideFinish() override;

private:
    void Build();
    /// After a run that ended by death, counts this show; every fifth such show asks for the promotion video.
    void CountShowAfterDeath();
    bool CheckRateUs();
    void OnSomeBought(const BuyEventArg& message);
    void OnMessageStartShow(MessageBoardPanelShowArgs* args);
    void OnMessageStartHide(const BackPanelEventArg& args);
    void SubscribeBoards(bool subscribe);
    void SetMenuVisualsAlpha(float alpha);

    Ref<SceneObject> m_modeSubPanelParent;
    Ref<ModeSlider> m_modeSubPanelTemplate;
    InnertiaRotator m_innertiaRotator;
    Ref<RectTransform> m_swipeRect;
    int m_formNumberForShowRateus = 6;
    AnyTouchRecognizer m_touchRecognizer;
    std::vector<Ref<ModeSlider>> m_modeSliders;
    bool m_inited = false;
    bool m_boardsSubscribed = false;
    bool m_buySubscribed = false;
};
