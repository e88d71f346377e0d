#pragma once
// What the menu pages need of widgets that other parts of the interface supply: the score label, the start-health
// bar, the plastic-for-video button, the share card and a figure's icon in the figure list. The widgets derive
// from these, so the pages hold them by what they need.

#include "core/GameMode.h"
#include "engine/scene/Event.h"

#include <string>

class Figure;
class Object;
class SceneObject;

/// The mode's score label over the carousel.
class ModeStatsLabelLink {
public:
    virtual ~ModeStatsLabelLink() = default;
    virtual void SetTargetMode(MainManagerTypes::GameMode mode) = 0;
    /// The carousel shows another element (a preview or a placeholder), or none.
    virtual void OnFormChanged(SceneObject* element) = 0;
};

/// The start-health bar of a mode, with its heart offer.
class ModeHealthBarLink {
public:
    virtual ~ModeHealthBarLink() = default;
    virtual void UpdateView(MainManagerTypes::GameMode mode) = 0;
};

/// The button that grants plastic for a video.
class PlasticGranterLink {
public:
    virtual ~PlasticGranterLink() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

/// A share card: rendered from a score or a picture, then opened with its transition.
class ShareCardLink {
public:
    virtual ~ShareCardLink() = default;
    virtual bool IsOpened() const = 0;
    /// Opens or closes the card with its transition.
    virtual void SetOpened(bool opened) = 0;
    /// Renders a card of the translated `formatter` filled with `score` and opens it.
    virtual void OpenWithScore(const std::string& formatter, float score) = 0;
    /// Renders a card of the picture and opens it.
    virtual void OpenWithPicture(Object* picture) = 0;
    /// The player shared the card.
    Event<> EventShareClick;
};

/// One figure of the figure list.
class FormIconItemLink {
public:
    virtual ~FormIconItemLink() = default;
    virtual void Init(Figure& figure) = 0;
    virtual void UpdateForm() = 0;
};

/// A menu visual (the scenery behind the screens) that fades with the figure panel.
class MenuVisualAlphaLink {
public:
    virtual ~MenuVisualAlphaLink() = default;
    virtual void SetAlpha(float alpha) = 0;
};
