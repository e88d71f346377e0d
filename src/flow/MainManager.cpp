#include "flow/MainManager.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManager.h"
#include "core/social/Social.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "effects/EffectManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Camera.h"
#include "flow/LoadingScreen.h"
#include "flow/Quality.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void MainManager::Describe(Type<MainManager>& type) {
    type.Base<Component>()
        .Field("m_mainMenuScene", &MainManager::m_mainMenuScene)
        .Field("m_playerTemplate", &MainManager::m_playerTemplate)
        .Field("m_levelGeneratorTemplate", &MainManager::m_levelGeneratorTemplate)
        .Field("m_generateSectionsOnLevelLoad", &MainManager::m_generateSectionsOnLevelLoad)
        .Field("m_music", &MainManager::m_music)
        .Field("m_mainFontSizes", &MainManager::m_mainFontSizes)
        .Field("m_minCmDragThreshold", &MainManager::m_minCmDragThreshold)
        .Field("m_mainBackCamera", &MainManager::m_mainBackCamera)
        .Field("BackButtonDisabled", &MainManager::BackButtonDisabled);
}

void MainManager::InitOnLoad() {
    InitInstance();
}

void MainManager::Init() {
    SingletonSceneObject::Init();
    if (Camera* back = m_mainBackCamera.Get()) {
        // The camera may sit on this very object, which must stay on.
        if (&back->Owner() == &Owner())
            back->SetEnabled(false);
        else
            back->Owner().SetActive(false);
    }
    m_music.SetHost(*this);
    m_needShowSplashScreen = true;
    SceneManager::Get().sceneLoaded.Add(this, &MainManager::OnFirstSceneLoaded);
    Bus::Instance().Add(this, &MainManager::OnStartGameCallback);
}

void MainManager::OnFirstSceneLoaded(Scene&) {
    SceneManager::Get().sceneLoaded.Remove(this, &MainManager::OnFirstSceneLoaded);
    StartMenu(true, m_needShowSplashScreen);
    m_needShowSplashScreen = false;
}

void MainManager::OnSplashScreenShowed() {
    InitManagers();
}

void MainManager::InitManagers() {
    if (m_managersInited) return;
    m_managersInited = true;
    m_music.InstallSelector();
    QualityManager::InitInstance();
    Effects::EffectManager::InitInstance();
    Social::Social::InitInstance();
    Social::Social::Instance().TryConnect({});
    Social::LeaderBoards::LeaderBoardManager::InitInstance();
    Social::Achievements::AchievementManager::InitInstance();
}

void MainManager::DeInit() {
    if (SceneManager::Exists()) SceneManager::Get().sceneLoaded.Remove(this, &MainManager::OnFirstSceneLoaded);
    if (LoadingScreen* loading = LoadingScreen::TryInstance()) {
        loading->EventSceneLoaded.Remove(this, &MainManager::OnSceneLoaded);
        loading->EventSceneLoadedAndReady.Remove(this, &MainManager::OnSceneLoadedAndReady);
    }
    m_music.StopMusic();
    Bus::Instance().Remove(this, &MainManager::OnStartGameCallback);
    // What was never set up is not torn down: a quit during the splash leaves the saved state alone.
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    if (m_managersInited) {
        Social::Achievements::AchievementManager::FreeInstance();
        Social::LeaderBoards::LeaderBoardManager::FreeInstance();
        Localization::TextManager::FreeInstance();
        Effects::EffectManager::FreeInstance();
        QualityManager::FreeInstance();
    }
    m_managersInited = false;
    SingletonSceneObject::DeInit();
}

void MainManager::SetCurrentGameState(GameState state) {
    GameState previous = m_currentGameState;
    m_prevGameState = previous;
    m_currentGameState = state;
    EventGameStateChanged.Invoke(previous, state);
}

void MainManager::OnFocus(bool hasFocus) {
    EventFocusChanged.Invoke(hasFocus);
}

void MainManager::OnQuit() {
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    SetCurrentGameState(GameState::MainMenu);
}
