#pragma once
// The run controller: flies the figure down the track, judges the gates, keeps score, speed and health, switches
// figures, runs damage, death and resurrection, and holds what the figure picks up.

#include "effects/configs/EffectConfig.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/LongPressRecognizer.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "figures/FigureStats.h"
#include "flow/RunParticipants.h"
#include "level/LevelServices.h"
#include "level/interactives/Booster.h"
#include "player/PlayerRecords.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/links/PlayerLink.h"

#include <memory>
#include <string>
#include <vector>

class Animation;
class Camera;
class Collider;
class Figure;
class IFigureRenderer;
class ParticleSystem;
class AudioSource;
class Renderer;
class SetPauseEventArgs;
class WorldData;
namespace Effects::Player {
class EffectPlayer;
namespace Particle {
class ParticlePlayerChilds;
}
}  // namespace Effects::Player
namespace Level {
class Gate;
class Section;
class VolumetricFogBase;
}  // namespace Level
namespace Interactives {
class Booster;
class IBooster;
class Chromaticity;
class Interactive;
}  // namespace Interactives

/// One per run, made from the player template by the game flow. The figure flies along +x on the player's own
/// movement clock, which both the frame and the physics step advance; every gate is judged at the end of the physics
/// step in which the figure has left it.
class Player : public Component, public PlayerRecords, public IRunPlayer, public PlayerLink, public Level::LevelPlayer {
public:
    using EffectConfig = Effects::Configs::EffectConfig;

    /// Largest forward step of one movement call, in units.
    static constexpr float MaxDeltaX = 0.45f;
    /// Physics step length with no speed step, seconds.
    static constexpr float DefaultFixedTime = 0.03f;
    /// How much six speed steps shorten the physics step, seconds.
    static constexpr float DeltaForDecFixedTime = 0.02f;

    static void Describe(Type<Player>& type);
    /// Authoring: the lists of the template made long enough for their indexes, and the health gains for every
    /// health point of the balance tables, read from their template without creating them.
    void OnValidate() { FillAuthoredLists(); }
    void OnValidateHealth();
    Player();
    ~Player() override;

    // Life cycle, driven by the game flow.
    void Init() override;
    void InitStartGame() override;
    void DeInit() override;

    // Damage, death and resurrection.
    /// A struck gate: health, booster, speed and camera; below zero health the death sequence starts.
    void OnDamaged();
    /// The end of the death sequence.
    void OnDead();
    /// Brings the dead figure back with health 1.
    void Resurect() override;
    /// Ends the run without a death sequence.
    void KillForEndGame() override;

    // Speed and health.
    void ResetSpeed();
    /// The speed and health part of a clean pass.
    void OnHolePassed(bool needResetChancesOfGates);
    /// Health = start health plus the mode's saved bonus, which is consumed.
    void SetStartHealth() override;
    void SetSlowDownKoefficient(float k) override { m_slowDownKoefficient = k; }
    float CurHealth() const override { return m_curHealth; }
    void SetCurHealth(float value);
    float CurMoveSpeedXKoefficient() const override { return m_curMoveSpeedXKoefficient; }
    void SetCurMoveSpeedXKoefficient(float k);
    /// Gives the speed factor to every parameter changer of every system of a particle effect; none does nothing.
    void ApplyEffectPlayerKoefficient(Effects::Player::Particle::ParticlePlayerChilds* player) const;
    float TargetMoveSpeedX() const override { return m_targetMoveSpeed.x; }
    const Vec3& CurMoveSpeed() const { return m_curMoveSpeed; }
    const Vec3& StartMoveSpeed() const { return m_curSpeedConfig.m_startMoveSpeed; }
    const Vec3& MaxStartMoveSpeedOnGatePasses() const { return m_curSpeedConfig.m_maxStartMoveSpeedOnGatePasses; }
    int GatePassesWithChangeStartMoveSpeed() const { return m_curSpeedConfig.m_gatePassesWithChangeStartMoveSpeed; }
    const std::vector<Vec3>& HoleIncreasesSpeed() const { return m_curSpeedConfig.m_holeIncreasesSpeed; }
    int CurSpeedIncreaseCount() const { return m_curSpeedIncreaseCount; }
    const std::vector<int>& ScoreMultipliers() const { return m_scoreMultipliers; }
    void OnLongPressed();
    void OnLongPressedEnd();

