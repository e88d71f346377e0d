/*
 * Carries the game from one scene to the next behind an overlay. LoadScene chooses the settings,
 * prepares the visuals and starts LoadRoutine, which spreads the work over frames and finally
 * schedules DeactivateObject. OnSceneLoaded answers the scene manager's notification and releases
 * the waiting routine through m_waitOnSceneLoaded and m_sceneLoaded. LoadRoutine and RunExtraSteps
 * both draw the bar from m_clock, which must be measured before it is read. StopLoad takes down a
 * load under way before another may reuse the same members.
 */
#include "flow/LoadingScreen.h"

#include "core/helpers/SceneObjectExtension.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/LoadingBackground.h"
#include "progression/profile/Profile.h"

#include <algorithm>

namespace {

/// A scene load waiting for activation stops here.
constexpr float kHeldProgress = 0.9f;
/// Game seconds between the end of a load and the overlay's hiding.
constexpr float kHideDelay = 0.01f;

}  // namespace

void LoadingScreen::Describe(::Type<LoadingScreen>& type) {
    // ResourcesPath() qualifies the field registered just before it, so the order of this chain
    // matters. Run-time state such as m_load and m_clock is left out.
    type.Base<Component>()
        .Field("m_slider", &LoadingScreen::m_slider)
        .Field("m_backgroundUI", &LoadingScreen::m_backgroundUI)
        .Field("m_settings", &LoadingScreen::m_settings)
        .Field("m_backgroundPathes", &LoadingScreen::m_backgroundPathes)
        .ResourcesPath()
        .Field("m_startBackgroundPath", &LoadingScreen::m_startBackgroundPath)
        .ResourcesPath()
        .Field("m_splashScreen", &LoadingScreen::m_splashScreen)
        .Field("m_splashScreenAnim", &LoadingScreen::m_splashScreenAnim)
        .Field("m_emptyScene", &LoadingScreen::m_emptyScene)
        .Method("OnConfirmationClick", &LoadingScreen::OnConfirmationClick);
}

void LoadingScreen::TypeSettings::Describe(::Type<TypeSettings>& type) {
    type.Field("m_type", &TypeSettings::m_type)
        .Field("m_allowActivation", &TypeSettings::m_allowActivation)
        .Field("m_sceneName", &TypeSettings::m_sceneName)
        .Field("m_customUIDummy", &TypeSettings::m_customUIDummy)
        .Field("m_confirmationDummy", &TypeSettings::m_confirmationDummy)
        .Field("m_minLifeTime", &TypeSettings::m_minLifeTime)
        .Field("m_disableLoadingBarAfterLoaded", &TypeSettings::m_disableLoadingBarAfterLoaded)
        .Field("m_hint", &TypeSettings::m_hint)
        .Field("m_nonDesktopHintsIds", &TypeSettings::m_nonDesktopHintsIds);
}

std::string LoadingScreen::TypeSettings::GetRandomHintId() const {
    if (m_nonDesktopHintsIds.empty()) return {};
    // The upper bound is exclusive: three hints give index 0, 1 or 2. An empty list has no valid
    // index, hence the early return.
    const std::string& key = m_nonDesktopHintsIds[Random::Range(0, static_cast<int>(m_nonDesktopHintsIds.size()))];
    return Localization::Utils::TextManagerExtensions::Translate(key);
}

void LoadingScreen::Init() {
    SingletonSceneObject::Init();
}

void LoadingScreen::Clock::Measure() {
    passedTime = Time::RealSinceStartup() - startTime;
}

// Reads the time stored by the last Measure and does not cap the ratio: with a minimum of 3.5 s,
// 1.75 s gives 0.5 and 7 s gives 2. A minimum of zero or less counts as complete, which also
// avoids the division.
float LoadingScreen::Clock::TimeProgress() const {
    return minLifeTime > 0 ? static_cast<float>(passedTime / minLifeTime) : 1.0f;
}

void LoadingScreen::SetProgress(float progress) {
    if (m_slider) m_slider->fillAmount = std::max(0.0f, progress);
}

