/*
 * Sets a player up for a run and takes it down again, and gives other code access to its parts.
 * OnCreate comes first and chooses speed settings, statistics record and figure; Init then resets
 * the run's counters and attaches the input, pause and level handlers, and InitStartGame starts
 * the movement clock. DeInit stops effects and detaches what Init attached, and OnDestroy calls it
 * if that has not happened yet. The flag `m_subscribed` ties these together, so handlers are added
 * once and removed once. SendFormEvent reports the current figure to analytics when a link is
 * present.
 */
#include "player/Player.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/TriggerDetecter.h"
#include "core/social/Social.h"
#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "level/LevelGenerator.h"
#include "level/fog/VolumetricFog.h"
#include "level/gates/Gate.h"
#include "level/interactives/Chromaticity.h"
#include "player/PlayerAnalyticsLink.h"
#include "player/PlayerRun.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"

using Bus = BroadcastEvent::BroadcastEventManager;

// The registered names are plain strings, separate from the C++ identifiers: renaming a member in
// code leaves its registered name as it was, and data that refers to that name depends on it. A
// new authored member needs its own line here to be registered.
void Player::Describe(Type<Player>& type) {
    type.Base<Component>()
        .Field("m_subCornerTags", &Player::m_subCornerTags)
        .Field("m_mainCamera", &Player::m_mainCamera)
        .Field("m_createDetecter", &Player::m_createDetecter)
        .Field("m_destroyDetecter", &Player::m_destroyDetecter)
        .Field("m_debugGodMode", &Player::m_debugGodMode)
        .Field("m_animation", &Player::m_animation)
        .Field("m_modeSpeeds", &Player::m_modeSpeeds)
        .Field("m_increaseSpeedSpeed", &Player::m_increaseSpeedSpeed)
        .Field("m_maxSpeedIncreaseCount", &Player::m_maxSpeedIncreaseCount)
        .Field("m_scoreMultipliers", &Player::m_scoreMultipliers)
        .Field("m_damagedTag", &Player::m_damagedTag)
        .Field("m_holeTag", &Player::m_holeTag)
        .Field("m_startHealth", &Player::m_startHealth)
        .Field("m_increaseHealthOnHole", &Player::m_increaseHealthOnHole)
        .Field("m_planktonSystem", &Player::m_planktonSystem)
        .Field("m_planktonSpeedCurve", &Player::m_planktonSpeedCurve)
        .Field("m_planktonSpeedKoefficientForDisable", &Player::m_planktonSpeedKoefficientForDisable)
        .Field("m_speedUpParticleSystem", &Player::m_speedUpParticleSystem)
        .Field("m_speedUpCurve", &Player::m_speedUpCurve)
        .Field("m_maxSpeedUpTime", &Player::m_maxSpeedUpTime)
        .Field("m_speedUpTimeSpeed", &Player::m_speedUpTimeSpeed)
        .Field("m_holePassedEffect", &Player::m_holePassedEffect)
        .Field("m_holePassedEffect2", &Player::m_holePassedEffect2)
        .Field("m_damagedEffect", &Player::m_damagedEffect)
        .Field("m_startDeadEffect", &Player::m_startDeadEffect)
        .Field("m_startDeadSimpleEffect", &Player::m_startDeadSimpleEffect)
        .Field("m_speedUpEffect", &Player::m_speedUpEffect)
        .Field("m_changeFormEffect", &Player::m_changeFormEffect)
        .Field("m_changeFormEffectOnOpenForm", &Player::m_changeFormEffectOnOpenForm)
        .Field("m_tagInteractEffect", &Player::m_tagInteractEffect)
        .Field("m_notPassedEffect", &Player::m_notPassedEffect)
        .Field("m_passedByMultiplier", &Player::m_passedByMultiplier)
        .Field("m_slowDownEffectMultiplierSuffix", &Player::m_slowDownEffectMultiplierSuffix)
        .Field("m_innertiaRotator", &Player::m_innertiaRotator)
        .Field("m_desktopInnertiaRotator", &Player::m_desktopInnertiaRotator)
        .Field("m_deadSpeed", &Player::m_deadSpeed)
        .Field("m_soundRealizationVariant", &Player::m_soundRealizationVariant)
        .Field("m_rotateSoundSource", &Player::m_rotateSoundSource)
        .Field("m_swipeVolumeByAngle", &Player::m_swipeVolumeByAngle)
        .Field("m_rotateSoundSourceOnTouchMove", &Player::m_rotateSoundSourceOnTouchMove)
        .Field("m_rotateVolumeCurveOnTouchMove", &Player::m_rotateVolumeCurveOnTouchMove)
        .Field("m_rotateVolumeSpeedOnMove", &Player::m_rotateVolumeSpeedOnMove)
        .Field("m_rotateVolumeSpeedOffMove", &Player::m_rotateVolumeSpeedOffMove)
        .Field("m_deadProcessRotateSpeed", &Player::m_deadProcessRotateSpeed)
        .Field("m_deadProcessLocalPosYCurve", &Player::m_deadProcessLocalPosYCurve)
        .Field("m_deadRotateInterval", &Player::m_deadRotateInterval)
        .Field("m_deadCameraTransform", &Player::m_deadCameraTransform)
        .Field("m_deadCameraLocalPosY", &Player::m_deadCameraLocalPosY)
        .Field("m_deadCameraLocalPosZ", &Player::m_deadCameraLocalPosZ)
        .Field("m_damagedCameraLocalPosY", &Player::m_damagedCameraLocalPosY)
        .Field("m_damagedCameraLocalPosZ", &Player::m_damagedCameraLocalPosZ)
        .Field("m_volumetricFog", &Player::m_volumetricFog)
        .Field("m_volumetricFogs", &Player::m_volumetricFogs)
        .Field("m_resurectEffect", &Player::m_resurectEffect)
        .Field("m_resurectSimpleEffect", &Player::m_resurectSimpleEffect)
        .Field("m_gateTagForAttach", &Player::m_gateTagForAttach)
        .Field("m_mainThemeFadeParams", &Player::m_mainThemeFadeParams)
        .Field("m_soundFadeBySpeedKoefficientCurve", &Player::m_soundFadeBySpeedKoefficientCurve)
        .Field("m_animStartDeadProgressMultiplier", &Player::m_animStartDeadProgressMultiplier)
        .Field("m_distForStartBonusDec", &Player::m_distForStartBonusDec)
        .Field("m_distForEndBonusDec", &Player::m_distForEndBonusDec)
        .Field("m_gatePassCountForSwitchForm", &Player::m_gatePassCountForSwitchForm)
        .Field("m_successForPassEffect", &Player::m_successForPassEffect)
        .Field("m_successForPassEffectSimple", &Player::m_successForPassEffectSimple)
        .Field("m_slowDownOnFigureSwitchCurve", &Player::m_slowDownOnFigureSwitchCurve)
        .Field("m_onAfterExplode", &Player::m_onAfterExplode)
        .Field("m_onAfterAssembly", &Player::m_onAfterAssembly)
        .Field("m_onBoosterPickUped", &Player::m_onBoosterPickUped)
        .Method("UseBooster", &Player::UseBooster)
        .Method("Resurect", &Player::Resurect)
        .Method("KillForEndGame", &Player::KillForEndGame)
        .Method("ResetInput", &Player::ResetInput)
        .Method("SetStartHealth", &Player::SetStartHealth)
        .Method("SetSlowDownKoefficient", &Player::SetSlowDownKoefficient)
        .Method("AddFakeGatePassCount", &Player::AddFakeGatePassCount)
        .Method("OnValidate", &Player::OnValidate)
        .Validation()
        .Method("OnValidateHealth", &Player::OnValidateHealth)
        .Validation();
}

