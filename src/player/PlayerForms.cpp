// Figures: the choice of the run's figures, setting and switching them, the single-figure opening with its
// explosion, and the slow motion that follows it.

#include "core/PanelType.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/chance/IChanceGeneratedExt.h"
#include "core/helpers/TriggerDetecter.h"
#include "effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "flow/MainManager.h"
#include "level/LevelGenerator.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "player/PlayerAnalyticsLink.h"
#include "player/PlayerRun.h"
#include "player/links/FigureOpenedCongratsLink.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include <algorithm>

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

/// The figure after `figure` in the unlock order, wrapping to the first after the last.
Figure* FollowingFigure(const BalanceManager& balance, const Figure& figure) {
    // The modulo makes the wrap: with five figures, index 4 gives 5 % 5 = 0.
    const auto& figures = balance.Figures();
    if (figures.empty()) return nullptr;
    const int index = balance.GetFormIndex(figure.Name());
    return figures[static_cast<size_t>(index + 1) % figures.size()];
}

/// The heads-up display's screen, when the display is up and is one.
PanelContent* HudWithCongrats() {
    MainManager* flow = MainManager::TryInstance();
    UIManager* ui = flow ? flow->UiManager() : nullptr;
    PanelLoader* loader = ui ? ui->GetLoaderByPanelType(PanelType::HUDPanel) : nullptr;
    PanelContent* content = loader ? loader->GetForcePanelContent() : nullptr;
    // The cast only tests for the congratulation interface; the panel itself is returned, so the
    // caller can hold it in a Ref and cast again on each check.
    return dynamic_cast<const FigureOpenedCongratsLink*>(content) ? content : nullptr;
}

}  // namespace

// Keeps the balance's order, so the last entry is the latest open figure. Start figures are added
// in Random mode only, and a bought one isn't added twice.
std::vector<Figure*> Player::FiguresOpenToMode() const {
    std::vector<Figure*> open;
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance) return open;
    const bool random = PlayerRun::Mode() == GameMode::Random;
    for (Figure* figure : balance->Figures()) {
        if (!figure) continue;
        bool include = Level::IUnlockableExt::IsBought(*figure);
        if (!include && random)
            for (const Ref<Figure>& start : balance->StartRandomFigures())
                if (start.Get() == figure) include = true;
        if (include) open.push_back(figure);
    }
    return open;
}

// Picks a figure for the run. The first pick becomes the flown figure at once; later ones wait in
// m_nextFigures for SwitchToNextForm.
void Player::GenerateForma() {
    std::vector<Figure*> list = FiguresOpenToMode();
    m_nextFigureForOpen = nullptr;
    if (list.empty()) return;
    BalanceManager* balance = BalanceManager::TryInstance();
    Profile* profile = Profile::TryInstance();
    const GameMode mode = PlayerRun::Mode();
    const std::string selected = profile ? profile->SelectedForm() : std::string();
    Figure* target = nullptr;
    // A random pick is used without a saved choice, or in Random mode despite one. The last figure
    // is removed only when another remains, so the list can't become empty.
    if (selected.empty() || mode == GameMode::Random) {
        // The same figure never comes twice in a row.
        if (list.size() > 1)
            std::erase_if(list, [](Figure* figure) { return figure->Name() == Figure::LastGeneratedFigureName; });
        ++m_generatedFigureIndex;
        // The size is read after that removal: five open figures leave four, and the last argument
        // is 4 / 2 + 1 = 3.
        target = IChanceGeneratedExt::GetByChance(list, m_generatedFigureIndex, static_cast<int>(list.size()) / 2 + 1);
    } else {
        // A saved figure that isn't open in this mode falls back to the last open one.
        auto found = std::find_if(list.begin(), list.end(), [&](Figure* figure) { return figure->Name() == selected; });
        target = found != list.end() ? *found : list.back();
        if (mode == GameMode::Single && balance) m_nextFigureForOpen = FollowingFigure(*balance, *target);
    }
    if (!target) return;
    if (!m_forma)
        SetForma(InstantiateForPlayer(*target));
    else
        m_nextFigures.emplace_back(target);
}

Figure* Player::InstantiateForPlayer(Figure& templ) {
    TriggerDetecter* detecter = nullptr;
    Figure* figure = templ.InstantiateForPlayer(Owner(), detecter,
                                                [this](Collider& gate, bool enter) { OnGatePassed(gate, enter); });
    // Stored before the figure is returned, because SetForma subscribes to whatever detecter this
    // field holds.
    m_damageDetecterRef = detecter;
    return figure;
}

