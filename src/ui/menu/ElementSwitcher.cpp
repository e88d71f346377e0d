/*
 * Runs a carousel: a list of elements, the filtered list of those that may be shown, and one
 * current element resting at the current tag. A previous, next or target request starts two Move
 * routines, one taking the current element out and one bringing the new one in; m_moveCounter
 * counts them, and requests are refused until it is back at 0. The current element changes only
 * when the incoming move ends, which also settles the arrows. The filtered list is a snapshot, so
 * UpdateVisibleElements has to run after elements or the filter change. A separate swipe component
 * turns drags into previous and next events.
 */
#include "ui/menu/ElementSwitcher.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/helpers/ObjectAvailableCondition.h"
#include "core/helpers/SceneObjectExtension.h"
#include "effects/player/PlayerUtils.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

using BroadcastEvent::BroadcastEventManager;

namespace {
/// The normalised blend of two rotations, the short way round.
Quat Nlerp(const Quat& a, const Quat& b, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // other sign lies nearer; without the flip the blend would turn the long way round.
    Quat end = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1 - t) + end * t);
}
}  // namespace

void ElementSwitcher::Describe(Type<ElementSwitcher>& type) {
    type.Base<Component>()
        .Field("m_switchTime", &ElementSwitcher::m_switchTime)
        .Field("m_hideButtonTime", &ElementSwitcher::m_hideButtonTime)
        .Field("m_hideDuration", &ElementSwitcher::m_hideDuration)
        .Field("m_prevTag", &ElementSwitcher::m_prevTag)
        .Field("m_currentTag", &ElementSwitcher::m_currentTag)
        .Field("m_nextTag", &ElementSwitcher::m_nextTag)
        .Field("m_parent", &ElementSwitcher::m_parent)
        .Field("m_changePos", &ElementSwitcher::m_changePos)
        .Field("m_changeScale", &ElementSwitcher::m_changeScale)
        .Field("m_changeRotation", &ElementSwitcher::m_changeRotation)
        .Field("m_circleNavigation", &ElementSwitcher::m_circleNavigation)
        .Field("m_useScaleOnSwitch", &ElementSwitcher::m_useScaleOnSwitch)
        .Field("m_prevButton", &ElementSwitcher::m_prevButton)
        .Field("m_nextButton", &ElementSwitcher::m_nextButton)
        .Field("m_effectUtil", &ElementSwitcher::m_effectUtil)
        .Field("m_effectIndex", &ElementSwitcher::m_effectIndex)
        .Field("m_startShowElement", &ElementSwitcher::m_startShowElement)
        .Field("m_endShowElement", &ElementSwitcher::m_endShowElement)
        .Field("m_startHideElement", &ElementSwitcher::m_startHideElement)
        .Field("m_endHideElement", &ElementSwitcher::m_endHideElement)
        .Field("m_onCurrentChanged", &ElementSwitcher::m_onCurrentChanged)
        .Method("OnShowPrev", static_cast<void (ElementSwitcher::*)()>(&ElementSwitcher::OnShowPrev))
        .Method("OnShowNext", static_cast<void (ElementSwitcher::*)()>(&ElementSwitcher::OnShowNext))
        .Method("DisableView", &ElementSwitcher::DisableView)
        .Method("EnableView", &ElementSwitcher::EnableView)
        .Method("UpdateButtons", &ElementSwitcher::UpdateButtons);
}

ElementSwitcher::~ElementSwitcher() {
    // The bus was given a pointer to this object, so a component destroyed while still subscribed
    // has to withdraw it here.
    if (m_subscribed) BroadcastEventManager::Instance().Remove(this, &ElementSwitcher::OnBuy);
}

void ElementSwitcher::OnEnable() {
    if (!m_subscribed) {
        BroadcastEventManager::Instance().Add(this, &ElementSwitcher::OnBuy);
        m_subscribed = true;
    }
    // Purchases announced while the component was disabled did not reach it, so the handler is run
    // once by hand to catch up.
    OnBuy(BuyEventArg());
}