void LoadingScreen::LoadScene(Type type, bool showSplashScreen, std::function<void()> onSplashScreenShowed) {
    // A load that begins right after another one must not be hidden by the end of that one.
    m_hide.Stop();
    if (m_routine.Running()) {
        Log::Warning("a load of '{}' replaced the load of '{}' under way", static_cast<int>(type), m_sceneName);
        // Must come before the members below are rewritten, because the old routine reads
        // m_sceneName and m_load each time it resumes.
        StopLoad();
    }
    TypeSettings* current = nullptr;
    for (TypeSettings& entry : m_settings)
        if (entry.m_type == type) current = &entry;  // the last entry of the type wins
    // Visits the entries of all types, so that what an earlier load of another type left showing
    // is switched off, even when no settings were found.
    for (TypeSettings& entry : m_settings) {
        if (entry.m_customUIDummy) SceneObjectExtension::TrySetActive(*entry.m_customUIDummy, &entry == current);
        if (entry.m_confirmationDummy) SceneObjectExtension::TrySetActive(*entry.m_confirmationDummy, false);
    }
    m_isConfirmed = false;
    if (!current) {
        Log::Error("the loading screen has no settings for load type {}", static_cast<int>(type));
        return;
    }
    if (current->m_hint) current->m_hint->SetText(current->GetRandomHintId());
    SetProgress(0);
    Owner().SetActive(true);
    // The previous load may have switched the bar off through m_disableLoadingBarAfterLoaded.
    if (m_slider) m_slider->Owner().SetActive(true);
    m_sceneName = current->m_sceneName;
    ShowBackground(type);
    m_routine = StartRoutine(LoadRoutine(*current, showSplashScreen, std::move(onSplashScreenShowed)));
}

void LoadingScreen::ShowBackground(Type type) {
    std::string path;
    if (type == Type::StartLoading) {
        path = GetStartBackgroundPath();
    } else {
        const auto& list = GetBackPathesList();
        if (list.empty()) {
            Log::Error("the loading screen has no background pictures for menu and game loads");
            return;
        }
        // The index lives in the saved profile, so that the pictures go on changing across launches.
        Profile* profile = Profile::TryInstance();
        // A reference, so that the index chosen below is written back to the profile, or to the
        // member when there is none.
        int& next = profile ? profile->ProfileData().m_nextLoadingSpriteIndex : m_nextLoadingSpriteIndex;
        int count = static_cast<int>(list.size());
        // A stored index can exceed a list that has become shorter: 7 with five pictures shows
        // picture 4. With five pictures and index 3, the step of 1 to 4 taken below leads to 4, 0,
        // 1 or 2, so the same picture does not come twice running.
        int index = std::clamp(next, 0, count - 1);
        path = list[index];
        // Another picture next time, chosen evenly among the others.
        next = count > 1 ? (index + Random::Range(1, count)) % count : 0;
    }
    if (path.empty()) return;
    LoadingBackground* background = Resources::Load<LoadingBackground>(path);
    // The same picture may be chosen again; releasing it then would drop what is about to be
    // shown.
    if (m_shownBackground && m_shownBackground.Get() != background) m_shownBackground->ReleasePicture();
    m_shownBackground = background;
    if (m_backgroundUI && background) m_backgroundUI->texture = background->Picture();
}

void LoadingScreen::StopLoad() {
    // The load and its extra steps, which run as a routine of their own.
    StopAllRoutines();
    // Otherwise the abandoned scene's notification could end the wait of the load that follows.
    if (SceneManager::Exists()) SceneManager::Get().sceneLoaded.Remove(this, &LoadingScreen::OnSceneLoaded);
    // A load held for activation must be let go now, since the pointer to it is given up next.
    if (m_load) m_load->allowActivation = true;
    m_load.reset();
    m_waitOnSceneLoaded = false;
}

