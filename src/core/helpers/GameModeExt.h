#pragma once
// Which game modes the menus offer.

#include "core/GameMode.h"

namespace GameModeExt {

/// False for Free, PlaceGate, Multiplayer and Number; true for Single, Random and any value above Number.
inline bool IsImplemented(MainManagerTypes::GameMode mode) {
    using Mode = MainManagerTypes::GameMode;
    switch (mode) {
        case Mode::Free:
        case Mode::PlaceGate:
        case Mode::Multiplayer:
        case Mode::Number:
            return false;
        default:
            return true;
    }
}

/// True only for Multiplayer.
inline bool IsComingSoon(MainManagerTypes::GameMode mode) {
    return mode == MainManagerTypes::GameMode::Multiplayer;
}

}  // namespace GameModeExt
