#pragma once
// What the progression needs of the game-flow manager: the state and mode, the run's player and level generator,
// and its run callbacks. The manager derives from this and attaches itself while it exists.

#include "core/GameMode.h"
#include "engine/scene/Event.h"

class NoveltiesSystem;
class PlayerLink;
namespace Level {
class LevelGeneratorLink;
}

class GameFlowLink {
public:
    using GameMode = MainManagerTypes::GameMode;
    using GameState = MainManagerTypes::GameState;

    GameFlowLink() = default;
    GameFlowLink(const GameFlowLink&) = delete;
    GameFlowLink& operator=(const GameFlowLink&) = delete;
    virtual ~GameFlowLink();

    /// The attached manager, or none when no game-flow manager exists.
    static GameFlowLink* Current() { return s_current; }

    virtual GameState CurrentGameState() const = 0;
    virtual GameMode CurrentGameMode() const = 0;
    /// The player of the current run; none outside runs.
    virtual PlayerLink* Player() const = 0;
    /// The level generator of the current run; none outside runs.
    virtual Level::LevelGeneratorLink* LevelGenerator() const = 0;
    /// The novelty markers the manager owns.
    virtual NoveltiesSystem* NoveltiesSytem() = 0;

    /// A run has been set up (player and level exist).
    Event<> EventGameInited;
    /// A run begins to be torn down.
    Event<> EventBeginDeInitGame;
    /// Every assignment of the game state: previous, current.
    Event<GameState, GameState> EventGameStateChanged;

protected:
    /// Makes this the current manager; the destructor detaches it.
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline GameFlowLink* s_current = nullptr;
};

inline GameFlowLink::~GameFlowLink() {
    Detach();
}