Player::Player() {
    // One entry for each of the four modes, so the search in OnCreate finds a match even where the
    // template supplies no list of its own.
    for (GameMode mode : {GameMode::Single, GameMode::Free, GameMode::Random, GameMode::PlaceGate})
        m_modeSpeeds.emplace_back(mode);
    // A long press tolerates 0.3 cm of finger movement and needs a single touch. These values must
    // be in place before Init, which copies the movement limit and registers the recognizer.
    m_longPressRecognizer.minimumDuration = 0.5f;
    m_longPressRecognizer.allowableMovementCm = 0.3f;
    m_longPressRecognizer.requiredTouches = 1;
}

// Defaulted here, where types such as Camera and Figure, which the header only forward-declares,
// are complete.
Player::~Player() = default;

void Player::OnCreate() {
    // Comes first because the mode speeds and other lists are used by index or searched from here
    // on.
    FillAuthoredLists();
    const GameMode mode = PlayerRun::Mode();
    // Starts from the default settings for the mode, which stay in force when the list has no
    // entry for it. With duplicate entries the first one wins. This must precede ResetSpeed, since
    // the start speed is read from `m_curSpeedConfig`.
    m_curSpeedConfig = SpeedForMode(mode);
    for (const SpeedForMode& speeds : m_modeSpeeds)
        if (speeds.m_mode == mode) {
            m_curSpeedConfig = speeds;
            break;
        }
    Profile* profile = Profile::TryInstance();
    // Held by address, not copied, so what is counted through FigureSessionStats lands directly in
    // the profile's record. Without a profile the player's own record takes its place, and the
    // pointer is therefore never null after this line.
    m_figureSessionStats = profile ? &profile->CurStats() : &m_ownFigureSessionStats;
    m_totalSessionStats = FigureStats();
    // Only the single-mode total is cleared here; the record taken above keeps its contents.
    if (profile) profile->CurSingleTotalStats().Clear();
    if (m_mainCamera) {
        m_mainCamera->depthTexture = true;
        Level::VolumetricFogBase::AddCamera(*m_mainCamera);
    }
    // No figure is flown yet at this point, so the one picked here becomes the current figure. It
    // has to exist before Init, whose start event reports its name.
    GenerateForma();
    m_needDetectFirstGates = true;
    ResetSpeed();
    SetStartHealth();
    m_isDead = false;
    m_isDeadForEndGame = false;
}

