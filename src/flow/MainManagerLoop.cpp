#include "flow/MainManager.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "engine/input/Input.h"
#include "flow/ITickable.h"
#include "flow/LoadingScreen.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/boards/MessageBoardManager.h"

#include <algorithm>

using Bus = BroadcastEvent::BroadcastEventManager;

void MainManager::Register(ITickable* tickable) {
    m_tickables.push_back({tickable, ++m_nextTickSerial});
}

void MainManager::DeRegister(ITickable* tickable) {
    auto it = std::find_if(m_tickables.begin(), m_tickables.end(),
                           [tickable](const TickEntry& entry) { return entry.tickable == tickable; });
    if (it == m_tickables.end()) return;
    if (m_ticking) m_removedInPass.push_back(it->serial);
    m_tickables.erase(it);
}

void MainManager::TickAll() {
    // Over the entries as they stood when the pass began, into a buffer that keeps its memory between frames.
    m_tickPass.assign(m_tickables.begin(), m_tickables.end());
    m_ticking = true;
    try {
        for (const TickEntry& entry : m_tickPass) {
            bool removed =
                std::find(m_removedInPass.begin(), m_removedInPass.end(), entry.serial) != m_removedInPass.end();
            if (!removed) entry.tickable->Tick();
        }
    } catch (...) {
        // The frame goes on (the error is logged by the world); the next pass starts clean.
        m_ticking = false;
        m_removedInPass.clear();
        throw;
    }
    m_ticking = false;
    m_removedInPass.clear();
}

void MainManager::OnUpdate() {
    TickAll();
    if (Input::BackPressed()) OnBackPressed();
}

void MainManager::OnBackPressed() {
    if (LoadingScreen* loading = LoadingScreen::TryInstance(); loading && loading->IsLoading()) return;
    MessageBoardManager* boards = MessageBoardManager::TryInstance();
    if (PanelLoader* board = boards ? boards->GetLoaderWhichShowOrLoadForShow() : nullptr) {
        // An open board takes the key, but not while it loads or animates.
        if (board->IsLoadingForShow() || board->IsContentInShowHideProcess()) return;
        if (PanelContent* content = board->GetForcePanelContent()) content->OnBackClick();
        return;
    }
    // A tip that waits for one button holds the key back from the screens, never from a board over them: the board
    // may hide the button the tip points at.
    if (BackButtonDisabled) return;
    if (m_uiManager && m_uiManager->OnBackPressedEvaluate(false)) return;
    if (m_currentGameState != GameState::Game) {
        MessageBoardManager::Instance().ShowExitGame();
        return;
    }
    Bus& bus = Bus::Instance();
    BroadcastEventManagerExtensions::SetPauseGame(bus, true, SetPauseEventArgs::PauseReason::None);
    BroadcastEventManagerExtensions::ShowPanel(bus, PanelType::PausePanel);
}
