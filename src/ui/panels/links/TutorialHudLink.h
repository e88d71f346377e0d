#pragma once
// What the first-run lesson needs of the heads-up display: the indicators it keeps out of view, and whether the
// display has a next-figure bar at all.

class SceneObject;

/// The heads-up display's content derives from this.
class TutorialHudLink {
public:
    virtual ~TutorialHudLink() = default;

    /// Plays the hide clip of the display's tutorial animation.
    virtual void HideIndicatorsForTutorial() = 0;
    /// Plays its show clip.
    virtual void ShowIndicatorsForTutorial() = 0;
    /// The object of the next-figure progress bar, found also while inactive; none without a bar.
    virtual SceneObject* NextFigureProgressObject() const = 0;
};
