#include "flow/MainManager.h"

#include "analytics/Analytics.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManager.h"
#include "effects/EffectManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "figures/FigureCubeAnimParams.h"
#include "flow/GamePoolController.h"
#include "flow/LoadingScreen.h"
#include "flow/RunParticipants.h"
#include "level/Decoration.h"
#include "level/LevelGenerator.h"
#include "level/gates/Gate.h"
#include "level/gates/GateCorner.h"
#include "level/interactives/Interactive.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/boards/MessageBoardManager.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void MainManager::StartMenu(bool firstLaunch, bool showSplashScreen) {
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    // After the run's end, so that the events of that end go out with the rest.
    Analytics::FlushEvents();
    m_currentGameMode = GameMode::Single;
    MainMenuFirstColorApplied = false;
    m_music.FadeMusic();
    if (m_uiManager) m_uiManager->RemoveAllLoaders();
    if (firstLaunch) {
        // The boards are made again, with the texts of the current language.
        MessageBoardManager::FreeInstance();
        m_currentGameMode = GameMode::Number;
        MessageBoardManager::InitInstance();
    }
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.EventSceneLoaded.Remove(this, &MainManager::OnSceneLoaded);
    loading.EventSceneLoaded.Add(this, &MainManager::OnSceneLoaded);
    Ref<MainManager> self(this);
    loading.LoadScene(firstLaunch ? LoadingScreen::Type::StartLoading : LoadingScreen::Type::MenuLoading,
                      showSplashScreen, [self] {
                          if (self) self->OnSplashScreenShowed();
                      });
}

void MainManager::OnStartGameCallback(const StartGameEventArgs& message) {
    // A second request while a scene loads would start a load over a load: the first one stands.
    if (LoadingScreen* loading = LoadingScreen::TryInstance(); loading && loading->IsLoading()) {
        Log::Info("a start of {} during a load was ignored", static_cast<int>(message.GameMode));
        return;
    }
    StartGame(message.GameMode);
}

void MainManager::StartGame(GameMode gameMode) {
    OnChangeSceneForPool();
    if (m_runInProgress) DeInitGame();
    // After the run's end, so that the events of that end go out with the rest.
    Analytics::FlushEvents();
    m_currentGameMode = gameMode;
    m_music.FadeMusic();
    if (m_uiManager) m_uiManager->RemoveAllLoaders();
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.EventSceneLoaded.Remove(this, &MainManager::OnSceneLoaded);
    loading.EventSceneLoaded.Add(this, &MainManager::OnSceneLoaded);
    loading.EventSceneLoadedAndReady.Remove(this, &MainManager::OnSceneLoadedAndReady);
    loading.EventSceneLoadedAndReady.Add(this, &MainManager::OnSceneLoadedAndReady);
    loading.LoadScene(LoadingScreen::Type::GameLoading, false, {});
}

void MainManager::OnSceneLoaded(const std::string& levelName) {
    // A press travels at least this far before it becomes a drag, whatever the screen's density.
    float threshold = static_cast<float>(static_cast<int>(m_minCmDragThreshold * Screen::PixelsPerCm()));
    EventSystem::SetDragThreshold(std::max(threshold, EventSystem::DragThreshold()));
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.EventSceneLoaded.Remove(this, &MainManager::OnSceneLoaded);
    m_curSceneLights.clear();
    m_mainCamera = nullptr;
    if (m_uiManager) m_uiManager->CollectAllLoaders();
    if (levelName == m_mainMenuScene) {
        CacheFont();
        SetCurrentGameState(GameState::MainMenu);
        // After a first launch or a language change the menu opens on the mode list; after a run it opens on the
        // figures, with the mode list under them in the screen stack.
        if (m_currentGameMode == GameMode::Number) {
            BroadcastEventManagerExtensions::ShowPanel(Bus::Instance(), PanelType::SelectModePanel);
        } else {
            NeedShowPanelEventArg modes;
            modes.Type = PanelType::SelectModePanel;
            if (m_uiManager) m_uiManager->AddPanelToStackWithoutShowing(modes);
            BroadcastEventManagerExtensions::ShowPanel(Bus::Instance(), PanelType::SwipeFormsPanel);
        }
        m_music.FadeInMusic(false, -1);
    } else {
        SetCurrentGameState(GameState::Game);
    }
    if (m_currentGameState != GameState::Game) return;
    InitGame();
    if (m_generateSectionsOnLevelLoad > 0) {
        loading.Owner().SetActive(true);
        loading.SomeAsync = AsyncLoadSections();
    }
}

