#include "flow/MainManager.h"

#include "ads/AdsHelper.h"
#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManager.h"
#include "core/social/Social.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "effects/EffectManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Camera.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "flow/GamePoolController.h"
#include "flow/LoadingScreen.h"
#include "flow/Quality.h"
#include "flow/RunParticipants.h"
#include "flow/debug/GameDebugMenu.h"
#include "platform/services/GameServices.h"
#include "progression/achievements/SocialRecords.h"
#include "progression/balance/BalanceManager.h"
#include "progression/novelty/NoveltiesSystem.h"
#include "progression/profile/Profile.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/boards/MessageBoardManager.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void MainManager::Describe(Type<MainManager>& type) {
    type.Base<Component>()
        .Field("m_mainMenuScene", &MainManager::m_mainMenuScene)
        .Field("m_playerTemplate", &MainManager::m_playerTemplate)
        .Field("m_levelGeneratorTemplate", &MainManager::m_levelGeneratorTemplate)
        .Field("m_generateSectionsOnLevelLoad", &MainManager::m_generateSectionsOnLevelLoad)
        .Field("m_music", &MainManager::m_music)
        .Field("m_minCmDragThreshold", &MainManager::m_minCmDragThreshold)
        .Field("m_mainBackCamera", &MainManager::m_mainBackCamera)
        .Field("m_mainFont", &MainManager::m_mainFont)
        .Field("m_mainFontSizes", &MainManager::m_mainFontSizes)
        .Field("BackButtonDisabled", &MainManager::BackButtonDisabled);
}

MainManager::MainManager()
    : m_uiManager(std::make_unique<UIManager>()), m_noveltiesSytem(std::make_unique<NoveltiesSystem>()) {}

MainManager::~MainManager() = default;

void MainManager::InitOnLoad() {
    InitInstance();
}

void MainManager::Init() {
    SingletonSceneObject::Init();
    GameFlowLink::Attach();
    IAnimCubeHost::Attach(this);
    SettingsOutputs::Attach(&m_settingsOutputs);
    Level::LevelServices::Attach(&m_levelServices);
    if (Camera* back = m_mainBackCamera.Get()) {
        // The camera may sit on this very object, which must stay on.
        if (&back->Owner() == &Owner())
            back->SetEnabled(false);
        else
            back->Owner().SetActive(false);
    }
    m_music.SetHost(*this);
    m_fontCached = false;
    m_needShowSplashScreen = true;
    SceneManager::Get().sceneLoaded.Add(this, &MainManager::OnFirstSceneLoaded);
    Bus::Instance().Add(this, &MainManager::OnStartGameCallback);
}

void MainManager::OnFirstSceneLoaded(Scene&) {
    SceneManager::Get().sceneLoaded.Remove(this, &MainManager::OnFirstSceneLoaded);
    const bool splash = m_needShowSplashScreen;
    StartMenu(true, splash);
    m_needShowSplashScreen = false;
    if (splash) StartRoutine(ReadTablesAhead());
}

Routine MainManager::ReadTablesAhead() {
    // The template names every figure, gate and world; read whole when the splash ends, it held the splash's last
    // frame for a quarter of a second. Whatever is left when the managers are made is read then.
    const std::string path = BalanceManager::GetPathToAsset();
    while (!m_managersInited && Resources::LoadStep(path)) co_await NextFrame{};
}

void MainManager::OnSplashScreenShowed() {
    InitManagers();
}

void MainManager::InitManagers() {
    if (m_managersInited) return;
    m_managersInited = true;
    GameDebugMenu::InitInstance();
    m_music.InstallSelector();
    BalanceManager::InitInstance();
    QualityManager::InitInstance();
    Effects::EffectManager::InitInstance();
    Profile::InitInstance();
    MessageBoardManager::InitInstance();
    Profile& profile = Profile::Instance();
    profile.GameLaunched();
    Social::Social::InitInstance();
    Ref<MainManager> self(this);
    auto connected = [self](bool success, const std::string& error) {
        if (self) self->OnConnected(success, error);
    };
    // From the second launch on the sign-in asks nothing of the player.
    Platform::GameServices* services = Platform::GameServices::Active();
    if (profile.ProfileData().GameLaunchesCount() > 1 && services)
        services->Authenticate(connected);
    else
        Social::Social::Instance().TryConnect(connected);
    Social::LeaderBoards::LeaderBoardManager::InitInstance();
    Social::Achievements::AchievementManager::InitInstance();
    Social::DescribeElementsToPlatform();
    // The platform's own screens speak the game's language, also after the player changes it.
    Localization::TextManager::Instance().EventLanguageChanged.Add(this, [] { Social::DescribeElementsToPlatform(); });
    // The records are written with the profile, so that progress survives a process that ends without shutdown.
    profile.EventSave.Add(this, [] { Social::SaveRecords(); });
    Analytics::Start();
    AdsHelper::InitInstance();
    AdsHelper::Instance().DefaultMode = AdsHelper::Mode::ShowNotLoaded;
    m_noveltiesSytem->Init();
    if (m_uiManager) m_uiManager->Init(*this);
    PreparePool();
}