// The settings and the callback are taken by value because the coroutine outlives the call that
// starts it.
Routine LoadingScreen::LoadRoutine(TypeSettings settings, bool showSplashScreen,
                                   std::function<void()> onSplashScreenShowed) {
    // Set before the start event, so that its handlers already see IsLoading() return true.
    m_isLoading = true;
    m_extraStepsDone = false;
    EventSceneStartLoad.Invoke();
    m_clock = Clock{Time::RealSinceStartup(), 0, settings.m_minLifeTime, 0};

    if (showSplashScreen && m_splashScreen) {
        m_splashScreen->SetActive(true);
        Animation* animation = m_splashScreenAnim.Get();
        if (animation) animation->Play();
        CanvasGroup* group = m_splashScreen->GetComponent<CanvasGroup>();
        bool fading = false;
        while (animation && animation->IsPlaying()) {
            if (fading || !group || group->alpha < 1) {
                // The minimum time counts from the moment the splash starts to fade.
                if (!fading) m_clock.startTime = Time::RealSinceStartup();
                fading = true;
                m_clock.Measure();
                // Keeps the time share reached during the fade as a floor: 1.4 s of 3.5 s gives
                // 0.4, and the bar does not drop back when the scene load starts from zero.
                m_clock.targetMinimum = m_clock.TimeProgress();
                SetProgress(m_clock.targetMinimum);
            }
            co_await NextFrame{};
        }
        // The splash is still active here and covers whatever work the callback does. A load
        // without a splash does not reach this call.
        if (onSplashScreenShowed) onSplashScreenShowed();
        if (m_splashScreen) m_splashScreen->SetActive(false);
    }
    co_await NextFrame{};

    if (std::shared_ptr<SceneLoad> empty = SceneManager::Get().LoadSceneAsync(m_emptyScene))
        while (!empty->done()) co_await NextFrame{};
    co_await EndOfFrame{};

    SceneManager& scenes = SceneManager::Get();
    // Added only after the empty scene is done, so that its notification is not taken for the
    // target's.
    scenes.sceneLoaded.Add(this, &LoadingScreen::OnSceneLoaded);
    m_load = scenes.LoadSceneAsync(m_sceneName, settings.m_allowActivation);
    // Whether or not the scene may activate at once, "ready" waits for its loaded notification.
    m_waitOnSceneLoaded = m_load != nullptr;
    m_sceneLoaded = false;
    auto sceneProgress = [this] {
        m_clock.Measure();
        // The slower of load and time leads, but never below the floor: load 0.1 and time 0.6 over
        // a floor of 0.4 show 0.4; load 0.8 shows 0.6.
        SetProgress(std::max(m_clock.targetMinimum, std::min(m_load->progress(), m_clock.TimeProgress())));
    };
    if (m_load) {
        sceneProgress();
        for (;;) {
            co_await NextFrame{};
            // A held load does not reach done() until activation is allowed further down, so
            // waiting for done() alone would never end.
            if (m_load->done() || (!settings.m_allowActivation && m_load->progress() >= kHeldProgress)) break;
            sceneProgress();
        }
        co_await NextFrame{};
    }
    if (!m_load || m_load->failed()) {
        // Nothing will arrive: the overlay finishes its time and goes, without a "ready".
        scenes.sceneLoaded.Remove(this, &LoadingScreen::OnSceneLoaded);
        m_waitOnSceneLoaded = false;
        Log::Error("the loading screen could not load '{}'", m_sceneName);
    }

    // When the scene is already in, or has failed, the extra steps use up part of the minimum
    // time. A held scene still has its wait flag set and skips them here.
    if (!m_waitOnSceneLoaded) co_await RunExtraSteps();

    while (m_clock.passedTime < m_clock.minLifeTime) {
        // The floor is not needed here: it is an earlier reading of the same clock, which has only
        // moved on.
        SetProgress(m_clock.TimeProgress());
        co_await NextFrame{};
        m_clock.Measure();
    }
    SetProgress(100);
    co_await NextFrame{};

    if (m_load) m_load->allowActivation = true;
    co_await EndOfFrame{};

    if (settings.m_disableLoadingBarAfterLoaded && m_slider) m_slider->Owner().SetActive(false);
    // The scene was allowed to activate before this wait, so it may already be running behind the
    // overlay while the player is asked.
    if (settings.m_confirmationDummy) {
        settings.m_confirmationDummy->SetActive(true);
        while (!m_isConfirmed) co_await NextFrame{};
    }
    while (m_waitOnSceneLoaded) co_await NextFrame{};
    // A scene held for activation loads only now: its extra steps come after its loaded notification.
    if (!m_extraStepsDone) co_await RunExtraSteps();

    m_load.reset();
    if (m_sceneLoaded) EventSceneLoadedAndReady.Invoke(m_sceneName);
    // Cleared after the ready event, so steps handed in by one of its handlers are dropped too.
    SomeAsync = ProgressSteps();
    co_await EndOfFrame{};
    // Until this point MainManager::OnFocus leaves the stored start health alone.
    m_isLoading = false;
    // Kept in a handle rather than run at once, so that LoadScene can cancel the hiding.
    m_hide = CallLater(kHideDelay, [this] { DeactivateObject(); });
}

Routine LoadingScreen::RunExtraSteps() {
    // Set before the first step and even without a source, so that LoadRoutine does not run the
    // steps a second time.
    m_extraStepsDone = true;
    while (SomeAsync) {
        // A source that ends before 100 ends the steps with the value it reached.
        if (!SomeAsync.MoveNext()) break;
        float current = SomeAsync.Current();
        m_clock.Measure();
        SetProgress(std::max(m_clock.targetMinimum, std::min(current, m_clock.TimeProgress())));
        if (current >= 100) break;
        co_await NextFrame{};
    }
}

void LoadingScreen::OnSceneLoaded(Scene& scene) {
    // One notification per load: scenes loaded later must not reach this handler.
    SceneManager::Get().sceneLoaded.Remove(this, &LoadingScreen::OnSceneLoaded);
    m_sceneLoaded = true;
    m_waitOnSceneLoaded = false;
    // Handlers can still set SomeAsync for a held scene, as LoadRoutine starts the steps only when
    // it next resumes.
    EventSceneLoaded.Invoke(scene.Name());
}

void LoadingScreen::DeactivateObject() {
    if (m_shownBackground) m_shownBackground->ReleasePicture();
    m_shownBackground = nullptr;
    // The image must not go on pointing at the picture just released; the next ShowBackground
    // assigns a new one.
    if (m_backgroundUI) m_backgroundUI->texture = nullptr;
    Owner().SetActive(false);
}
