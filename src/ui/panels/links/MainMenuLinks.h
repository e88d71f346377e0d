#pragma once
// What the tips and the menu screens need of the main figure panel and its mode sliders. The panel and the sliders
// derive from these, so a tip can reach them through the content of a panel event.

#include "core/GameMode.h"
#include "engine/scene/Event.h"

class SceneObject;

/// A mode's page of the main figure panel: the carousel of that mode's figures with its arrows.
class ModeSliderLink {
public:
    virtual ~ModeSliderLink() = default;

    virtual MainManagerTypes::GameMode Mode() const = 0;
    /// Forces the arrows of both switchers hidden until they are enabled again.
    virtual void DisableSwitcherArrows() = 0;
    virtual void EnableSwitcherArrows() = 0;
    /// The figure carousel starts showing another element (a swipe or an arrow, either direction).
    virtual Event<>& StartShowElementEvent() = 0;
    /// The figure carousel has finished showing the element.
    virtual Event<>& EndShowElementEvent() = 0;
    /// A figure purchase starts on this page.
    virtual Event<>& StartBuyFormEvent() = 0;
};

/// The main figure panel (PanelType 0).
class SwipeFormsPanelLink {
public:
    virtual ~SwipeFormsPanelLink() = default;

    /// The transform the tips put their pointers under.
    virtual SceneObject* Holder() const = 0;
    /// The slider of the profile's last game mode, or none.
    virtual ModeSliderLink* GetTargetMode() const = 0;
};

class SceneObject;

/// A carousel of element objects that shows one of them at a time (the help pages, the mode pages).
class ElementSwitcherLink {
public:
    virtual ~ElementSwitcherLink() = default;

    /// Appends an element; with `updateVisibility` the shown element is chosen again at once.
    virtual void AddElement(SceneObject& element, bool updateVisibility) = 0;
    /// Shows the current element and hides the others.
    virtual void UpdateVisibleElements() = 0;
};