    // Gates and score.
    /// The figure's gate detector: entering (true) or leaving (false) a gate's own trigger.
    void OnGatePassed(Collider& collider, bool enter);
    void OnDamageTriggerEnter(Collider& other);
    void OnDamageTriggerExit(Collider& other);
    /// Builds a gate for the figure on a column section, from the pool.
    void GenerateGate(Level::Section& section, const std::string& forFormName, bool withResetChances);
    /// Starts the bonus window between the gate just judged (its section) and the next one.
    void CalcBonusOnGatePassed(Level::Section& curSectionOfGate, Level::Gate* nextGates);
    /// Runs the bonus window down to the time `t`.
    void BonusScoresUpdate(double t);
    void AddFakeGatePassCount(int n) override { m_fakeGatePassCount += n; }
    float CurTotalBonus() const override { return m_bonus.curTotalBonus; }
    float BonusProgress() const override { return m_bonus.progress; }
    int GatePassCount() const { return m_gatePassCount; }
    int GatePassCountForCheckGate() const override { return m_gatePassCount + m_fakeGatePassCount; }
    int GatePassInRow() const override { return m_gatePassInRow; }
    /// Gates of this run that the figure struck.
    int GateHitCount() const { return m_gateHitCount; }
    Level::Gate* NextGates() const override { return m_nextGates.Get(); }
    void SetNextGates(Level::Gate* gate);
    Level::Section* FirstSectionWithColumns() const { return m_firstSectionWithColumns.Get(); }
    /// The release check: with `checkedSuccess` the orientation counts as right without a test.
    void TryCheckSuccessPass(bool checkedSuccess) override;
    void OnExitPressChecked(bool isPass);

    // Figures.
    /// Picks the next figure: flies it when none is flown, else queues it.
    void GenerateForma();
    void SetForma(Figure* figure);
    void DestroyForma();
    void SwitchToNextForm(bool withExplodeEffect);
    /// The single-figure opening test after every scored pass.
    void OnScoreChanged();
    Figure* Forma() const override;
    Figure* NextFigureForOpen() const override;
    /// The restored stats counted towards the next opening: the player's own empty record unless one was given.
    const FigureStats* FigureRestoredSessionStats() const override { return m_figureRestoredSessionStats; }
    /// Counts a saved record towards the next opening; none goes back to the player's own empty record.
    void SetFigureRestoredSessionStats(FigureStats* stats) override;
    int LastSwitchFormColumnLocationIndex() const override { return m_lastSwitchFormColumnLocationIndex; }
    IFigureRenderer* FormaRenderer() const;
    Color ColorFormOverride() const override;
    void SetColorFormOverride(const Color& color) override;
    void SetTextureFormOverride(Object* texture);

    // Interactives, boosters, plastic and music.
    /// Adds picked-up plastic to the run; always taken.
    void AddPlastic(int delta) override;
    void UseBooster() override;
    void StartInteract(Interactives::Chromaticity& chromaticity);
    void StartInteract(Interactives::Interactive& interactive) override;
    Interactives::Booster* Booster() const override;
    bool IsBoosterPickUped() const override;
    bool IsBoosterInProcess() const override;
    /// The held booster runs and is of kind T.
    template <typename T>
    bool IsTargetBoosterInProcess() const;
    bool IsStopTimeInProcess() const override;
    bool IsSlowDownInProcess() const;
    int MinPlasticForFigure() const override;
    int MaxPlasticForFigure() const override;
    bool IsSpeedUpInProcess() const override { return NeedAddSpeedUp; }
    float GetMusicKoefficientMultiplier() const override;
    /// Plays `effect` under `tag` and puts `mesh` on its particles; the player when it is a particle player.
    static Effects::Player::EffectPlayer* PlayerEffectInTagWithOtherMesh(EffectConfig& effect, SceneObject* tag,
                                                                         Object* mesh);
    Effects::Player::EffectPlayer* PlayerEffectWithFormaMesh(EffectConfig& effect);

    // Input.
    void ResetInput() override;
    ::InnertiaRotator& InnertiaRotator() override;