void ElementSwitcher::OnDisable() {
    if (!m_subscribed) return;
    BroadcastEventManager::Instance().Remove(this, &ElementSwitcher::OnBuy);
    m_subscribed = false;
}

// An element whose condition is not met stays inactive even when it is the current one. OnBuy
// comes back here so that the element appears once its condition holds.
void ElementSwitcher::Activate(SceneObject& element) {
    auto* condition = element.GetComponent<ObjectAvailableCondition>();
    SceneObjectExtension::TrySetActive(element, condition ? condition->IsAvailable() : true);
}

// Without `withVisibleUpdate` the element is stored but stays out of the visible list, so
// navigation cannot reach it until UpdateVisibleElements runs. That allows a batch to be added
// with a single rebuild at the end.
void ElementSwitcher::AddElement(SceneObject* obj, bool withVisibleUpdate) {
    if (!obj) return;
    m_elements.emplace_back(obj);
    obj->SetParent(m_parent.Get(), false);
    SceneObjectExtension::TrySetActive(*obj, false);
    if (withVisibleUpdate)
        UpdateVisibleElements();
    else
        UpdateButtons();
}

bool ElementSwitcher::IsVisibleElement(int index) const {
    if (index < 0 || index >= static_cast<int>(m_elements.size())) return false;
    SceneObject* element = m_elements[index].Get();
    if (!element) return false;
    return !VisibleCondition || VisibleCondition(element);
}

// Keeps the order of m_elements, so neighbours in the visible list are neighbours for the arrows.
// Elements that have been destroyed are skipped but keep their slot in m_elements, which leaves
// the other indices unchanged.
void ElementSwitcher::UpdateVisibleElements() {
    m_visibleElements.clear();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        SceneObject* element = m_elements[i].Get();
        if (!element) continue;
        if (IsVisibleElement(static_cast<int>(i)))
            m_visibleElements.emplace_back(element);
        else if (element == m_currentElement.Get())
            SetCurrentElement(nullptr);
    }
    // Reached when nothing was current yet or the loop has just dropped the current element. The
    // replacement is put in place without a move, so of the element events only m_onCurrentChanged
    // fires.
    if (!m_currentElement && !m_visibleElements.empty()) {
        SceneObject& first = *m_visibleElements.front();
        SetCurrentElement(&first);
        Activate(first);
        UpdateCurrentPosition();
    }
    UpdateButtons();
}

// Gives a position in the visible list, not in m_elements. With elements A, B, C and B filtered
// out, C has index 2 in m_elements and 1 here.
int ElementSwitcher::VisibleIndexOf(const SceneObject* element) const {
    if (!element) return -1;
    for (size_t i = 0; i < m_visibleElements.size(); ++i)
        if (m_visibleElements[i].Get() == element) return static_cast<int>(i);
    return -1;
}

// Takes and returns indices into m_elements. With five elements of which only 0 and 1 are visible,
// a target of 3 tries 3 and 4, then 3, 2 and 1, and returns 1. Targets outside the list are
// clamped by the two loop starts.
int ElementSwitcher::GetVisibleIndex(int targetIndex) const {
    int count = static_cast<int>(m_elements.size());
    for (int i = std::max(targetIndex, 0); i < count; ++i)
        if (IsVisibleElement(i)) return i;
    for (int i = std::min(targetIndex, count - 1); i >= 0; --i)
        if (IsVisibleElement(i)) return i;
    return -1;
}

void ElementSwitcher::SetCurrentElement(SceneObject* element) {
    // Setting the same element again raises no event, so listeners hear real changes only.
    if (m_currentElement.Get() == element) return;
    m_currentElement = element;
    m_onCurrentChanged.Invoke(element);
    UpdateButtons();
}

void ElementSwitcher::SetCircleNavigation(bool value) {
    if (m_circleNavigation == value) return;
    m_circleNavigation = value;
    UpdateButtons();
}

