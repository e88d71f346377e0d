// Gates: the first gate of a run, contact detection, the judgement at the end of the physics step of the exit, the
// score of a clean pass, building the next gate and the bonus window between gates.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/chance/IChanceGeneratedExt.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/interactives/Interactive.h"
#include "player/Player.h"
#include "player/PlayerRun.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"

#include <cmath>

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

// A null section gives a null gate, so callers can pass gate.NextSection() straight in without
// testing it.
Level::Gate* FirstGateUnder(Level::Section* section) {
    return section ? section->Owner().GetComponentInChildren<Level::Gate>(true) : nullptr;
}

}  // namespace

// Remembers two landmarks of the run, each set once and then kept: the first section that is not a
// start location, and the first section with columns that arrives while the level's column index
// is above 0. A column section generated at index 0 is therefore passed over.
void Player::OnSectionGenerated(Level::Section* section) {
    if (!section) return;
    if (!m_firstNotStartSection && !section->IsStartLocation) m_firstNotStartSection = section;
    Level::LevelGenerator* level = PlayerRun::Level();
    if (section->WithColumns && level && level->CurrentColumnSectionIndex > 0 && !m_firstSectionWithColumns)
        m_firstSectionWithColumns = section;
}

// OnUpdate calls this each frame while m_needDetectFirstGates is set. It does nothing until the
// figure's x reaches the first section that is not a start location, then builds the first gate
// and opens its bonus window.
void Player::DetectFirstGates() {
    if (!m_firstNotStartSection || m_position.x < m_firstNotStartSection->Owner().Position().x) return;
    // Cleared before the returns below, so the search runs once even when no section or figure is
    // found.
    m_needDetectFirstGates = false;
    if (PlayerRun::Mode() == GameMode::PlaceGate) ResetSpeed();
    Level::LevelGenerator* level = PlayerRun::Level();
    // A track that can grow no further before its second column leaves the run without a first gate.
    while (level && !m_firstSectionWithColumns)
        if (!level->GenerateNextSection()) break;
    // Still null when the loop above stopped because the track could not grow; then no gate is
    // built and no event is raised.
    Level::Section* section = m_firstSectionWithColumns.Get();
    if (!section || !m_forma) return;
    GenerateGate(*section, m_forma->Name(), false);
    PlayerLink::EventFirstSectionOfNotGatePassed.Invoke(section);
    m_successPassCalculated = false;
    // Found before the show: in the place-gate mode the show takes the gate off its section onto the figure.
    m_nextGates = FirstGateUnder(section);
    section->EventNeedShowToPlayer.Invoke();
    CalcBonusOnGatePassed(*m_firstNotStartSection, m_nextGates.Get());
}

void Player::SetNextGates(Level::Gate* gate) {
    m_nextGates = gate;
}

// Entering takes effect at once, while leaving only starts a routine that judges the gate at the
// end of the physics step. m_inGatePass stays true until that routine has run.
void Player::OnGatePassed(Collider& collider, bool enter) {
    // The detector meets the track's other triggers too; only a gate's own trigger counts.
    if (!collider.Owner().GetComponent<Level::Gate>()) return;
    if (enter) {
        m_inGatePass = true;
        EndSpeedUp();
        // Each gate starts without damage. Marks made by contacts before the entry are wiped here;
        // one from the same step comes back through MarkDamageAfterStep.
        m_damageTriggerDetected = false;
    } else {
        // The collider may be gone by the end of the step, so the routine gets a Ref and tests it
        // again after the wait.
        StartRoutine(OnGateExited(Ref<Collider>(&collider)));
    }
}

// Sorts contacts by tag: interactives go to OnInteractiveTouched, hole and damaged pieces go on to
// MarkDamage, and other tags are ignored. A hole contact passes the filter, but MarkDamage changes
// nothing for it.
void Player::OnDamageTriggerEnter(Collider& other) {
    SceneObject& object = other.Owner();
    if (object.CompareTag("Interactive")) {
        if (auto* interactive = object.GetComponent<Interactives::Interactive>()) OnInteractiveTouched(*interactive);
        return;
    }
    if (!object.CompareTag(m_holeTag) && !object.CompareTag(m_damagedTag)) return;
    // A piece touched in the physics step that enters the gate counts, whichever contact came first.
    if (m_inGatePass)
        MarkDamage(object.tag());
    else
        StartRoutine(MarkDamageAfterStep(object.tag()));
}