    // Read-outs.
    bool IsDead() const override { return m_isDead; }
    bool IsDeadForEndGame() const override { return m_isDeadForEndGame; }
    float CurrentHealth() const override { return m_curHealth; }
    float DeadProgress() const override { return m_deadProgress; }
    bool IsPause() const override { return m_isPause; }
    int ResurectCount() const override { return m_resurectCount; }
    void SetResurectCount(int count) { m_resurectCount = count; }
    const FigureStats& TotalSessionStats() const override { return m_totalSessionStats; }
    FigureStats& TotalSessionStats() override { return m_totalSessionStats; }
    FigureStats& FigureSessionStats() override { return *m_figureSessionStats; }
    Vec3 Position() const override { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }
    double MovementClock() const { return m_lastApplyedTime; }
    /// Real seconds flown with the current figure, pauses and death left out.
    float RealTimeOfPassForm() const { return m_realTimeOfPassForm; }
    /// The run's first gate is still to be placed.
    bool NeedsFirstGate() const { return m_needDetectFirstGates; }
    TriggerDetecter* CreateDetecter() const override;
    TriggerDetecter* DestroyDetecter() const override;
    SceneObject* TagInteractEffect() const override { return m_tagInteractEffect.Get(); }
    SceneObject* GateTagForAttach() const override { return m_gateTagForAttach.Get(); }
    const std::vector<Ref<SceneObject>>& SubCornerTags() const override { return m_subCornerTags; }
    Level::VolumetricFogBase* VolumetricFog() const override;
    std::vector<Level::VolumetricFogBase*> VolumetricFogs() const override;
    ParticleSystem* PlanktonSystem() const override;
    ParticleSystem* SpeedUpParticleSystem() const;
    Camera* MainCamera() const;
    PlayerLink* Link() const override { return const_cast<Player*>(this); }
    Event<>& EventDead() override { return m_eventDead; }

    bool SpeedUpEnabled() const override { return m_speedUpEnabled; }
    void SetSpeedUpEnabled(bool enabled) override { m_speedUpEnabled = enabled; }

    bool NeedAddSpeedUp = false;
    bool InputEnabled = false;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    /// Advances the movement clock to `t` and flies the time in between, at most 0.45 units at once.
    void Move(double t);

private:
    /// The bonus window between two gates.
    struct BonusWindow {
        bool startDistanceReached = false;
        /// Where the window starts, x.
        float distForStartCalcBonus = 0;
        /// Its duration, game seconds.
        float deltaBonusTimeStartEnd = 0;
        double lastCalcedBonusGameTime = 0;
        float targetBonusScores = 0;
        float deltaPosGates = 0;
        float curTotalBonus = 0;
        float progress = 0;
    };

    // Frame steps.
    bool MayMove(double t);
    void UpdateRealTimeOfPassForm();
    void DetectFirstGates();
    void UpdateSpeedUpEffect();
    void ProcessInteractives();
    void UpdateDeadAnimProgress();
    /// True when the frame ends here.
    bool UpdateDeathAndResurrection();
    void UpdateSpeedUpTime();
    void OnPause(const SetPauseEventArgs& message);
    void OnSectionGenerated(Level::Section* section);

    // Input.
    void OnTouchEnter();
    void OnTouchMove();
    void OnTouchExit();
    void ReleaseRotator(bool fromRecognizer);
    bool TouchIgnored() const;
    void StartSpeedUpTime();
    void EndSpeedUp();
    void StopReleaseCheck();
    void PlaySuccessEffects();
    void ForgetSimpleSuccessPlayer(bool moveUnderManager);
    void OnSimpleSuccessStopped(Effects::Player::EffectPlayer* player);

    // Gates.
    Routine MarkDamageAfterStep(std::string tag);
    void MarkDamage(const std::string& tag);
    Routine OnGateExited(Ref<Collider> collider);
    void JudgeGate(Level::Gate& gate);
    void ScorePass(Level::Gate& gate);
    void SwitchOnOpenedForm(Level::Gate& gate, bool isNextFigureValidAndBeenBought);
    void GenerateSectionsUntilNext(Level::Gate& gate);

    // Figures.
    std::vector<Figure*> FiguresOpenToMode() const;
    Figure* InstantiateForPlayer(Figure& templ);
    void OnAfterExplode();
    void OnAfterAssembly();
    void StepExplosion();
    Routine SwitchFormTimeScaleChange(Ref<Level::Gate> gate);
    void EndSwitchFormTimeScale();

    // Death.
    Routine CameraProcess(Curve y, Curve z);
    Routine DeadProcessRotate();
    void StartCameraProcess(const Curve& y, const Curve& z);
    void SetSpeedVisuals(float k);