// Can be called again for another run on the same player: the values at the top are reset on every
// call, while the handlers are attached only if they are not attached already.
void Player::Init() {
    m_slowDownKoefficient = -1;
    m_lastCalcedRealTime = Time::RealSinceStartup();
    m_lastSwitchFormColumnLocationIndex = 0;
    m_generatedFigureIndex = 0;
    m_lastSwitchFormColumnIndex = 0;
    m_lastPassCountOnFormSingle = 0;
    m_gatePassInRow = 0;
    m_resurectCount = 0;
    m_gatePassCount = 0;
    m_speedUpEnabled = true;
    InputEnabled = true;
    // Negative means the movement clock stands still. It stays so until InitStartGame, which lets
    // the player be ready while the run has not begun.
    m_lastApplyedTime = -1;
    m_needDetectFirstGates = true;

    // Without this guard a second Init with no DeInit between would add the same handlers again,
    // and one DeInit might not take them all off.
    if (!m_subscribed) {
        m_subscribed = true;
        if (Level::LevelGenerator* level = PlayerRun::Level())
            level->EventSectionGenerated.Add(this, &Player::OnSectionGenerated);
        // The handlers are added before the recognizer is registered, so no touch can arrive while
        // nobody listens.
        m_touchRecognizer.onEntered.Add(this, &Player::OnTouchEnter);
        m_touchRecognizer.onMoved.Add(this, &Player::OnTouchMove);
        m_touchRecognizer.onExited.Add(this, &Player::OnTouchExit);
        m_touchRecognizer.Register();
        // Keeps a copy of the movement limit as it stood before the recognizer went into use,
        // taken anew at each subscription.
        m_longPressRecognizerAllowableMovementCm = m_longPressRecognizer.allowableMovementCm;
        m_longPressRecognizer.onBegan.Add(this, &Player::OnLongPressed);
        m_longPressRecognizer.onEnded.Add(this, &Player::OnLongPressedEnd);
        m_longPressRecognizer.Register();
        Bus::Instance().Add(this, &Player::OnPause);
    }
    // Stands outside the guard, so each call of Init reports a start, also a repeated one.
    SendFormEvent("StartGame");
}

void Player::InitStartGame() {
    // Starting from the present time keeps the wait since Init out of the flight: with Init at 10
    // s and the start at 13 s, a first move to 13.03 covers 0.03 s, not 3.03. It is set before the
    // event, so listeners find the clock already running.
    m_lastApplyedTime = Time::Now();
    PlayerLink::EventInitStartGame.Invoke();
}