void MainManager::CacheFont() {
    if (m_fontCached) return;
    m_fontCached = true;
    if (m_mainFont.empty()) return;
    std::string characters = Localization::TextManager::Instance().GetUsedCharacters(true);
    for (int size : m_mainFontSizes) UiRenderSystem::RequestCharacters(m_mainFont, characters, size);
}

void MainManager::InitGame() {
    m_runInProgress = true;
    SetPlayer(m_playerTemplate ? SceneObject::Instantiate(*m_playerTemplate) : nullptr);
    m_levelGenerator = m_levelGeneratorTemplate ? SceneObject::Instantiate(*m_levelGeneratorTemplate) : nullptr;
    if (IRunPlayer* player = RunPlayer()) player->Init();
    GetLights();
    if (Level::LevelGenerator* level = RunLevelGenerator()) level->Init();
    if (m_player) m_player->SetActive(false);
    if (m_levelGenerator) m_levelGenerator->SetActive(false);
    EventGameInited.Invoke();
}

ProgressSteps MainManager::AsyncLoadSections() {
    const int count = m_generateSectionsOnLevelLoad;
    for (int i = 0; i < count; ++i) {
        // The manager is looked up at every step: the source may outlive a run that was torn down meanwhile.
        MainManager* self = TryInstance();
        if (!self) co_return;
        if (Level::LevelGenerator* level = self->RunLevelGenerator()) level->GenerateNextSection();
        co_yield static_cast<float>(i) * 100.0f / static_cast<float>(count);
    }
    co_yield 100.0f;
}

void MainManager::OnSceneLoadedAndReady(const std::string&) {
    LoadingScreen::Instance().EventSceneLoadedAndReady.Remove(this, &MainManager::OnSceneLoadedAndReady);
    InitStartGame();
    if (Profile* profile = Profile::TryInstance()) profile->InGameSessionLaunched();
    Bus::Instance().Call(GameSessionStartedEventArgs());
    BroadcastEventManagerExtensions::ShowPanel(Bus::Instance(), PanelType::HUDPanel);
}

void MainManager::InitStartGame() {
    // A theme without tracks has nothing to choose from.
    if (!m_music.m_mainSoundTheme.m_effects.empty()) m_music.FadeInMusic(true, -1);
    if (Profile* profile = Profile::TryInstance()) profile->RestartMustBeEnabled = true;
    if (m_player) m_player->SetActive(true);
    if (m_levelGenerator) m_levelGenerator->SetActive(true);
    if (IRunPlayer* player = RunPlayer()) player->InitStartGame();
    if (Level::LevelGenerator* level = RunLevelGenerator()) level->InitStartGame();
}

void MainManager::DeInitGame() {
    if (!m_runInProgress) return;
    m_runInProgress = false;
    EventBeginDeInitGame.Invoke();
    Profile* profile = Profile::TryInstance();
    if (profile) profile->StoreCurStats(m_currentGameMode, false);
    IRunPlayer* player = RunPlayer();
    bool dead = player && player->IsDead() && !player->IsDeadForEndGame();
    if (PlayerLink* link = Player(); profile && link && link->Forma())
        profile->SetLastGameEndPlayerDead(dead, *link->Forma(), m_currentGameMode);
    Bus::Instance().Call(EndGameEventArgs(dead));
    // Truncated toward zero: a health of -0.5 starts the next run at 0.
    if (profile && player)
        profile->ProfileData().SetStartHealth(m_currentGameMode, static_cast<int>(player->CurrentHealth()));
    if (Level::LevelGenerator* level = RunLevelGenerator()) level->DeInit();
    if (player) player->DeInit();
    if (m_player) m_player->SetActive(false);
    m_levelGenerator = nullptr;
    SetPlayer(nullptr);
    MovePool();
}

PlayerLink* MainManager::Player() const {
    return m_player ? m_player->GetComponent<PlayerLink>() : nullptr;
}

IRunPlayer* MainManager::RunPlayer() const {
    return m_player ? m_player->GetComponent<IRunPlayer>() : nullptr;
}