// Catches a piece touched well before the gate: its mark was wiped at the entry and no new enter
// contact comes, but leaving it inside the gate still counts as damage.
void Player::OnDamageTriggerExit(Collider& other) {
    if (m_inGatePass && other.Owner().CompareTag(m_damagedTag)) m_damageTriggerDetected = true;
}

// The tag is taken by value so that the coroutine owns its copy; a reference could dangle once the
// caller has returned and the routine is still waiting.
Routine Player::MarkDamageAfterStep(std::string tag) {
    co_await EndOfPhysicsStep{};
    MarkDamage(tag);
}

void Player::MarkDamage(const std::string& tag) {
    if (tag == m_damagedTag) m_damageTriggerDetected = true;
}

// Waits for the end of the step so that contacts reported after the exit trigger in that same step
// still reach the judgement.
Routine Player::OnGateExited(Ref<Collider> collider) {
    co_await EndOfPhysicsStep{};
    // Counted before JudgeGate, which works out the form switch from the new value. The count
    // rises even if the collider has gone and no gate can be judged.
    ++m_gatePassCount;
    m_inGatePass = false;
    Level::Gate* gate = collider ? collider->Owner().GetComponent<Level::Gate>() : nullptr;
    if (gate) JudgeGate(*gate);
}

// Settles one gate in a fixed order: effect and score, change of form, new track and next gate,
// damage or success handling, then events and the new bonus window. The score must come before
// CalcBonusOnGatePassed, which sets the earned bonus back to 0, and the form must change before
// GenerateGate, which picks configs by the form's name.
void Player::JudgeGate(Level::Gate& gate) {
    const bool isNextFigureValidAndBeenBought =
        m_nextFigureForOpen && Level::IUnlockableExt::IsBought(*m_nextFigureForOpen);
    if (gate.AllCornersAttached()) {
        if (m_damageTriggerDetected)
            m_notPassedEffect.PlayEffect();
        else
            ScorePass(gate);
    } else {
        m_notPassedEffect.PlayEffect();
        // A loose corner counts as damage even if no piece was touched, so the shared code below
        // needs to look at one flag only.
        m_damageTriggerDetected = true;
    }

    bool needResetChancesOfGates = false;
    const GameMode mode = PlayerRun::Mode();
    // Switches on the last pass of each group. With a group of 5 the remainder must be 4, so gates
    // 4, 9 and 14 switch the form; with a group of 1 every gate does. The test for a positive size
    // also guards the modulo against zero.
    if (mode == GameMode::Random && m_gatePassCountForSwitchForm > 0 &&
        m_gatePassCount % m_gatePassCountForSwitchForm == m_gatePassCountForSwitchForm - 1) {
        GenerateForma();
        SwitchToNextForm(false);
    } else if (mode == GameMode::Single && !m_nextFigures.empty()) {
        SwitchOnOpenedForm(gate, isNextFigureValidAndBeenBought);
        // Makes GenerateGate prepare the templates of the new form's configs again before one is
        // chosen.
        needResetChancesOfGates = true;
    }

    // Must come before the NextSection() call below, which would otherwise find no section if the
    // track ends at this gate.
    GenerateSectionsUntilNext(gate);
    if (Level::Section* next = gate.NextSection(); next && m_forma)
        GenerateGate(*next, m_forma->Name(), needResetChancesOfGates);
    // Set for clean passes as well as damaged ones, and before OnDamaged runs.
    m_lastDamagedByGate = &gate;

    // Copied so that the branch, the gate's callback and the event agree, whatever the handlers do
    // to the member flag in between.
    const bool damaged = m_damageTriggerDetected;
    if (damaged) {
        m_gatePassInRow = 0;
        ++m_gateHitCount;
        OnDamaged();
    } else {
        ++m_gatePassInRow;
        OnHolePassed(needResetChancesOfGates);
    }
    gate.OnPassedByPlayer(!damaged);
    PlayerLink::EventGatePassed.Invoke(&gate, damaged);
    // Lets the release check run again, now for the gate that follows.
    m_successPassCalculated = false;
    Bus::Instance().Call(GatePassedEvent());
    m_nextGates = FirstGateUnder(gate.NextSection());
    if (Level::Section* own = gate.MySection()) CalcBonusOnGatePassed(*own, m_nextGates.Get());
    if (!m_isDead) gate.SpentNextGates();
}