// A missing tag gives the default pose: the origin, scale 1 and no rotation.
ElementSwitcher::Pose ElementSwitcher::PoseOf(const SceneObject* tag) const {
    Pose pose;
    if (!tag) return pose;
    // Interface elements are placed by their anchored position, which the layout turns into the local one.
    auto* rect = tag->GetComponent<RectTransform>();
    pose.position = rect ? Vec3(rect->anchoredPosition, 0) : tag->LocalPosition();
    pose.scale = tag->LocalScale();
    pose.rotation = tag->LocalRotation();
    return pose;
}

// Chooses by the element's own kind, as PoseOf does by the tag's. For an interface element the
// depth of the pose is dropped.
void ElementSwitcher::ApplyPosition(SceneObject& element, const Pose& pose) const {
    if (auto* rect = element.GetComponent<RectTransform>())
        rect->anchoredPosition = Vec2(pose.position);
    else
        element.SetLocalPosition(pose.position);
}

void ElementSwitcher::ApplyPose(SceneObject& element, const Pose& pose) const {
    if (m_changePos) ApplyPosition(element, pose);
    if (m_changeScale) element.SetLocalScale(pose.scale);
    if (m_changeRotation) element.SetLocalRotation(pose.rotation);
}

void ElementSwitcher::SetCurrentImmediately(int index) {
    if (index < 0 || index >= static_cast<int>(m_elements.size())) return;
    if (!IsVisibleElement(index)) return;
    SceneObject* element = m_elements[index].Get();
    // The filter was asked just now, but the visible list dates from the last rebuild, so an
    // element added since without an update is turned down here.
    if (VisibleIndexOf(element) < 0 || !m_currentElement) return;
    SceneObject* old = m_currentElement.Get();
    if (element != old) SceneObjectExtension::TrySetActive(*old, false);
    ApplyPose(*element, PoseOf(m_currentTag.Get()));
    Activate(*element);
    m_target = element;
    m_startShowElement.Invoke(element);
    m_startHideElement.Invoke(old);
    m_endShowElement.Invoke(element);
    m_endHideElement.Invoke(old);
    // The current element changes last: during the four events above, CurrentElement still gives
    // the old element while Target already gives the new one.
    SetCurrentElement(element);
}

void ElementSwitcher::OnShowPrev(CanvasGroup* groupForDisableInteract) {
    if (m_moveCounter > 0) return;
    int a = VisibleIndexOf(m_currentElement.Get());
    int n = static_cast<int>(m_visibleElements.size());
    if (a < 0 || n == 0) return;
    // Adding n keeps the left side of the remainder from going negative: with n = 3 and a = 0 the
    // target is (0 + 3 - 1) % 3 = 2, the last element. Without wrap-around it is -1 and the
    // request ends below.
    int target = m_circleNavigation ? (a + n - 1) % n : a - 1;
    if (target < 0 || target >= n) return;
    SceneObject* current = m_currentElement.Get();
    SceneObject* incoming = m_visibleElements[target].Get();
    EventShowPrev.Invoke(current, incoming);
    StartMove(current, m_currentTag.Get(), m_nextTag.Get(), false, nullptr);
    StartMove(incoming, m_prevTag.Get(), m_currentTag.Get(), true, groupForDisableInteract);
    // Arrows change only at the ends of the list. Leaving index 1 arrives at 0, so the previous
    // arrow fades out; leaving the last index makes a next element available, so the next arrow
    // fades in. With two elements both happen in the same move.
    if (!m_circleNavigation) {
        if (a == 1) FadeButton(true, 1, 0, true);
        if (a == n - 1) FadeButton(false, 0, 1, false);
    }
    PlayMoveEffect();
}

