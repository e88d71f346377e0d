#pragma once
// The game-flow manager: start-up and shutdown, the scene flow between the menu and runs, and the frame loop.

#include "core/SingletonSceneObject.h"
#include "effects/music/MusicThemes.h"
#include "engine/scene/Event.h"
#include "figures/AnimCubeHost.h"
#include "flow/FlowLevelServices.h"
#include "flow/GameSettingsOutputs.h"
#include "flow/ITickable.h"
#include "flow/ProgressSteps.h"
#include "progression/links/GameFlowLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Camera;
class IRunPlayer;
class Light;
class Scene;
class StartGameEventArgs;
class UIManager;
namespace Level {
class LevelGenerator;
}

/// The top-level game controller, a scene singleton that lives for the whole run of the program. It creates the
/// managers once the splash has been shown, moves the game between the menu scene and the game scene behind the
/// loading screen, owns the run's player and level generator, ticks its registered objects each frame, answers
/// the Back key, and tears everything down in order when the program ends.
class MainManager : public SingletonSceneObject<MainManager>,
                    public GameFlowLink,
                    public IAnimCubeHost,
                    private MusicThemes::Host {
public:
    static void Describe(Type<MainManager>& type);
    MainManager();
    ~MainManager() override;

    /// Runs once when the program has loaded, before the first scene's loaded notification: makes the manager.
    static void InitOnLoad();

    // Read accessors.
    GameState CurrentGameState() const override { return m_currentGameState; }
    /// The mode of the current or last run; `Number` in the menu after a first launch or a language change.
    GameMode CurrentGameMode() const override { return m_currentGameMode; }
    /// The run's player as the progression sees it: none outside a run; it exists, inactive, while the loading
    /// screen is still up.
    PlayerLink* Player() const override;
    /// The same player as the game flow drives it.
    IRunPlayer* RunPlayer() const;
    SceneObject* PlayerObject() const { return m_player.Get(); }
    /// The run's level generator, with the same life as the player.
    Level::LevelGeneratorLink* LevelGenerator() const override;
    Level::LevelGenerator* RunLevelGenerator() const;
    SceneObject* LevelGeneratorObject() const { return m_levelGenerator.Get(); }
    /// Never none.
    NoveltiesSystem* NoveltiesSytem() override { return m_noveltiesSytem.get(); }
    /// The screen manager; none after shutdown.
    UIManager* UiManager() const { return m_uiManager.get(); }
    /// True from the program's quit on.
    bool Quitting() const { return m_quitting; }
    float MainSoundThemeSwitchInGameFadeOut() const { return m_music.m_mainSoundThemeSwitchInGameFadeOut; }

    /// Cleared each time the menu is started; the menu scene's first colour application sets it.
    bool MainMenuFirstColorApplied = false;
    /// While true the Back key is ignored.
    bool BackButtonDisabled = false;

    // The state changes, the run's set-up and the start of its end are raised through the link's callbacks.
    /// Raised first thing on every focus change (has focus).
    Event<bool> EventFocusChanged;

    // Scene flow.
    /// Loads the menu scene behind the loading screen: with the splash and the managers' creation on the first
    /// launch; after a language change (true, false); after a run (false, false).
    void StartMenu(bool firstLaunch, bool showSplashScreen);
    /// Ends a running run and loads the game scene for a new one.
    void StartGame(GameMode gameMode);
    void OnSceneLoaded(const std::string& levelName);
    void OnSceneLoadedAndReady(const std::string& levelName);
    /// Ends the run: nothing when no run is in progress.
    void DeInitGame();
    void OnPlayerDead();
    /// Before every scene change: effects played under scene objects go back to their pools, and running cube
    /// animations give back their cubes and stop, the last registered first.
    void OnChangeSceneForPool();
    /// Moves every object waiting in the pools under this manager's object, so that it survives the scene change.
    void MovePool();
    /// The loaded scenes' lights, cached until the next scene load.
    const std::vector<Ref<Light>>& GetLights();
    Camera* GetMainCamera();

    // The cube animations' side.
    Pool<Ref<SceneObject>>& AnimCubes() override;
    /// This manager's object: idle cubes wait under it, across scene loads.
    SceneObject* PersistentRoot() override { return &Owner(); }
    /// Lists a running animation once, so that the next scene change stops it.
    void AddOnChangeScene(FigureCubeAnimParams& params) override;
    void RemoveOnChangeScene(FigureCubeAnimParams& params) override;

    // Music.
    /// Fades the in-run track out and another in (the player and the level ask for it); a koefficient below 0
    /// counts a played track.
    AudioPlayerOrbelith* PlayerNeedChangeMusic(float koefficient) { return m_music.PlayerNeedChangeMusic(koefficient); }
    AudioPlayerOrbelith* GetMainThemePlayer() const { return m_music.GetMainThemePlayer(); }

    // Frame loop.
    /// Ticks `tickable` every frame from the next tick pass on; twice if registered twice.
    void Register(ITickable* tickable);
    /// Removes the first registration of `tickable`; nothing when it is not registered.
    void DeRegister(ITickable* tickable);
    /// The back chain: message board, screens, then the exit board in the menu or the pause screen in a run.
    void OnBackPressed();

    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

protected:
    void Init() override;
    void DeInit() override;

private:
    struct TickEntry {
        ITickable* tickable = nullptr;
        uint64_t serial = 0;
    };

    void SetCurrentGameState(GameState state);
    void OnFirstSceneLoaded(Scene& scene);
    void OnSplashScreenShowed();
    /// While the splash plays, reads the balance tables' template a file a frame, so that the managers made when
    /// it has played find it loaded.
    Routine ReadTablesAhead();
    void InitManagers();
    void OnStartGameCallback(const StartGameEventArgs& message);
    void OnConnected(bool success, const std::string& error);
    /// Fills the animation-cube pool: 1.4 cubes per point of the largest figure, copies of the figure-change
    /// animation's cube, kept under this object across scene loads.
    void PreparePool();
    void InitGame();
    /// The first time only: renders the loaded language's characters and the digits in the main font.
    void CacheFont();
    ProgressSteps AsyncLoadSections();
    void InitStartGame();
    void SetPlayer(SceneObject* player);
    void TickAll();
    bool InGame() const override { return m_currentGameState == GameState::Game; }
    bool CameFromGame() const override { return m_prevGameState == GameState::Game; }
    int GameMusicPlayed() const override;
    void SetGameMusicPlayed(int count) override;

    // Authored on the template.
    std::string m_mainMenuScene = "MainMenu";
    Ref<SceneObject> m_playerTemplate;
    Ref<SceneObject> m_levelGeneratorTemplate;
    int m_generateSectionsOnLevelLoad = 33;
    /// The menu theme and the in-run tracks with their fade times.
    MusicThemes m_music;
    /// Centimetres a finger travels before a press becomes a drag.
    float m_minCmDragThreshold = 0.25f;
    Ref<Camera> m_mainBackCamera;
    /// The main text font, whose characters of the loaded language are rendered once at these sizes.
    std::string m_mainFont;
    std::vector<int> m_mainFontSizes{44, 56, 74};
    bool m_fontCached = false;

    // The run.
    Ref<SceneObject> m_player;
    Ref<SceneObject> m_levelGenerator;
    bool m_runInProgress = false;

    std::vector<Ref<FigureCubeAnimParams>> m_registeredAnimParams;

    // Caches of the loaded scene.
    std::vector<Ref<Light>> m_curSceneLights;
    Ref<Camera> m_mainCamera;

    std::unique_ptr<UIManager> m_uiManager;
    std::unique_ptr<NoveltiesSystem> m_noveltiesSytem;
    GameSettingsOutputs m_settingsOutputs;
    FlowLevelServices m_levelServices{*this};
    GameMode m_currentGameMode = GameMode::Single;
    GameState m_currentGameState = GameState::MainMenu;
    GameState m_prevGameState = GameState::MainMenu;
    bool m_needShowSplashScreen = false;
    bool m_managersInited = false;
    bool m_quitting = false;

    std::vector<TickEntry> m_tickables;
    std::vector<TickEntry> m_tickPass;
    std::vector<uint64_t> m_removedInPass;
    uint64_t m_nextTickSerial = 0;
    bool m_ticking = false;
};