// Leaves the track as it is when there is no level or the gate has no section of its own.
void Player::GenerateSectionsUntilNext(Level::Gate& gate) {
    Level::LevelGenerator* level = PlayerRun::Level();
    if (level && gate.MySection()) level->GenerateUntilSuccessorOf(*gate.MySection());
}

void Player::ScorePass(Level::Gate& gate) {
    const int index = std::clamp(m_curSpeedIncreaseCount, 0, static_cast<int>(m_scoreMultipliers.size()) - 1);
    const int multiplier = m_scoreMultipliers.empty() ? 1 : m_scoreMultipliers[index];
    const float formScore = m_forma ? m_forma->ScoresX() : 1.0f;
    // Form score is multiplied, while the gate's score and the whole part of the bonus are added
    // on top. With multiplier 2, form score 1.5, gate score 1 and bonus 1.8 this gives 3 + 1 + 1 =
    // 5.
    const float added = static_cast<float>(multiplier) * formScore + gate.ScoresX() + std::trunc(m_bonus.curTotalBonus);
    m_totalSessionStats.m_scores += added;
    m_figureSessionStats->m_scores += added;

    MultiplierEffect* chosen = nullptr;
    // Looks for the effect whose multiplier matches exactly. Without a match the last entry plays
    // instead, keeping whatever suffix it already has.
    for (MultiplierEffect& entry : m_passedByMultiplier)
        if (entry.m_multiplier == multiplier) {
            chosen = &entry;
            break;
        }
    if (chosen) {
        chosen->m_effect.SetSuffix(IsSlowDownInProcess() ? m_slowDownEffectMultiplierSuffix : std::string());
    } else if (!m_passedByMultiplier.empty()) {
        chosen = &m_passedByMultiplier.back();
    }
    if (chosen) chosen->m_effect.PlayEffect();

    // The message carries the bonus with its fraction, although only the whole part went into the
    // added score.
    Bus::Instance().Call(ScoreChangedEventArgs(formScore, multiplier, gate.ScoresX(), added, m_bonus.curTotalBonus));
    OnScoreChanged();
}

// Picks a config for the form by chance, takes a gate from the pool and sets it up on the section.
// It returns without a gate, and without telling the caller, when the balance, template, configs
// or pooled gate are missing, so callers look the gate up afterwards.
void Player::GenerateGate(Level::Section& section, const std::string& forFormName, bool withResetChances) {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance || !balance->MainGateTemplate()) return;
    std::vector<Level::GateConfigs*> configs;
    // Entries that are not of the concrete GateConfigs type are dropped here.
    for (Level::IGateConfigs* item : balance->GetGateConfigs(forFormName))
        if (auto* config = dynamic_cast<Level::GateConfigs*>(item)) configs.push_back(config);
    if (configs.empty()) return;
    if (withResetChances)
        for (Level::GateConfigs* config : configs) config->PrepareTemplates();
    // The choice depends on the columns passed since the last change of form: a section at column
    // 12 after a switch at column 10 asks with 2.
    Level::GateConfigs* config =
        IChanceGeneratedExt::GetByChance(configs, section.CurrentColumnSectionIndex - m_lastSwitchFormColumnIndex, 0);
    auto* templ = balance->MainGateTemplate()->GetComponent<Level::Gate>();
    if (!config || !templ) return;
    Level::Gate* gate =
        Level::LevelServices::Current()
            .Pools()
            .GatePool
            .GetFromPool(templ, [](Level::Gate* key) { return Ref<Level::Gate>(Level::Gate::Instantiate(*key)); })
            .Get();
    if (!gate) return;
    LevelGenExts::SetInTag(gate->Owner(), section.Owner(), &gate->Owner());
    // Active before its set-up: the entry clip it chooses must belong to a live animation.
    if (!gate->Owner().ActiveSelf()) gate->Owner().SetActive(true);
    // Init comes before RegisterGate, so the level receives a gate that already has its section
    // and config.
    gate->Init(section, *config);
    if (Level::LevelGenerator* level = PlayerRun::Level()) level->RegisterGate(*gate);
}