// Expects m_damageDetecterRef to hold the new figure's detecter already. DestroyForma clears that
// field, so replacing a flown figure goes through SwitchToNextForm, which removes the old one
// first and then sets the field again.
void Player::SetForma(Figure* figure) {
    if (m_forma) {
        // Raised while the old figure still exists, so listeners can read both.
        PlayerLink::EventFormChange.Invoke(m_forma.Get(), figure);
        DestroyForma();
    }
    // The clocks restart for the new figure; SwitchToNextForm reports the old one's times before
    // it gets here.
    m_realTimeOfPassForm = 0;
    m_gameTimeOfPassForm = Time::Now();
    m_lastCalcedRealTime = Time::RealSinceStartup();
    m_forma = figure;
    InnertiaRotator().SetPlatformTransform(figure ? &figure->Owner() : nullptr);
    if (figure) {
        figure->Init();
        m_totalSessionStats.SetFigureName(figure->Name());
        m_figureSessionStats->SetFigureName(figure->Name());
    }
    // These two subscriptions are undone in DestroyForma, which needs the field to still point at
    // the same detecter.
    if (TriggerDetecter* detecter = m_damageDetecterRef.Get()) {
        detecter->EventTriggerEnter.Add(this, &Player::OnDamageTriggerEnter);
        detecter->EventTriggerExit.Add(this, &Player::OnDamageTriggerExit);
    }
}

// Everything tied to the figure goes before its object does: effects that may be parented to it,
// effects tagged with it and the damage subscriptions. Only then is it deinitialised and
// destroyed. Does nothing without a figure.
void Player::DestroyForma() {
    if (!m_forma) return;
    for (EffectConfig* effect :
         {&m_damagedEffect, &m_resurectEffect, &m_startDeadEffect, &m_holePassedEffect, &m_holePassedEffect2,
          &m_resurectSimpleEffect, &m_successForPassEffect, &m_startDeadSimpleEffect, &m_successForPassEffectSimple})
        effect->StopEffect();
    ForgetSimpleSuccessPlayer(true);
    if (Effects::EffectManager* effects = Effects::EffectManager::TryInstance())
        effects->StopActiveEffectsByTag(&m_forma->Owner());
    if (TriggerDetecter* detecter = m_damageDetecterRef.Get()) {
        detecter->EventTriggerEnter.Remove(this, &Player::OnDamageTriggerEnter);
        detecter->EventTriggerExit.Remove(this, &Player::OnDamageTriggerExit);
    }
    m_damageDetecterRef = nullptr;
    m_forma->DeInit();
    SceneObject::Destroy(&m_forma->Owner());
    m_forma = nullptr;
}

// Replaces the flown figure with the first queued one and does nothing when the queue is empty.
// The old figure must live until the explosion is set up, the analytics values are read and the
// change event is raised.
void Player::SwitchToNextForm(bool withExplodeEffect) {
    if (m_nextFigures.empty() || !m_nextFigures.front()) return;
    Figure* old = m_forma.Get();
    // The old figure's detector stays subscribed until SetForma removes the old figure.
    TriggerDetecter* oldDetecter = m_damageDetecterRef.Get();
    TriggerDetecter* newDetecter = nullptr;
    Figure* next = m_nextFigures.front()->InstantiateForPlayer(
        Owner(), newDetecter, [this](Collider& gate, bool enter) { OnGatePassed(gate, enter); });
    if (withExplodeEffect && old) {
        // Input stays off until OnAfterAssembly turns it on again, so each way out of the
        // explosion has to reach that call.
        InputEnabled = false;
        m_explodeChangeFormsEffect = next->ExplodeEffect(
            *old, [this] { return static_cast<float>(m_lastApplyedTime); }, [this] { OnAfterExplode(); },
            [this] { OnAfterAssembly(); });
        m_explosionRunning = true;
        m_assemblyReported = false;
    }
    // Sent before SetForma, which resets both pass times, and while the old figure's name can
    // still be read.
    if (PlayerAnalyticsLink* analytics = PlayerAnalyticsLink::Current()) {
        BalanceManager* balance = BalanceManager::TryInstance();
        const std::string name = old ? old->Name() : std::string();
        analytics->CustomEvent("FormDone",
                               {{"GameMode", PlayerRun::ModeName(PlayerRun::Mode())},
                                {"FormaName", name},
                                {"FormaIndex", std::to_string(balance ? balance->GetFormIndex(name) : -1)},
                                {"BoughtFigures", std::to_string(PlayerRun::BoughtFiguresCount())},
                                {"RealTimeOfPassForm", std::to_string(m_realTimeOfPassForm)},
                                {"GameTimeOfPassForm", std::to_string(Time::Now() - m_gameTimeOfPassForm)}});
    }
    // DestroyForma unsubscribes from the detecter in this field, so it must be the old figure's
    // here. The new one is put in afterwards, as DestroyForma also clears the field.
    m_damageDetecterRef = oldDetecter;
    if (old) {
        PlayerLink::EventFormChange.Invoke(old, next);
        DestroyForma();
    }
    m_damageDetecterRef = newDetecter;
    // SetForma finds no flown figure now, so the change is raised once, above.
    SetForma(next);
    InnertiaRotator().SwitchTransform(&next->Owner(), true, false);
    m_nextFigures.erase(m_nextFigures.begin());
    // The first step is taken right away, in the same call that swapped the figures. It may
    // already end the explosion when there is nothing to fly.
    if (m_explosionRunning) {
        StepExplosion();
        m_changeFormEffectOnOpenForm.PlayEffect();
    } else {
        m_changeFormEffect.PlayEffect();
    }
}