    // Interactives and music.
    /// Fills the authored lists to the lengths their indexes need, as the authoring tools would.
    void FillAuthoredLists();
    /// Ends the held booster and lets it go, unless it succeeded with uses left.
    void EndHeldBooster(bool isSuccess);
    void OnInteractiveTouched(Interactives::Interactive& interactive);
    void PlayStartInteractEffect(Interactives::Interactive& interactive);
    void StopInteractEffects(Interactives::Interactive& interactive);
    void FadeMusic(SoundFadeReason reason, bool enable);
    void PlaySwipeSound();
    void UpdateMoveSound(const Vec3& targetBefore);
    void DecayMoveSound();

    // Analytics.
    void SendFormEvent(const char* name) const;
    /// Sends "FirstDead" at the first death the saved profile has ever seen, and marks it seen.
    void SendFirstDeadOnce();

    // Authored on the template.
    std::vector<Ref<SceneObject>> m_subCornerTags;
    Ref<Camera> m_mainCamera;
    Ref<TriggerDetecter> m_createDetecter;
    Ref<TriggerDetecter> m_destroyDetecter;
    bool m_debugGodMode = false;
    Ref<Animation> m_animation;
    std::vector<SpeedForMode> m_modeSpeeds;
    float m_increaseSpeedSpeed = 1;
    int m_maxSpeedIncreaseCount = 6;
    std::vector<int> m_scoreMultipliers{1, 1, 2, 3, 4, 5};
    std::string m_damagedTag = "Wall";
    std::string m_holeTag = "Hole";
    int m_startHealth = 0;
    std::vector<float> m_increaseHealthOnHole = std::vector<float>(7, 0.05f);
    Ref<ParticleSystem> m_planktonSystem;
    Curve m_planktonSpeedCurve;
    float m_planktonSpeedKoefficientForDisable = 2;
    Ref<ParticleSystem> m_speedUpParticleSystem;
    Curve m_speedUpCurve;
    float m_maxSpeedUpTime = 2;
    float m_speedUpTimeSpeed = 1.5f;
    EffectConfig m_holePassedEffect;
    EffectConfig m_holePassedEffect2;
    EffectConfig m_damagedEffect;
    EffectConfig m_startDeadEffect;
    EffectConfig m_startDeadSimpleEffect;
    EffectConfig m_speedUpEffect;
    EffectConfig m_changeFormEffect;
    EffectConfig m_changeFormEffectOnOpenForm;
    Ref<SceneObject> m_tagInteractEffect;
    EffectConfig m_notPassedEffect;
    std::vector<MultiplierEffect> m_passedByMultiplier;
    std::string m_slowDownEffectMultiplierSuffix = "Slow";
    ::InnertiaRotator m_innertiaRotator;
    ::InnertiaRotator m_desktopInnertiaRotator;
    /// Per second at speed factor 1: dying takes 3 s.
    float m_deadSpeed = 1.0f / 3.0f;
    SoundRealizationVariant m_soundRealizationVariant = SoundRealizationVariant::None;
    Ref<AudioSource> m_rotateSoundSource;
    Curve m_swipeVolumeByAngle;
    Ref<AudioSource> m_rotateSoundSourceOnTouchMove;
    Curve m_rotateVolumeCurveOnTouchMove;
    float m_rotateVolumeSpeedOnMove = 0.9f;
    float m_rotateVolumeSpeedOffMove = 0.9f;
    /// Degrees per second about the world axes.
    Vec3 m_deadProcessRotateSpeed{0, 1, 0};
    Curve m_deadProcessLocalPosYCurve;
    /// Seconds.
    float m_deadRotateInterval = 1;
    Ref<SceneObject> m_deadCameraTransform;
    Curve m_deadCameraLocalPosY;
    Curve m_deadCameraLocalPosZ;
    Curve m_damagedCameraLocalPosY;
    Curve m_damagedCameraLocalPosZ;
    Ref<Level::VolumetricFogBase> m_volumetricFog;
    std::vector<Ref<Level::VolumetricFogBase>> m_volumetricFogs;
    EffectConfig m_resurectEffect;
    EffectConfig m_resurectSimpleEffect;
    Ref<SceneObject> m_gateTagForAttach;
    std::vector<SoundFadeParams> m_mainThemeFadeParams;
    Curve m_soundFadeBySpeedKoefficientCurve;
    float m_animStartDeadProgressMultiplier = 0.8f;
    float m_distForStartBonusDec = 0.2f;
    float m_distForEndBonusDec = 0.8f;
    int m_gatePassCountForSwitchForm = 4;
    EffectConfig m_successForPassEffect;
    EffectConfig m_successForPassEffectSimple;
    Curve m_slowDownOnFigureSwitchCurve{{0, 1}, {0.5f, 0.5f}, {1, 1}};
    EventList<> m_onAfterExplode;
    EventList<> m_onAfterAssembly;
    EventList<> m_onBoosterPickUped;