// Opens the window in which the bonus for the next gate shrinks. With the section at x 100, the
// next gate 40 further on, marks at 0.25 and 0.75 and speed 10, the countdown starts at x 110 and
// lasts (30 - 10) / 10 = 2 seconds. Without a next gate the gap is 0 and so is the duration.
void Player::CalcBonusOnGatePassed(Level::Section& curSectionOfGate, Level::Gate* nextGates) {
    const float a = curSectionOfGate.Owner().Position().x;
    const float gap = nextGates ? nextGates->Owner().Position().x - a : 0.0f;
    m_bonus.deltaPosGates = gap;
    m_bonus.startDistanceReached = false;
    m_bonus.distForStartCalcBonus = a + gap * m_distForStartBonusDec;
    m_bonus.lastCalcedBonusGameTime = Time::Now();
    const float speed = m_curMoveSpeed.x;
    m_bonus.deltaBonusTimeStartEnd =
        speed > 0 ? (m_distForEndBonusDec * gap - gap * m_distForStartBonusDec) / speed : 0;
    // No bonus is earned until BonusScoresUpdate passes the start mark, although the message below
    // already shows full progress with the form's score.
    m_bonus.curTotalBonus = 0;
    m_bonus.progress = 1;
    const float formScore = m_forma ? m_forma->ScoresX() : 1.0f;
    m_bonus.targetBonusScores = formScore;
    Bus::Instance().Call(BonusScoreProgressEvent(1, formScore));
}

// Called from both the frame and the physics step. Time is measured from the last call of either,
// so the two do not charge the same span twice. The countdown stands still while the figure is
// inside a gate.
void Player::BonusScoresUpdate(double t) {
    if (m_inGatePass || m_bonus.progress <= 0) return;
    if (!m_bonus.startDistanceReached) {
        if (m_position.x < m_bonus.distForStartCalcBonus) return;
        // Score and duration are worked out again at the start mark, because the speed may have
        // changed since the window was opened.
        m_bonus.targetBonusScores = m_forma ? m_forma->ScoresX() : 1.0f;
        m_bonus.startDistanceReached = true;
        // Restarts the clock here, so the flight up to the start mark costs no bonus.
        m_bonus.lastCalcedBonusGameTime = t;
        const float gap = m_bonus.deltaPosGates;
        const float speed = m_curMoveSpeed.x;
        m_bonus.deltaBonusTimeStartEnd =
            speed > 0 ? (m_distForEndBonusDec * gap - gap * m_distForStartBonusDec) / speed : 0;
    }
    double elapsed = 0;
    // The long-press speed-up holds the bonus; a pause freezes it.
    if (!m_isPause && !(Time::Scale() > 1 && !m_isDead && m_deadProgress <= 0))
        elapsed = t - m_bonus.lastCalcedBonusGameTime;
    // Moves on even while the bonus is held, otherwise the held time would be charged in one go
    // afterwards.
    m_bonus.lastCalcedBonusGameTime = t;
    // A window of no length is over at once.
    m_bonus.progress -= m_bonus.deltaBonusTimeStartEnd > 0
                            ? static_cast<float>(elapsed / m_bonus.deltaBonusTimeStartEnd)
                            : m_bonus.progress;
    // The bonus falls in a line from the form's score towards 1, then drops to 0. With a score of
    // 5 and half the progress left it is 1 + 0.5 * 4 = 3.
    if (m_bonus.progress > 0) {
        m_bonus.curTotalBonus = 1 + m_bonus.progress * (m_bonus.targetBonusScores - 1);
    } else {
        // Clears any overshoot below zero. At 0 the method returns at its top until
        // CalcBonusOnGatePassed sets the progress to 1 again.
        m_bonus.progress = 0;
        m_bonus.curTotalBonus = 0;
    }
    Bus::Instance().Call(BonusScoreProgressEvent(m_bonus.progress, m_bonus.curTotalBonus));
    if (m_bonus.progress <= 0) {
        m_bonus.curTotalBonus = 0;
        Bus::Instance().Call(BonusScoreProgressEvent(0, 0));
    }
}