void Player::StepExplosion() {
    // The fixed step shrinks with the slow motion: at a time scale of 0.5 it is 0.005.
    Time::SetFixedDelta(Time::Scale() * 0.01f);
    // A false result means the sequence has finished; it is replaced with an empty one and no
    // longer counts as running.
    if (!m_explodeChangeFormsEffect.Step()) {
        m_explodeChangeFormsEffect = StepSequence();
        m_explosionRunning = false;
        // Without cubes to fly the explosion ends at once: the figure is reassembled all the same.
        if (!m_assemblyReported) {
            OnAfterExplode();
            OnAfterAssembly();
        }
    }
}

void Player::OnAfterExplode() {
    m_onAfterExplode.Invoke();
    if (m_forma) InnertiaRotator().SwitchTransform(&m_forma->Owner(), true, false);
}

// The flag tells StepExplosion that the end was already reported, so the callbacks aren't raised a
// second time.
void Player::OnAfterAssembly() {
    m_assemblyReported = true;
    m_onAfterAssembly.Invoke();
    InputEnabled = true;
}

// Opens the next figure in Single mode once the score for the current one is enough. The switch
// itself isn't made here: the figure is only bought and queued.
void Player::OnScoreChanged() {
    if (PlayerRun::Mode() != GameMode::Single || !m_nextFigureForOpen) return;
    BalanceManager* balance = BalanceManager::TryInstance();
    float threshold = m_nextFigureForOpen->StatsForOpen().m_scores;
    // A figure without a score of its own uses the balance's common threshold.
    if (threshold <= 0 && balance) threshold = balance->ScoreForNextGameMultiplier();
    // Restored and new scores count together: with a threshold of 100 and 60 restored, 40 more are
    // enough.
    if (m_figureSessionStats->m_scores + m_figureRestoredSessionStats->m_scores < threshold) return;

    // Raised before the stats are stored or cleared, while listeners can still read the finished
    // figure's values.
    Bus::Instance().Call(BeforeResetSessionStatsOnOpenFormEvent());
    Profile* profile = Profile::TryInstance();
    if (profile)
        profile->StoreCurStats(GameMode::Single, false);
    else
        m_figureSessionStats->Clear();
    m_figureRestoredSessionStats->Clear();
    Figure* next = m_nextFigureForOpen.Get();
    m_nextFigures.emplace_back(next);
    // Read before Buy, which would otherwise hide whether the figure is new. Only a new one
    // refills health to the maximum below.
    const bool wasBought = Level::IUnlockableExt::IsBought(*next);
    if (profile) profile->Inventory().Figures().Buy(*next);
    m_lastPassCountOnFormSingle = m_gatePassCount - 1;
    ResetSpeed();
    // Counted from the figure just queued, not the one still flying, so the next threshold belongs
    // to the figure after it.
    m_nextFigureForOpen = balance ? FollowingFigure(*balance, *next) : nullptr;
    if (!wasBought && balance) SetCurHealth(static_cast<float>(balance->MaxHealth()));
}