// The first half stops checks and effects on every call, whether or not handlers are attached; the
// second half runs only after an Init that has not been undone yet. A repeated call is therefore
// harmless to the subscriptions.
void Player::DeInit() {
    ForgetSimpleSuccessPlayer(false);
    if (Profile* profile = Profile::TryInstance()) profile->Inventory().SetCheckCorrectSetFormBought(false);
    StopReleaseCheck();
    // The list holds pointers so that the player's own configs are stopped; a list of values would
    // stop copies. An effect added to the player that should end with the run needs an entry here.
    for (EffectConfig* effect :
         {&m_successForPassEffect, &m_successForPassEffectSimple, &m_damagedEffect, &m_holePassedEffect,
          &m_holePassedEffect2, &m_speedUpEffect, &m_changeFormEffect, &m_notPassedEffect})
        effect->StopEffect();
    for (MultiplierEffect& entry : m_passedByMultiplier) entry.m_effect.StopEffect();
    if (Effects::EffectManager* effects = Effects::EffectManager::TryInstance())
        effects->CollectAllChildActiveEffects();
    if (!m_subscribed) return;
    // Cleared before the removals, so a DeInit reached again from within them returns at the check
    // above.
    m_subscribed = false;
    // Each removal mirrors an addition in Init with the same object and method. A handler added
    // there without its counterpart here would still be called after the run, or after the player
    // is gone.
    Bus::Instance().Remove(this, &Player::OnPause);
    m_touchRecognizer.Unregister();
    m_touchRecognizer.onEntered.Remove(this, &Player::OnTouchEnter);
    m_touchRecognizer.onMoved.Remove(this, &Player::OnTouchMove);
    m_touchRecognizer.onExited.Remove(this, &Player::OnTouchExit);
    m_longPressRecognizer.Unregister();
    m_longPressRecognizer.onBegan.Remove(this, &Player::OnLongPressed);
    m_longPressRecognizer.onEnded.Remove(this, &Player::OnLongPressedEnd);
    // The level is looked up afresh because it may have gone since Init; then there is no event
    // left to leave.
    if (Level::LevelGenerator* level = PlayerRun::Level())
        level->EventSectionGenerated.Remove(this, &Player::OnSectionGenerated);
}

void Player::OnDestroy() {
    // A run torn down without DeInit (a quit in mid-run) must not leave handlers behind.
    if (m_subscribed) DeInit();
    // Runs in either case, after the handlers are off, so no touch or new section can reach the
    // figure while it is being destroyed.
    DestroyForma();
}

TriggerDetecter* Player::CreateDetecter() const {
    return m_createDetecter.Get();
}

TriggerDetecter* Player::DestroyDetecter() const {
    return m_destroyDetecter.Get();
}

Level::VolumetricFogBase* Player::VolumetricFog() const {
    return m_volumetricFog.Get();
}

// Empty references are left out, so positions need not match the authored list: of three entries
// with the second empty, the third is returned at index 1. The vector is built anew on each call,
// while the fogs in it still belong to the scene.
std::vector<Level::VolumetricFogBase*> Player::VolumetricFogs() const {
    std::vector<Level::VolumetricFogBase*> fogs;
    for (const auto& fog : m_volumetricFogs)
        if (fog) fogs.push_back(fog.Get());
    return fogs;
}

ParticleSystem* Player::PlanktonSystem() const {
    return m_planktonSystem.Get();
}

ParticleSystem* Player::SpeedUpParticleSystem() const {
    return m_speedUpParticleSystem.Get();
}

Camera* Player::MainCamera() const {
    return m_mainCamera.Get();
}

// The choice is made on the first call and remembered, so the rotation state stays in one object
// for later calls. When the social service is absent, the non-desktop rotator is taken. The
// reference points to a member and is valid only as long as the player.
InnertiaRotator& Player::InnertiaRotator() {
    if (!m_curInnertiaRotator) {
        Social::Social* social = Social::Social::TryInstance();
        bool desktop = social && social->GetSocialPlatform() == Social::SocialPlatform::Desktop;
        m_curInnertiaRotator = desktop ? &m_desktopInnertiaRotator : &m_innertiaRotator;
    }
    return *m_curInnertiaRotator;
}

void Player::SendFormEvent(const char* name) const {
    PlayerAnalyticsLink* analytics = PlayerAnalyticsLink::Current();
    if (!analytics) return;
    // With no figure the name is empty, and the event is still sent.
    std::string formName = m_forma ? m_forma->Name() : std::string();
    // The index stays -1 when there are no balance tables to look the name up in.
    int index = -1;
    if (BalanceManager* balance = BalanceManager::TryInstance()) index = balance->GetFormIndex(formName);
    PlayerAnalyticsLink::Values values{{"GameMode", PlayerRun::ModeName(PlayerRun::Mode())},
                                       {"FormaName", formName},
                                       {"FormaIndex", std::to_string(index)}};
    // Wrapped in a string_view to compare the text; two char pointers would be compared by
    // address. Only the start event carries the count of bought figures.
    if (std::string_view(name) == "StartGame")
        values.emplace_back("BoughtFigures", std::to_string(PlayerRun::BoughtFiguresCount()));
    analytics->CustomEvent(name, values);
}
