#pragma once
// The menu's carousel of element objects, and the swipe area that asks it for the previous or next element.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <vector>

class BuyEventArg;
class CanvasGroup;
class SceneObject;
namespace Effects::Player::Utils {
class EffectPlayerUtil;
}

/// An authored list of calls with the element they concern.
using SwitcherElementEvent = EventList<SceneObject*>;

/// Shows one of its elements at the current tag and moves elements between the previous, current and next tags
/// with eased moves. A filter decides which elements may be shown; navigation can wrap around; two arrows show
/// where there is somewhere to go. Moves that meet a running move are dropped.
class ElementSwitcher : public Component {
public:
    static void Describe(Type<ElementSwitcher>& type);
    ~ElementSwitcher() override;

    /// Appends `obj`, moves it under the parent keeping its local values and deactivates it.
    void AddElement(SceneObject* obj, bool withVisibleUpdate);
    /// Rebuilds the visible list from the filter; a filtered-out current element gives way to the first visible.
    void UpdateVisibleElements();
    /// Puts element `index` at the centre at once; nothing for an index out of range, filtered out or not visible,
    /// or before any element is current.
    void SetCurrentImmediately(int index);
    void OnShowPrev() { OnShowPrev(nullptr); }
    void OnShowNext() { OnShowNext(nullptr); }
    /// `groupForDisableInteract`, when given, takes no input while the move runs.
    void OnShowPrev(CanvasGroup* groupForDisableInteract);
    void OnShowNext(CanvasGroup* groupForDisableInteract);
    /// Moves to element `targetIndex`; nothing for the current element or one that is not visible.
    void OnShowTarget(int targetIndex, CanvasGroup* canvasGroup);
    bool IsVisibleElement(int index) const;
    /// The first visible index at or after `targetIndex`, else the last before it, else -1.
    int GetVisibleIndex(int targetIndex) const;
    void UpdateCurrentPosition();
    /// Shrinks the content (to scale 0) or grows it back.
    void DisableView();
    void EnableView();
    void UpdateButtons();
    /// Clears the current element and destroys every element.
    void Clear();

    std::function<bool(SceneObject*)> VisibleCondition;
    SceneObject* Target() const { return m_target.Get(); }
    bool ForceHideButtons = false;
    bool CircleNavigation() const { return m_circleNavigation; }
    void SetCircleNavigation(bool value);
    SceneObject* CurrentElement() const { return m_currentElement.Get(); }
    void SetCurrentElement(SceneObject* element);
    SceneObject* Parent() const { return m_parent.Get(); }
    float SwitchTime() const { return m_switchTime; }
    bool IsMoving() const { return m_moveCounter > 0; }
    const std::vector<Ref<SceneObject>>& Elements() const { return m_elements; }
    const std::vector<Ref<SceneObject>>& VisibleElements() const { return m_visibleElements; }
    SwitcherElementEvent& StartShowElement() { return m_startShowElement; }
    SwitcherElementEvent& EndShowElement() { return m_endShowElement; }
    SwitcherElementEvent& StartHideElement() { return m_startHideElement; }
    SwitcherElementEvent& EndHideElement() { return m_endHideElement; }
    SwitcherElementEvent& OnCurrentChanged() { return m_onCurrentChanged; }

    /// (current element, element coming in), when a previous or next move starts.
    Event<SceneObject*, SceneObject*> EventShowPrev;
    Event<SceneObject*, SceneObject*> EventShowNext;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The pose the tags give: local position, scale and rotation.
    struct Pose {
        Vec3 position{0};
        Vec3 scale{1};
        Quat rotation{1, 0, 0, 0};
    };
    Pose PoseOf(const SceneObject* tag) const;
    void ApplyPose(SceneObject& element, const Pose& pose) const;
    void ApplyPosition(SceneObject& element, const Pose& pose) const;
    int VisibleIndexOf(const SceneObject* element) const;
    void StartMove(SceneObject* element, SceneObject* from, SceneObject* to, bool showing, CanvasGroup* group);
    Routine Move(Ref<SceneObject> element, Ref<SceneObject> from, Ref<SceneObject> to, bool showing,
                 Ref<CanvasGroup> group);
    /// `from` of -1 starts at the arrow's current alpha.
    void FadeButton(bool prev, float from, float to, bool deactivateAtEnd);
    Routine AnimateButton(Ref<SceneObject> button, float from, float to, bool deactivateAtEnd);
    void ShowArrow(SceneObject* button, bool active);
    void PlayMoveEffect();
    void ScaleParent(float target);
    Routine AnimateScale(float target);
    void OnBuy(const BuyEventArg& message);
    static void Activate(SceneObject& element);

    float m_switchTime = 0.5f;      // seconds
    float m_hideButtonTime = 0.3f;  // seconds
    float m_hideDuration = 0.2f;    // seconds
    Ref<SceneObject> m_prevTag;
    Ref<SceneObject> m_currentTag;
    Ref<SceneObject> m_nextTag;
    Ref<SceneObject> m_parent;
    bool m_changePos = true;
    bool m_changeScale = false;
    bool m_changeRotation = false;
    bool m_circleNavigation = false;
    bool m_useScaleOnSwitch = true;
    Ref<SceneObject> m_prevButton;
    Ref<SceneObject> m_nextButton;
    Ref<Effects::Player::Utils::EffectPlayerUtil> m_effectUtil;
    int m_effectIndex = 2;
    SwitcherElementEvent m_startShowElement;
    SwitcherElementEvent m_endShowElement;
    SwitcherElementEvent m_startHideElement;
    SwitcherElementEvent m_endHideElement;
    SwitcherElementEvent m_onCurrentChanged;

    std::vector<Ref<SceneObject>> m_elements;
    std::vector<Ref<SceneObject>> m_visibleElements;
    int m_moveCounter = 0;
    Ref<SceneObject> m_currentElement;
    Ref<SceneObject> m_target;
    RoutineHandle m_prevFade;
    RoutineHandle m_nextFade;
    RoutineHandle m_scaleRoutine;
    bool m_subscribed = false;
};

/// Turns a horizontal drag on its area into one previous (drag right) or next (drag left) request per press.
class SwipeFormChanger : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(Type<SwipeFormChanger>& type);

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override { OnDrag(event); }
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& /*event*/) override {}

private:
    float m_deltaToSwipe = 15;  // pixels
    EventList<> m_onPrevEvent;
    EventList<> m_onNextEvent;
    bool m_processed = false;
};