Level::LevelGeneratorLink* MainManager::LevelGenerator() const {
    return m_levelGenerator ? m_levelGenerator->GetComponent<Level::LevelGeneratorLink>() : nullptr;
}

Level::LevelGenerator* MainManager::RunLevelGenerator() const {
    return m_levelGenerator ? m_levelGenerator->GetComponent<Level::LevelGenerator>() : nullptr;
}

void MainManager::SetPlayer(SceneObject* player) {
    if (IRunPlayer* old = RunPlayer()) old->EventDead().Remove(this, &MainManager::OnPlayerDead);
    m_player = player;
    if (IRunPlayer* current = RunPlayer()) current->EventDead().Add(this, &MainManager::OnPlayerDead);
}

void MainManager::OnPlayerDead() {
    auto args = std::make_shared<CountingPanelArgs>();
    args->Type = PanelType::CountingPanel;
    args->Reason = CountingPanelReason::Dead;
    IRunPlayer* player = RunPlayer();
    // A continue for a video only when none has been granted yet.
    args->AdsPossible = player && player->ResurectCount() <= 0 ? CountingPanelAdsPossible::Possible
                                                               : CountingPanelAdsPossible::NotPossible;
    BroadcastEventManagerExtensions::ShowPanel(Bus::Instance(), PanelType::CountingPanel, args);
}

void MainManager::OnChangeSceneForPool() {
    if (Effects::EffectManager* effects = Effects::EffectManager::TryInstance())
        effects->CollectAllChildActiveEffects();
    // The list stays: each animation takes itself off when its routine ends. Over a copy, should one go at once.
    std::vector<Ref<FigureCubeAnimParams>> running = m_registeredAnimParams;
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        if (FigureCubeAnimParams* params = it->Get()) {
            params->ForceReturnCubesToPool();
            params->StopAnim();
        }
    }
}

Pool<Ref<SceneObject>>& MainManager::AnimCubes() {
    return GamePoolController::Instance().AnimCubes;
}

void MainManager::AddOnChangeScene(FigureCubeAnimParams& params) {
    for (const Ref<FigureCubeAnimParams>& listed : m_registeredAnimParams)
        if (listed.Get() == &params) return;
    m_registeredAnimParams.emplace_back(&params);
}

void MainManager::RemoveOnChangeScene(FigureCubeAnimParams& params) {
    std::erase_if(m_registeredAnimParams,
                  [&params](const Ref<FigureCubeAnimParams>& listed) { return !listed || listed.Get() == &params; });
}

namespace {

/// Every pooled object of a keyed pool, in pool and pool-list order.
template <typename Key, typename Value, typename F>
void ForEachPooled(const DictionaryPool<Key, Ref<Value>>& pools, F&& action) {
    for (const auto& entry : pools.Pools())
        for (const Ref<Value>& pooled : entry.second.ObjectPool)
            if (pooled) action(pooled->Owner());
}

}  // namespace

void MainManager::MovePool() {
    GamePoolController& pools = GamePoolController::Instance();
    SceneObject& keeper = Owner();
    // Gate pieces, decorations and gates are kept across the load on their own first, so that they survive even
    // should the parenting fail; every move keeps the objects' local values.
    auto keep = [&keeper](SceneObject& object) {
        object.SetParent(nullptr, false);
        object.MarkPersistent();
        object.SetParent(&keeper, false);
    };
    ForEachPooled(pools.LevelPools.CornersPool, keep);
    ForEachPooled(pools.LevelPools.DecorationPool, keep);
    ForEachPooled(pools.LevelPools.GatePool, keep);
    ForEachPooled(pools.LevelPools.InteractivePool,
                  [&keeper](SceneObject& object) { object.SetParent(&keeper, false); });
    for (const auto& entry : pools.HudElementsPool.Pools())
        for (const Ref<SceneObject>& element : entry.second.ObjectPool)
            if (element) element->SetParent(&keeper, false);
}

const std::vector<Ref<Light>>& MainManager::GetLights() {
    if (m_curSceneLights.empty()) m_curSceneLights.assign(Light::All().begin(), Light::All().end());
    return m_curSceneLights;
}

Camera* MainManager::GetMainCamera() {
    if (m_currentGameState == GameState::MainMenu) m_mainCamera = nullptr;
    if (!m_mainCamera) m_mainCamera = Camera::Main();
    return m_mainCamera.Get();
}
