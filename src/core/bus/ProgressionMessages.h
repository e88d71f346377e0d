#pragma once
// Bus messages of the profile and the inventory: purchases, balances, prices, stars and choices.
// The items and figures they point at are not owned by the message.

#include "core/GameMode.h"
#include "core/bus/AbstractEventArg.h"

class Figure;
namespace Level {
class IBuyable;
}

/// An item was paid for and marked bought.
class BuyEventArg : public BroadcastEvent::AbstractEventArg {
public:
    BuyEventArg() = default;
    explicit BuyEventArg(Level::IBuyable* buy) : Buy(buy) {}

    Level::IBuyable* Buy = nullptr;
};

/// The plastic balance changed: the new balance and new minus old.
class PlasticChangedEventArg : public BroadcastEvent::AbstractEventArg {
public:
    PlasticChangedEventArg() = default;
    PlasticChangedEventArg(float newCount, float delta) : NewCount(newCount), Delta(delta) {}

    float NewCount = 0;
    float Delta = 0;
};

/// The inventory's orientation-hint flag changed.
class CorrectSetFormBoughtEvent : public BroadcastEvent::AbstractEventArg {
public:
    CorrectSetFormBoughtEvent() = default;
    explicit CorrectSetFormBoughtEvent(bool isCorrectSetFormBought) : IsCorrectSetFormBought(isCorrectSetFormBought) {}

    bool IsCorrectSetFormBought = false;
};

/// The hint price now in force.
class HintPriceChancghed : public BroadcastEvent::AbstractEventArg {
public:
    HintPriceChancghed() = default;
    explicit HintPriceChancghed(int newHintPrice) : NewHintPrice(newHintPrice) {}

    int NewHintPrice = 0;
};

/// The profile's total of stars changed.
class StarsChangedEventArgs : public BroadcastEvent::AbstractEventArg {
public:
    StarsChangedEventArgs() = default;
    explicit StarsChangedEventArgs(int starsCount) : StarsCount(starsCount) {}

    int StarsCount = 0;
};

/// The figure shown by a mode's carousel changed, after the choice was stored.
class FormSelectedEvent : public BroadcastEvent::AbstractEventArg {
public:
    FormSelectedEvent() = default;
    FormSelectedEvent(MainManagerTypes::GameMode inGameMode, ::Figure* figure) : Figure(figure), GameMode(inGameMode) {}

    ::Figure* Figure = nullptr;
    MainManagerTypes::GameMode GameMode = MainManagerTypes::GameMode::Single;
};

/// The selected figure texture changed (signal).
class TextureSelectedEventArg : public BroadcastEvent::AbstractEventArg {};

/// The task-stars tip flag of the profile changed (signal).
class TipSingleTaskStarsOpenedEvent : public BroadcastEvent::AbstractEventArg {};

/// A rewarded video granted plastic (signal).
class AdsForPlasticArgs : public BroadcastEvent::AbstractEventArg {};
