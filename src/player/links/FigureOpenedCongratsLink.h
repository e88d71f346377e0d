#pragma once
// What the figure-opening slow motion asks of the heads-up display: whether its congratulation has finished.

/// The heads-up display's screen derives from this; the slow motion of a figure opening lasts until it answers true.
class FigureOpenedCongratsLink {
public:
    virtual ~FigureOpenedCongratsLink() = default;
    /// The congratulation's state machine is in its exit (or empty) state.
    virtual bool NextFigureOpenedCongratsFinished() const = 0;
};
