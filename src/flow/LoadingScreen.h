#pragma once
// The overlay that covers every scene change.

#include "core/SingletonSceneObject.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/Event.h"
#include "flow/ProgressSteps.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Animation;
class LoadingBackground;
class Scene;
class SceneLoad;
class Text;
class UiImage;

/// Covers a scene change with a background picture, a hint and a progress bar, and runs the load in real time:
/// an optional splash, the empty scene, the target scene, extra steps the game flow hands in, a minimum display
/// time and an optional confirmation; then it hides. It tells when a load starts, when the target scene has loaded
/// and when everything is ready.
class LoadingScreen : public SingletonSceneObject<LoadingScreen> {
public:
    static void Describe(::Type<LoadingScreen>& type);

    enum class Type : int32_t {
        /// The first menu load of the program, and the menu load after a language change.
        StartLoading = 0,
        /// The menu load after a run.
        MenuLoading = 1,
        GameLoading = 2,
    };

    /// The settings of one type of load.
    struct TypeSettings {
        static void Describe(::Type<TypeSettings>& type);
        /// The translation of a hint key chosen at random; empty without hints.
        std::string GetRandomHintId() const;

        Type m_type = Type::StartLoading;
        /// Whether the target scene may become active as soon as it has loaded; otherwise only after the minimum
        /// display time.
        bool m_allowActivation = false;
        std::string m_sceneName;
        /// Shown only during loads of this type.
        Ref<SceneObject> m_customUIDummy;
        /// A control the player must press before the overlay finishes; its press calls OnConfirmationClick.
        Ref<SceneObject> m_confirmationDummy;
        /// Seconds; also the time scale of the bar.
        float m_minLifeTime = 3.5f;
        bool m_disableLoadingBarAfterLoaded = false;
        Ref<Text> m_hint;
        std::vector<std::string> m_nonDesktopHintsIds;
    };

    /// Starts a load of type `type`; `onSplashScreenShowed` is called once the splash has played.
    void LoadScene(Type type, bool showSplashScreen, std::function<void()> onSplashScreenShowed);
    bool IsLoading() const { return m_isLoading; }
    /// Bound to the confirmation control.
    void OnConfirmationClick() { m_isConfirmed = true; }
    /// The bar's fill: 0 to 1, larger values show it full.
    void SetProgress(float progress);
    const std::vector<std::string>& GetBackPathesList() const { return m_backgroundPathes; }
    const std::string& GetStartBackgroundPath() const { return m_startBackgroundPath; }
    /// The background picture on show, or none.
    const LoadingBackground* ShownBackground() const { return m_shownBackground.Get(); }

    /// Extra steps run after the scene load, on a 0 to 100 scale; set by the game flow, cleared when the load ends.
    ProgressSteps SomeAsync;

    Event<> EventSceneStartLoad;
    /// The target scene has loaded (its name).
    Event<const std::string&> EventSceneLoaded;
    /// The load has finished everything: the scene, the extra steps, the minimum time and the confirmation.
    Event<const std::string&> EventSceneLoadedAndReady;

protected:
    void Init() override;

private:
    /// Where the bar stands in time: seconds of real time since the start (or the splash's fade), over the
    /// minimum display time, and the lowest value allowed after the splash.
    struct Clock {
        double startTime = 0;
        double passedTime = 0;
        float minLifeTime = 3.5f;
        float targetMinimum = 0;
        void Measure();
        float TimeProgress() const;
    };

    Routine LoadRoutine(TypeSettings settings, bool showSplashScreen, std::function<void()> onSplashScreenShowed);
    /// One step of the step source per frame, until it yields 100 or ends.
    Routine RunExtraSteps();
    void ShowBackground(Type type);
    void OnSceneLoaded(Scene& scene);
    void DeactivateObject();
    void StopLoad();

    Ref<UiImage> m_slider;
    Ref<UiImage> m_backgroundUI;
    std::vector<TypeSettings> m_settings;
    std::vector<std::string> m_backgroundPathes;
    std::string m_startBackgroundPath;
    Ref<SceneObject> m_splashScreen;
    Ref<Animation> m_splashScreenAnim;
    std::string m_emptyScene = "Empty";

    std::string m_sceneName;
    bool m_isLoading = false;
    bool m_waitOnSceneLoaded = false;
    bool m_isConfirmed = false;
    bool m_extraStepsDone = false;
    bool m_sceneLoaded = false;
    Clock m_clock;
    /// Which background picture the next menu or game load shows, while there is no profile to keep it.
    int m_nextLoadingSpriteIndex = 0;
    Ref<LoadingBackground> m_shownBackground;
    std::shared_ptr<SceneLoad> m_load;
    RoutineHandle m_routine;
    RoutineHandle m_hide;
};