// Carries out the switch at a gate. The old name and world are taken first, because
// SwitchToNextForm destroys the old figure and m_forma then means the new one.
void Player::SwitchOnOpenedForm(Level::Gate& gate, bool isNextFigureValidAndBeenBought) {
    Level::LevelGenerator* level = PlayerRun::Level();
    if (level) level->ResetCurrentLocationAnimation();
    m_lastSwitchFormColumnIndex = gate.ColumnSectionIndex() - 1;
    // Generation comes before NextSection is read, so that the location index can be taken from
    // the section behind this gate.
    GenerateSectionsUntilNext(gate);
    if (Level::Section* next = gate.NextSection()) m_lastSwitchFormColumnLocationIndex = next->LocationGenerationIndex;
    BalanceManager* balance = BalanceManager::TryInstance();
    const std::string prevName = m_forma ? m_forma->Name() : std::string();
    WorldData* prevWorld = balance ? balance->GetWorld(prevName) : nullptr;
    SwitchToNextForm(true);
    // While this handle is set, FadeMusic records its reasons but leaves the theme alone.
    m_switchFormTimeScaleChanger = StartRoutine(SwitchFormTimeScaleChange(Ref<Level::Gate>(&gate)));
    const std::string newName = m_forma ? m_forma->Name() : std::string();
    if (Profile* profile = Profile::TryInstance()) {
        profile->LastFigureName = newName;
        profile->SetSelectedForm(newName);
    }
    Bus::Instance().Call(AfterChangeFormOnOpenFormEvent(
        prevName, &gate, prevWorld, balance ? balance->GetWorld(newName) : nullptr, isNextFigureValidAndBeenBought));
    // The new figure gets its own continue.
    m_resurectCount = 0;
}

// Slows time by distance flown, not by seconds: the curve is read at the player's share of the way
// from this gate to the next. Afterwards it waits for the congratulation to finish before
// reporting the end.
Routine Player::SwitchFormTimeScaleChange(Ref<Level::Gate> gate) {
    // Found once: the congratulation it waits for belongs to the display that is up now.
    const Ref<PanelContent> hud(HudWithCongrats());
    Bus::Instance().Call(SwitchFormTimeScaleEvent(true));
    const Vec3 from = gate ? gate->Owner().Position() : m_position;
    Time::SetScale(m_slowDownOnFigureSwitchCurve.Evaluate(0));
    co_await NextFrame{};
    Level::LevelGenerator* level = PlayerRun::Level();
    // The following section has to exist before its gate can be looked up as the end of the slow
    // motion.
    if (gate && level && gate->MySection()) level->GenerateUntilSuccessorOf(*gate->MySection());
    Level::Gate* target =
        gate && gate->NextSection() ? gate->NextSection()->Owner().GetComponentInChildren<Level::Gate>(true) : nullptr;
    // No next gate gives a distance of 0, and the loop below then restores normal time on its
    // first pass and avoids the division.
    const float delta = target ? target->Owner().Position().x - from.x : 0.0f;
    float progress = 0;
    while (true) {
        if (progress >= 1 || delta <= 0) {
            Time::SetScale(1);
            break;
        }
        // With gates at x = 100 and 150, a player at 110 has progress 0.2.
        progress = (m_position.x - from.x) / delta;
        const float scale = m_slowDownOnFigureSwitchCurve.Evaluate(progress);
        // The curve may end the slow motion before the next gate: a value of 1 or more restores
        // exactly 1, so time isn't sped up.
        if (scale >= 1) {
            Time::SetScale(1);
            break;
        }
        Time::SetScale(scale);
        co_await NextFrame{};
    }
    // Time runs normally by now, but the handle is still set, so the music stays held back until
    // the congratulation ends. A display that is gone or was not found ends the wait at once.
    while (true) {
        const auto* congrats = dynamic_cast<const FigureOpenedCongratsLink*>(hud.Get());
        if (!congrats || congrats->NextFigureOpenedCongratsFinished()) break;
        co_await NextFrame{};
    }
    EndSwitchFormTimeScale();
}

void Player::EndSwitchFormTimeScale() {
    // Cleared before the event, so a listener that calls FadeMusic in answer gets its fade.
    m_switchFormTimeScaleChanger = RoutineHandle();
    Bus::Instance().Call(SwitchFormTimeScaleEvent(false));
}

Figure* Player::Forma() const {
    return m_forma.Get();
}

Figure* Player::NextFigureForOpen() const {
    return m_nextFigureForOpen.Get();
}

// Null without a figure, so callers have to check it, as KillForEndGame does.
IFigureRenderer* Player::FormaRenderer() const {
    return m_forma ? m_forma->Renderer() : nullptr;
}

// White stands in when there is no figure.
Color Player::ColorFormOverride() const {
    return m_forma ? m_forma->ColorFormOverride() : Color(1, 1, 1, 1);
}

void Player::SetColorFormOverride(const Color& color) {
    if (m_forma) m_forma->SetColorFormOverride(color);
}

void Player::SetTextureFormOverride(Object* texture) {
    if (m_forma) m_forma->SetTextureFormOverride(texture);
}

// Null selects the player's own empty-handed fallback object, so OnScoreChanged can read and clear
// the restored stats without a check.
void Player::SetFigureRestoredSessionStats(FigureStats* stats) {
    m_figureRestoredSessionStats = stats ? stats : &m_ownRestoredSessionStats;
}
