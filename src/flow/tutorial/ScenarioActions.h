#pragma once
// The actions of the tutorial: hint texts faded in over a screen, the player's speed-up switched off and on, the
// hints remembered as shown, and the first-run lesson that shows one sub-hint per gate under a main hint.

#include "core/GameMode.h"
#include "core/PanelType.h"
#include "core/social/SocialPlatform.h"
#include "engine/scene/Routine.h"
#include "flow/tutorial/Scenario.h"
#include "progression/links/InterfaceRef.h"

#include <string>
#include <vector>

class CanvasGroup;
class PlayerLink;
class SceneObject;
class TutorialHudLink;
namespace Level {
class Gate;
}

namespace Scenario {

/// Finishes at once.
class NothingAction : public Action {
public:
    static void Describe(::Type<NothingAction>& type);
    void Run() override;
};

/// Switches the player's speed-up off; on again when stopped, if so set.
class DisableSpeedUpAction : public Action {
public:
    static void Describe(::Type<DisableSpeedUpAction>& type);
    void Run() override;
    void Stop() override;

private:
    bool m_enableOnStop = true;
};

/// Remembers that the in-game hints were shown.
class MarkFirstInGameHintsShowedAction : public Action {
public:
    static void Describe(::Type<MarkFirstInGameHintsShowedAction>& type);
    void Run() override;
};

/// Writes 1 under the hints' preference key and flushes the store, so that the lesson never comes again.
void MarkFirstInGameHintsShowed();

/// A hint: a copy of a text template placed under a screen's content, faded in after a delay and out when told;
/// it finishes when faded out and is destroyed when stopped. Its graphics never take the pointer.
class ShowTextAction : public Action {
public:
    static void Describe(::Type<ShowTextAction>& type);

    void Run() override;
    void Stop() override;
    /// Reports the hint's time on screen and fades it out from where it stands; a fade-in still running stops.
    void StartHide();
    bool IsSupported(MainManagerTypes::GameMode mode) const;
    bool IsSupported(Social::SocialPlatform platform) const;

    /// From the end of the fade-in to the end of the fade-out.
    bool IsShowed = false;
    SceneObject* TextObject() const { return m_textObject.Get(); }

private:
    Routine FadeIn();
    Routine FadeOut(float fromAlpha);
    void SetAlpha(float alpha);
    float Alpha() const;
    void OnBoost();
    void Report(const char* eventName) const;

    std::string m_templatePath;
    PanelType m_parentPanel = PanelType::HUDPanel;
    float m_waitForShowTime = 1;  // game seconds before the fade-in
    float m_showTime = 1;         // game seconds of the fade-in
    float m_hideTime = 0.5f;      // game seconds of the fade-out
    bool m_setAsFirstSibling = true;
    std::vector<MainManagerTypes::GameMode> m_notSupportedModes;
    std::vector<Social::SocialPlatform> m_notSupportedSocials;
    bool m_detectSpeedUpStatistic = false;

    Ref<SceneObject> m_textObject;
    Ref<CanvasGroup> m_fadeGroup;
    RoutineHandle m_showRoutine;
    RoutineHandle m_hideRoutine;
    bool m_boostDetected = false;
    InterfaceRef<PlayerLink> m_boostPlayer;
};

/// The first-run lesson: a main hint for its whole length and one sub-hint per judged gate. The player flies a
/// little slower and without the speed-up for the first gates, and the display's progress indicators stay hidden
/// until a given sub-hint.
class CompositeShowTextOnGatePassAction : public Action {
public:
    static void Describe(::Type<CompositeShowTextOnGatePassAction>& type);

    void Run() override;
    void Tick() override;
    void Stop() override;

    /// -1 before the first sub-hint; the number of kept sub-hints once the lesson is over.
    int CurTextIndex() const { return m_curTextIndex; }
    const std::vector<Ref<ShowTextAction>>& KeptSubHints() const { return m_curModeShowTextActions; }

private:
    void StartTextAction(int index);
    void OnGatePassed(Level::Gate* gate, bool damaged);
    int Count() const { return static_cast<int>(m_curModeShowTextActions.size()); }
    ShowTextAction* SubHint(int index) const;
    TutorialHudLink* Hud() const;

    Ref<ShowTextAction> m_mainShowTextAction;
    std::vector<Ref<ShowTextAction>> m_showTextActions;
    int m_disableSpeedUpToTextActionIndex = 2;
    int m_disableProgressToTextActionIndex = 3;
    float m_slowMultiplierForPlayer = 0.9f;
    int m_slowGatesCount = 2;

    std::vector<Ref<ShowTextAction>> m_curModeShowTextActions;
    InterfaceRef<PlayerLink> m_player;
    bool m_started = false;
    int m_curTextIndex = -1;
    /// The display's content while it has a next-figure bar, else none.
    Ref<Object> m_hud;
};

}  // namespace Scenario