void ElementSwitcher::OnShowNext(CanvasGroup* groupForDisableInteract) {
    if (m_moveCounter > 0) return;
    int a = VisibleIndexOf(m_currentElement.Get());
    int n = static_cast<int>(m_visibleElements.size());
    if (a < 0 || n == 0) return;
    int target = m_circleNavigation ? (a + n + 1) % n : a + 1;
    if (target < 0 || target >= n) return;
    SceneObject* current = m_currentElement.Get();
    SceneObject* incoming = m_visibleElements[target].Get();
    EventShowNext.Invoke(current, incoming);
    StartMove(current, m_currentTag.Get(), m_prevTag.Get(), false, nullptr);
    StartMove(incoming, m_nextTag.Get(), m_currentTag.Get(), true, groupForDisableInteract);
    // The mirror of OnShowPrev: leaving index 0 brings the previous arrow in, and leaving n - 2
    // arrives at the last element, so the next arrow goes out.
    if (!m_circleNavigation) {
        if (a == 0) FadeButton(true, 0, 1, false);
        if (a == n - 2) FadeButton(false, 1, 0, true);
    }
    PlayMoveEffect();
}

// `targetIndex` counts in m_elements, while the arrows are worked out from the element's place in
// the visible list.
void ElementSwitcher::OnShowTarget(int targetIndex, CanvasGroup* canvasGroup) {
    if (m_moveCounter > 0) return;
    if (targetIndex < 0 || targetIndex >= static_cast<int>(m_elements.size())) return;
    SceneObject* element = m_elements[targetIndex].Get();
    SceneObject* current = m_currentElement.Get();
    int t = VisibleIndexOf(element);
    // Only a visible element other than the current one can come in: a move of the current element onto itself
    // would hide what it shows.
    if (!current || t < 0 || element == current) return;
    int n = static_cast<int>(m_visibleElements.size());
    // The target comes in from the next tag even when it lies earlier in the list, and neither
    // EventShowPrev nor EventShowNext is raised.
    StartMove(current, m_currentTag.Get(), m_prevTag.Get(), false, nullptr);
    StartMove(element, m_nextTag.Get(), m_currentTag.Get(), true, canvasGroup);
    if (!m_circleNavigation && m_prevButton && m_nextButton && !ForceHideButtons) {
        // A jump can pass over several elements, so the arrows are compared with what is shown now
        // rather than with the old index. Going from 0 to 4 of five, the previous arrow is wanted
        // but inactive and fades in, while the next one is active but no longer wanted and fades
        // out.
        bool prevShown = t >= 1, nextShown = t != n - 1;
        if (prevShown != m_prevButton->ActiveSelf())
            FadeButton(true, prevShown ? 0 : -1, prevShown ? 1 : 0, !prevShown);
        if (nextShown != m_nextButton->ActiveSelf())
            FadeButton(false, nextShown ? 0 : -1, nextShown ? 1 : 0, !nextShown);
    }
    PlayMoveEffect();
}

void ElementSwitcher::StartMove(SceneObject* element, SceneObject* from, SceneObject* to, bool showing,
                                CanvasGroup* group) {
    if (!element) return;
    StartRoutine(Move(element, from, to, showing, group));
}

