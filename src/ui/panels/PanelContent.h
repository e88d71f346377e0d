#pragma once
// The base of every screen and board: its show and hide sequence, its overridable steps and the three panel events
// it posts on the bus.

#include "core/PanelType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <memory>
#include <string>

class Animation;
class CanvasGroup;
struct PanelShowArgs;

/// The component on the root of a screen or board template. Everything visible hangs under its animated dummy,
/// which is active exactly while the panel is up. Show and hide play named clips and post PanelShowStartEvent,
/// PanelShowedEvent and PanelHideFinishEvent with the type of the last arguments. A hiding panel takes no pointer
/// input, so a second tap on a closing screen reaches nothing of it.
class PanelContent : public Component {
public:
    static void Describe(::Type<PanelContent>& type);

    /// Activates the dummy, runs OnShow and the show list, then plays the show clip; OnShowFinish at its end.
    void Show(std::shared_ptr<PanelShowArgs> args);
    /// Runs the hide list and OnHide, then plays the hide clip; OnHideFinish at its end. A show still animating
    /// does not finish any more.
    void Hide();
    /// Keeps the arguments of an entry put on a stack without a show.
    void SetArgsWithoutShow(std::shared_ptr<PanelShowArgs> args) { m_lastArgs = std::move(args); }

    template <typename R>
    void AddShowCallback(R* receiver, void (R::*method)()) {
        m_onShowEvent.Listeners().Add(receiver, method);
    }
    template <typename R>
    void RemoveShowCallback(R* receiver, void (R::*method)()) {
        m_onShowEvent.Listeners().Remove(receiver, method);
    }
    template <typename R>
    void AddHideCallback(R* receiver, void (R::*method)()) {
        m_onHideEvent.Listeners().Add(receiver, method);
    }
    template <typename R>
    void RemoveHideCallback(R* receiver, void (R::*method)()) {
        m_onHideEvent.Listeners().Remove(receiver, method);
    }

    /// From the end of the show clip until the next hide begins.
    bool IsShown() const { return m_isShown; }
    /// While a show or hide clip plays.
    bool IsShowHideProcess() const { return m_isShowHideProcess; }
    SceneObject* AnimatedDummy() const { return m_animatedDummy.Get(); }
    /// The canvas group on the dummy, found when the content was created; none for kinds with their own creation.
    CanvasGroup* MainCanvasGroup() const { return m_mainCanvasGroup.Get(); }
    /// Whether the dummy is active.
    bool IsActive() const;
    void SetActive(bool active);
    const std::shared_ptr<PanelShowArgs>& LastArgs() const { return m_lastArgs; }
    /// The type of the last arguments (the serving loader's once a stack has shown it).
    PanelType LastType() const;

    /// Back from this screen: a back request for its type, unless its main canvas group is not interactable.
    virtual void OnBackClick();
    /// Back to the first screen of its stack, always.
    virtual void OnBackToFirstClick();

    void OnCreate() override;

protected:
    /// The show clip has ended: the panel is shown. Overrides call the base first.
    virtual void OnShowFinish();
    /// The hide clip has ended: the dummy goes inactive. Overrides call the base first.
    virtual void OnHideFinish();
    /// The show begins: the analytics event and PanelShowStartEvent. Overrides call the base first.
    virtual void OnShow(const std::shared_ptr<PanelShowArgs>& args);
    virtual void OnHide() {}

    Ref<Animation> m_animation;
    /// Empty: no clip, the show completes in the same frame.
    std::string m_showPanelAnimName = "SimplePanelShow";
    std::string m_hidePanelAnimName = "SimplePanelHide";
    Ref<SceneObject> m_animatedDummy;
    EventList<> m_onShowEvent;
    EventList<> m_onHideEvent;

    std::shared_ptr<PanelShowArgs> m_lastArgs;
    bool m_isShown = false;
    Ref<CanvasGroup> m_mainCanvasGroup;

private:
    void StartAnimation(const std::string& animName, void (PanelContent::*completion)());
    Routine AnimAsync(std::string animName, void (PanelContent::*completion)());
    /// Lets the pointer reach the panel's widgets, or keeps it off them while the panel hides.
    void SetPointerInput(bool enabled);

    bool m_isShowHideProcess = false;
    RoutineHandle m_animationRoutine;
    /// Made at the first hide on the content's root; not authored.
    Ref<CanvasGroup> m_inputGuard;
};

/// The name of a panel type, as the analytics events and logs spell it; the number when it has no name.
std::string PanelTypeName(PanelType type);
