#pragma once
// The argument records of show requests beyond the plain PanelShowArgs: message boards, the countdown and the
// result screen. The requester makes one; the stack entry and the content share it.

#include "core/PanelShowArgs.h"

#include <cstdint>
#include <functional>
#include <string>

/// A board's text and what to tell the requester once the board has closed.
struct MessageBoardPanelShowArgs : PanelShowArgs {
    std::string Text;
    /// Called when the board has finished hiding: true when its OK button closed it.
    std::function<void(bool)> ClosedCallback;
};

/// The rate-us board; from a number of shows on it offers a third button.
struct MessageBoardRateUsArgs : MessageBoardPanelShowArgs {
    bool NeedShowThirdButton = false;
};

/// A board about a purchase that lacks plastic: the price and a reason word for the requester's own use.
struct MessageBoardNotEnoughPlasticArgs : MessageBoardPanelShowArgs {
    int32_t TargetPlasticCost = 0;
    std::string Reason;
    bool IsPriceExample = false;
};

/// Why the countdown runs. A fresh record holds 0, which names no value.
enum class CountingPanelReason : int32_t { ReturnFromPause = 1, Dead = 2 };
/// Whether the countdown may offer a continue for a video. A fresh record holds 0, which names no value.
enum class CountingPanelAdsPossible : int32_t { Possible = 1, NotPossible = 2 };

struct CountingPanelArgs : PanelShowArgs {
    CountingPanelReason Reason{};
    CountingPanelAdsPossible AdsPossible{};
};

enum class ResultPanelReason : int32_t { None = 0, OpenedFigure = 1 };

struct ResultPanelArgs : PanelShowArgs {
    ResultPanelReason Reason = ResultPanelReason::None;
};
