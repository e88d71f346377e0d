#pragma once
// What the message-board manager needs of a tutorial tip: its life, its saved flag and the steps of the walk.

class PanelShowedEvent;

/// The tip asset derives from this, so the board manager's list of tips holds the assets themselves.
class TipConfigLink {
public:
    virtual ~TipConfigLink() = default;

    /// Loads the done flag and subscribes; called in list order when the manager starts.
    virtual void Init() = 0;
    /// Saves and unsubscribes; called when the manager shuts down.
    virtual void DeInit() = 0;
    /// Writes the done flag to the preference store (the manager flushes the store afterwards).
    virtual void Save() = 0;
    /// On screen now.
    virtual bool IsShowed() = 0;
    virtual bool IsDone() = 0;
    virtual bool CanShow(const PanelShowedEvent& message) = 0;
    virtual void Show(const PanelShowedEvent& message) = 0;
    /// Another tip of the list has shown.
    virtual void ResetForOther() = 0;
};