// The references are held as Ref because the routine lives across frames, in which the element may
// be destroyed; the loop and the code after it test it again.
Routine ElementSwitcher::Move(Ref<SceneObject> element, Ref<SceneObject> from, Ref<SceneObject> to, bool showing,
                              Ref<CanvasGroup> group) {
    if (showing) m_target = element;
    if (group) group->interactable = false;
    ++m_moveCounter;
    if (showing) {
        Activate(*element);
        m_startShowElement.Invoke(element.Get());
    } else {
        m_startHideElement.Invoke(element.Get());
    }
    float t = 0;
    while (t <= m_switchTime && element) {
        // A switch time of 0 still passes once through the loop, with k = 1, so the element goes
        // straight to its end pose without a division by zero.
        float k = m_switchTime > 0 ? t / m_switchTime : 1;
        // Eases in and out: k = 0.25 gives 0.156, k = 0.5 gives 0.5 and k = 0.75 gives 0.844.
        float e = 3 * k * k - 2 * k * k * k;
        // Both tags are read again each frame, so a move follows tags that the layout shifts while
        // it runs.
        Pose a = PoseOf(from.Get()), b = PoseOf(to.Get());
        Pose blend{Math::Lerp(a.position, b.position, e), Math::Lerp(a.scale, b.scale, e),
                   Nlerp(a.rotation, b.rotation, e)};
        ApplyPose(*element, blend);
        t += Time::Delta();
        co_await NextFrame{};
    }
    if (element) {
        // The loop usually stops a little short of k = 1, because the next time step goes past the
        // switch time; this puts the element exactly on its tag.
        ApplyPose(*element, PoseOf(to.Get()));
        if (showing) {
            m_endShowElement.Invoke(element.Get());
            // Runs before the counter goes down, so listeners to m_onCurrentChanged still see
            // IsMoving as true and a new request made from there is dropped.
            SetCurrentElement(element.Get());
        } else {
            m_endHideElement.Invoke(element.Get());
            SceneObjectExtension::TrySetActive(*element, false);
        }
    }
    // Also reached when the element was destroyed on the way; otherwise the count would stay above
    // 0 and refuse every later request, and the group would stay without input.
    --m_moveCounter;
    if (group) group->interactable = true;
}

void ElementSwitcher::FadeButton(bool prev, float from, float to, bool deactivateAtEnd) {
    SceneObject* button = prev ? m_prevButton.Get() : m_nextButton.Get();
    if (!button) return;
    RoutineHandle& handle = prev ? m_prevFade : m_nextFade;
    // Each arrow has one fade at a time; two routines would write the same alpha in turn.
    handle.Stop();
    handle = StartRoutine(AnimateButton(button, from, to, deactivateAtEnd));
}

namespace {
CanvasGroup& GroupOf(SceneObject& button) {
    auto* group = button.GetComponent<CanvasGroup>();
    return group ? *group : *button.AddComponent<CanvasGroup>();
}
}  // namespace

Routine ElementSwitcher::AnimateButton(Ref<SceneObject> button, float from, float to, bool deactivateAtEnd) {
    // An arrow that fades in has to be active from the start to be seen, while one that fades out
    // is deactivated only after its last frame.
    if (!deactivateAtEnd) SceneObjectExtension::TrySetActive(*button, true);
    CanvasGroup& group = GroupOf(*button);
    if (from < 0) from = std::trunc(group.alpha);
    group.alpha = from;
    float t = 0;
    while (t <= m_hideButtonTime) {
        t += Time::Delta();
        // The button is tested after each wait and before its group is touched, as the group
        // belongs to the button and goes with it.
        if (!button) co_return;
        group.alpha = m_hideButtonTime > 0 ? from + (to - from) * std::min(t / m_hideButtonTime, 1.0f) : to;
        co_await NextFrame{};
    }
    if (!button) co_return;
    group.alpha = to;
    if (deactivateAtEnd) SceneObjectExtension::TrySetActive(*button, false);
}

void ElementSwitcher::ShowArrow(SceneObject* button, bool active) {
    RoutineHandle& handle = button == m_prevButton.Get() ? m_prevFade : m_nextFade;
    // The arrow's final state wins over a fade under way, and an arrow that is shown is drawn whole.
    handle.Stop();
    SceneObjectExtension::TrySetActive(*button, active);
    // A stopped fade can leave the alpha anywhere between 0 and 1, hence the reset.
    if (active) GroupOf(*button).alpha = 1;
}

