/*
 * Picks the run's colour scheme and replaces it as the player enters new locations. Init
 * subscribes to the player's gate event, fills the pool of usable schemes and shows the first one
 * at full strength; later picks go to the player through StartInteract, which lets them blend in.
 * Single mode takes the scheme of the world found for the player's form, while other modes draw
 * from the pool. DeInit has to run before this object goes away, because the gate callback holds
 * its address.
 */
#include "level/interactives/ChromactiesGenerator.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "engine/scene/Type.h"
#include "level/LevelServices.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/links/PlayerLink.h"

#include <algorithm>

namespace Interactives {

void ChromactiesGenerator::Describe(Type<ChromactiesGenerator>& /*type*/) {}

void ChromactiesGenerator::Init(Level::LevelGenerator& /*levelGenerator*/, Level::LevelPlayer* player) {
    m_player = player;
    CurrentSegment = 0;
    m_skipNextGenerate = false;
    m_link = player ? player->Link() : nullptr;
    if (m_link)
        m_link->EventGatePassed.Add(this,
                                    [this](Level::Gate* gate, bool damaged) { OnPlayerGatePassed(gate, damaged); });
    m_opened.clear();
    for (IChromaticity* item : BalanceManager::Instance().GetAvailableForUseChromaticities())
        if (auto* scheme = dynamic_cast<Chromaticity*>(item)) {
            // The scheme objects outlive a run, so -1 wipes the segment mark an earlier run left
            // on them.
            scheme->CheckAsGenerated(-1);
            m_opened.push_back(scheme);
        }
    // Ending a scheme that was not started sets its coefficient to 1, so it counts as finished and
    // the opening colours show without delay or blend.
    if (Chromaticity* scheme = GetChromaticity()) {
        scheme->ApplyColor();
        scheme->EndInteract(true);
    }
}

void ChromactiesGenerator::DeInit() {
    if (m_link) m_link->EventGatePassed.RemoveAll(this);
    m_link = nullptr;
    m_player = nullptr;
}

Chromaticity* ChromactiesGenerator::GetChromaticity() {
    if (Level::LevelServices::Current().CurrentGameMode() == Level::LevelServices::GameMode::Single) {
        WorldData* world = m_player ? BalanceManager::Instance().GetWorld(m_player->Forma()) : nullptr;
        auto* scheme = world ? dynamic_cast<Chromaticity*>(world->Chromaticity()) : nullptr;
        if (scheme) scheme->CheckAsGenerated(CurrentSegment);
        return scheme;
    }
    // Every scheme weighs nothing, so the picker draws uniformly and records nothing.
    Chromaticity* scheme = IChanceGeneratedExt::GetByChance(m_opened, CurrentSegment, 3);
    LastChromaticity = scheme;
    return scheme;
}

void ChromactiesGenerator::UpdateOpenedColor(Chromaticity& chromaticity) {
    // The draw is uniform, so a scheme listed twice would come up twice as often.
    if (std::find(m_opened.begin(), m_opened.end(), &chromaticity) == m_opened.end()) m_opened.push_back(&chromaticity);
    chromaticity.CheckAsGenerated(-1);
}

Chromaticity* ChromactiesGenerator::GetChromaticityInstedGatePassed() {
    ++CurrentSegment;
    // The next gate event is swallowed, so the scheme handed out here is not followed at once by a
    // second draw.
    m_skipNextGenerate = true;
    return GetChromaticity();
}

void ChromactiesGenerator::OnPlayerGatePassed(Level::Gate* gate, bool /*isDamaged*/) {
    if (m_skipNextGenerate) {
        m_skipNextGenerate = false;
        return;
    }
    if (Level::LevelServices::Current().CurrentGameMode() == Level::LevelServices::GameMode::Single) return;
    Level::Section* section = gate ? gate->MySection() : nullptr;
    if (!section || !section->IsFistInLocation || section->IsFirstColumnInLevel) return;
    ++CurrentSegment;
    if (Chromaticity* scheme = GetChromaticity(); scheme && m_player) m_player->StartInteract(*scheme);
}

}  // namespace Interactives