    // The run.
    FigureStats m_totalSessionStats;
    FigureStats* m_figureSessionStats = nullptr;
    /// Stands in for the profile's record when there is no profile.
    FigureStats m_ownFigureSessionStats;
    Vec3 m_position{0};
    int m_resurectCount = 0;
    Ref<Level::Gate> m_nextGates;
    AnyTouchRecognizer m_touchRecognizer;
    LongPressRecognizer m_longPressRecognizer;
    SpeedForMode m_curSpeedConfig;
    Vec3 m_curMoveSpeed{0};
    Vec3 m_targetMoveSpeed{0};
    int m_curSpeedIncreaseCount = 0;
    float m_curHealth = -1;
    bool m_isDead = false;
    bool m_isDeadForEndGame = false;
    Ref<Figure> m_forma;
    Ref<Figure> m_nextFigureForOpen;
    TriggerDetecter* m_damageDetecter = nullptr;
    Ref<TriggerDetecter> m_damageDetecterRef;
    int m_gatePassCount = 0;
    int m_fakeGatePassCount = 0;
    std::vector<Ref<Figure>> m_nextFigures;
    bool m_damageTriggerDetected = false;
    float m_addedSpeedUp = 0;
    bool m_isPause = false;
    bool m_needDetectFirstGates = false;
    bool m_inGatePass = false;
    Ref<Level::Section> m_firstNotStartSection;
    Ref<Level::Section> m_firstSectionWithColumns;
    /// The movement clock, game seconds; negative while stopped.
    double m_lastApplyedTime = 0;
    float m_longPressRecognizerAllowableMovementCm = 0;
    bool m_becameDead = false;
    float m_deadProgress = 0;
    float m_deadAnimProgress = 0;
    Ref<Level::Gate> m_lastDamagedByGate;
    float m_curMoveSpeedXKoefficient = 0;
    RoutineHandle m_deadPrcessCouroutine;
    RoutineHandle m_cameraPrcessCouroutine;
    Ref<Interactives::Booster> m_currentBooster;
    Ref<Interactives::Interactive> m_currentInteractive;
    Ref<Interactives::Chromaticity> m_currentChromaticity;
    long m_resetInputOnTick = -1;
    int m_gatePassInRow = 0;
    int m_gateHitCount = 0;
    int m_lastPassCountOnFormSingle = 0;
    StepSequence m_explodeChangeFormsEffect;
    bool m_explosionRunning = false;
    bool m_assemblyReported = true;
    FigureStats m_ownRestoredSessionStats;
    FigureStats* m_figureRestoredSessionStats = &m_ownRestoredSessionStats;
    bool m_speedUpEnabled = false;
    int m_lastSwitchFormColumnIndex = 0;
    int m_lastSwitchFormColumnLocationIndex = 0;
    int m_generatedFigureIndex = -1;
    RoutineHandle m_switchFormTimeScaleChanger;
    RoutineHandle m_checkTargetRotCor;
    BonusWindow m_bonus;
    bool m_successPassCalculated = false;
    Ref<Effects::Player::EffectPlayer> m_successForPassEffectSimplePlayer;
    double m_gameTimeOfPassForm = 0;
    float m_realTimeOfPassForm = 0;
    double m_lastCalcedRealTime = 0;
    ::InnertiaRotator* m_curInnertiaRotator = nullptr;
    float m_slowDownKoefficient = -1;
    /// The drag sound's volume.
    float m_moveSoundVolume = 0;
    Event<> m_eventDead;
    bool m_subscribed = false;
};

template <typename T>
bool Player::IsTargetBoosterInProcess() const {
    return IsBoosterInProcess() && dynamic_cast<const T*>(m_currentBooster.Get()) != nullptr;
}