void ElementSwitcher::UpdateButtons() {
    if (!m_prevButton || !m_nextButton) return;
    if (ForceHideButtons) {
        ShowArrow(m_prevButton.Get(), false);
        ShowArrow(m_nextButton.Get(), false);
        return;
    }
    int a = VisibleIndexOf(m_currentElement.Get());
    int n = static_cast<int>(m_visibleElements.size());
    ShowArrow(m_prevButton.Get(), m_circleNavigation || a >= 1);
    // With no current element in the visible list both arrows are hidden, and likewise with a
    // single visible element, where a = 0 = n - 1. Wrap-around shows both whatever the index.
    ShowArrow(m_nextButton.Get(), m_circleNavigation || (a != -1 && a != n - 1));
}

void ElementSwitcher::UpdateCurrentPosition() {
    if (m_changePos && m_currentElement && m_currentTag) ApplyPosition(*m_currentElement, PoseOf(m_currentTag.Get()));
}

void ElementSwitcher::PlayMoveEffect() {
    if (m_effectUtil) m_effectUtil->PlayEffectInParent(m_effectIndex);
}

void ElementSwitcher::DisableView() {
    ScaleParent(0);
}

void ElementSwitcher::EnableView() {
    ScaleParent(1);
}

void ElementSwitcher::ScaleParent(float target) {
    if (!m_useScaleOnSwitch || !m_parent) return;
    // Stops a running shrink or growth first, so that DisableView and EnableView in quick
    // succession do not pull the scale both ways.
    m_scaleRoutine.Stop();
    if (Owner().ActiveInHierarchy())
        m_scaleRoutine = StartRoutine(AnimateScale(target));
    else
        m_parent->SetLocalScale(Vec3(target));
}

Routine ElementSwitcher::AnimateScale(float target) {
    // Starts from the scale found, not from 0 or 1, so a view turned back halfway grows from where
    // it stood.
    Vec3 start = m_parent->LocalScale();
    float t = 0;
    while (t < m_hideDuration && m_parent) {
        t += Time::Delta();
        m_parent->SetLocalScale(Math::Lerp(start, Vec3(target), std::min(t / m_hideDuration, 1.0f)));
        co_await NextFrame{};
    }
    if (m_parent) m_parent->SetLocalScale(Vec3(target));
}

void ElementSwitcher::OnBuy(const BuyEventArg& /*message*/) {
    // During a move the current element is still the outgoing one, so its activation is left to
    // the move.
    if (m_moveCounter == 0 && m_currentElement) Activate(*m_currentElement);
    UpdateVisibleElements();
}

void ElementSwitcher::Clear() {
    // Listeners are told that nothing is current while the elements still exist.
    SetCurrentElement(nullptr);
    m_visibleElements.clear();
    // The list is emptied before anything is destroyed, so code that runs during the destruction
    // finds no elements through Elements().
    std::vector<Ref<SceneObject>> elements = std::move(m_elements);
    m_elements.clear();
    for (Ref<SceneObject>& element : elements)
        if (element) SceneObject::Destroy(element.Get());
    UpdateButtons();
}

void SwipeFormChanger::Describe(Type<SwipeFormChanger>& type) {
    type.Base<Component>()
        .Field("m_deltaToSwipe", &SwipeFormChanger::m_deltaToSwipe)
        .Field("m_onPrevEvent", &SwipeFormChanger::m_onPrevEvent)
        .Field("m_onNextEvent", &SwipeFormChanger::m_onNextEvent);
}

void SwipeFormChanger::OnPointerDown(const PointerEventData& /*event*/) {
    m_processed = false;
}

void SwipeFormChanger::OnDrag(const PointerEventData& event) {
    if (m_processed) return;
    // Measured from where the press began, not from the last event, so a slow drag adds up. With a
    // threshold of 15, a press at x = 200 asks for the previous element once the pointer is past
    // 215; the flag then ignores the rest of that press.
    float dx = event.position.x - event.pressPosition.x;
    if (dx > m_deltaToSwipe) {
        m_processed = true;
        m_onPrevEvent.Invoke();
    } else if (dx < -m_deltaToSwipe) {
        m_processed = true;
        m_onNextEvent.Invoke();
    }
}