void MainManager::PreparePool() {
    const auto& figures = BalanceManager::Instance().Figures();
    SceneObject* cube = figures.empty() ? nullptr : figures.front()->GetExplodeAnimTemplate();
    if (!cube) return;
    size_t maxPoints = 0;
    for (const Figure* figure : figures) maxPoints = std::max(maxPoints, figure->Points().size());
    // 10 points give 14 cubes: room for the cubes of two figures that share part of their points.
    const int count = static_cast<int>(static_cast<float>(maxPoints) * 1.4f);
    Pool<Ref<SceneObject>>& pool = GamePoolController::Instance().AnimCubes;
    for (int i = 0; i < count; ++i) pool.ObjectPool.emplace_back(SceneObject::InstantiateInactive(*cube, &Owner()));
}

void MainManager::OnConnected(bool success, const std::string& error) {
    // The platform places its own notices; a failed sign-in leaves the social managers working offline.
    if (!success) Social::Social::Log("sign-in failed: " + error);
}

void MainManager::DeInit() {
    if (SceneManager::Exists()) SceneManager::Get().sceneLoaded.Remove(this, &MainManager::OnFirstSceneLoaded);
    m_music.StopMusic();
    if (LoadingScreen* loading = LoadingScreen::TryInstance()) {
        loading->EventSceneLoaded.Remove(this, &MainManager::OnSceneLoaded);
        loading->EventSceneLoadedAndReady.Remove(this, &MainManager::OnSceneLoadedAndReady);
    }
    Bus::Instance().Remove(this, &MainManager::OnStartGameCallback);
    // What was never set up is not torn down: a quit during the splash must not save empty novelty marks over
    // the stored ones.
    if (m_managersInited && m_uiManager) m_uiManager->DeInit();
    m_uiManager.reset();
    if (m_managersInited) m_noveltiesSytem->DeInit();
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    Social::Achievements::AchievementManager::FreeInstance();
    Social::LeaderBoards::LeaderBoardManager::FreeInstance();
    Localization::TextManager::FreeInstance();
    MessageBoardManager::FreeInstance();
    Profile::FreeInstance();
    Effects::EffectManager::FreeInstance();
    QualityManager::FreeInstance();
    BalanceManager::FreeInstance();
    GameDebugMenu::FreeInstance();
    m_managersInited = false;
    if (IAnimCubeHost::Current() == this) IAnimCubeHost::Attach(nullptr);
    if (SettingsOutputs::Current() == &m_settingsOutputs) SettingsOutputs::Attach(nullptr);
    if (&Level::LevelServices::Current() == &m_levelServices) Level::LevelServices::Attach(nullptr);
    Detach();
    SingletonSceneObject::DeInit();
}

void MainManager::SetCurrentGameState(GameState state) {
    GameState previous = m_currentGameState;
    m_prevGameState = previous;
    m_currentGameState = state;
    EventGameStateChanged.Invoke(previous, state);
}

int MainManager::GameMusicPlayed() const {
    Profile* profile = Profile::TryInstance();
    return profile ? profile->ProfileData().GameMusicPlayed() : 0;
}

void MainManager::SetGameMusicPlayed(int count) {
    if (Profile* profile = Profile::TryInstance()) profile->ProfileData().SetGameMusicPlayed(count);
}

void MainManager::OnFocus(bool hasFocus) {
    EventFocusChanged.Invoke(hasFocus);
    LoadingScreen* loading = LoadingScreen::TryInstance();
    Profile* profile = Profile::TryInstance();
    if (m_currentGameState != GameState::Game || !m_runInProgress || (loading && loading->IsLoading()) || !profile)
        return;
    if (hasFocus) {
        profile->ProfileData().SetStartHealth(m_currentGameMode, 0);
        return;
    }
    IRunPlayer* player = RunPlayer();
    profile->ProfileData().SetStartHealth(m_currentGameMode, player ? static_cast<int>(player->CurrentHealth()) : 0);
    // The profile saves on focus loss in its own handler, which may run before this one: saved here as well, the
    // stored health is in the save of this focus loss whatever the order.
    profile->Save();
}

void MainManager::OnQuit() {
    m_quitting = true;
    AnalyticsEvents::ApplicationQuit();
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    SetCurrentGameState(GameState::MainMenu);
}
