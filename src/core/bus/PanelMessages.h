#pragma once
// Bus messages of the screens: requests to show and go back, and the notices that screens send as they show and hide.
// The screens, figures and unlockable items they point at are not owned by the message.

#include "core/PanelShowArgs.h"
#include "core/PanelType.h"
#include "core/bus/AbstractEventArg.h"

#include <memory>

class Figure;
class PanelContent;
namespace Level {
class IUnlockable;
}

/// Asks the screen manager to show a screen. Made empty, it asks for the figure selection with fresh arguments.
class NeedShowPanelEventArg : public BroadcastEvent::AbstractEventArg {
public:
    PanelType Type = PanelType::SelectFormPanel;
    std::shared_ptr<PanelShowArgs> Args = std::make_shared<PanelShowArgs>();
};

/// Asks the screen manager to step back from a screen, or back to the first screen of its stack.
class BackPanelEventArg : public BroadcastEvent::AbstractEventArg {
public:
    PanelType CurrentPanel = PanelType::SelectFormPanel;
    bool IsBackToFirst = false;
};

/// A screen or board starts showing.
class PanelShowStartEvent : public BroadcastEvent::AbstractEventArg {
public:
    PanelShowStartEvent() = default;
    PanelShowStartEvent(::PanelType type, ::PanelContent* panelContent) : PanelType(type), PanelContent(panelContent) {}

    ::PanelType PanelType = ::PanelType::SwipeFormsPanel;
    ::PanelContent* PanelContent = nullptr;
};

/// A screen or board has finished showing.
class PanelShowedEvent : public BroadcastEvent::AbstractEventArg {
public:
    PanelShowedEvent() = default;
    PanelShowedEvent(::PanelType type, ::PanelContent* panelContent) : PanelType(type), PanelContent(panelContent) {}

    ::PanelType PanelType = ::PanelType::SwipeFormsPanel;
    ::PanelContent* PanelContent = nullptr;
};

/// A screen or board has finished hiding.
class PanelHideFinishEvent : public BroadcastEvent::AbstractEventArg {
public:
    PanelHideFinishEvent() = default;
    PanelHideFinishEvent(::PanelType type, ::PanelContent* panelContent)
        : PanelType(type), PanelContent(panelContent) {}

    ::PanelType PanelType = ::PanelType::SwipeFormsPanel;
    ::PanelContent* PanelContent = nullptr;
};

/// The run's score has reached the amount that opens the next figure.
class NextFigureOpenedEventArg : public BroadcastEvent::AbstractEventArg {
public:
    NextFigureOpenedEventArg() = default;
    explicit NextFigureOpenedEventArg(Level::IUnlockable* nextFigureForOpen) : OpenedFigure(nextFigureForOpen) {}

    Level::IUnlockable* OpenedFigure = nullptr;
};

/// The figure-opened screen has finished showing the newly opened figure.
class NextFigureOpenedPanelShowed : public BroadcastEvent::AbstractEventArg {
public:
    ::Figure* NewOpenedFigure = nullptr;
};

/// The result screen is shown (signal).
class ResultPanelShowedArgs : public BroadcastEvent::AbstractEventArg {};

/// The video that doubles the run's plastic succeeded (signal).
class DoublePlasticEventArg : public BroadcastEvent::AbstractEventArg {};

/// The player was resurrected after the resurrection video (signal).
class ResurectEventArg : public BroadcastEvent::AbstractEventArg {};
