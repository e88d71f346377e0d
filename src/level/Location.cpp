/*
 * Hands out a location's sections one at a time and decides when the location itself may be picked
 * or opened. Init resets the section counter; each GenerateNextSection call then picks a template,
 * clones it under the location and sets the clone up with the generator's current indexes. Pick
 * bookkeeping runs separately: GetChance reads the index that CheckAsGenerated stores, and
 * PrepareTemplates clears it here and in the section templates.
 */
#include "level/Location.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/inventory/Inventory.h"

namespace Level {

void Location::Describe(Type<Location>& type) {
    type.Base<Component>()
        .Field("m_sections", &Location::m_sections)
        .Field("m_totalSections", &Location::m_totalSections)
        .Field("m_columnEverySection", &Location::m_columnEverySection)
        .Field("m_statsForOpen", &Location::m_statsForOpen)
        .Field("m_plasticCost", &Location::m_plasticCost);
}

InventoryTrackers::OpenedBought* Location::GetOpenedBought(Inventory& inventory) const {
    return &inventory.Locations();
}

// World 1 is free outright. Any other world needs each of its forms bought, so one with no forms
// passes too; without a world the location is not free.
bool Location::IsFreeForOpen() const {
    WorldData* world = BalanceManager::Instance().GetWorld(this);
    if (!world) return false;
    if (world->Number == 1) return true;
    for (Figure* figure : world->Forms())
        if (!IUnlockableExt::IsBought(*figure)) return false;
    return true;
}

// Picked at index 5, the location gets chance 0 at 6 and 1 again from 7 on. A just-bought location
// skips this spacing.
float Location::GetChance(int currentIndex) const {
    if (LastBoughtLocation.Get() == this) return IChanceGeneratedExt::kTakeAtOnce;
    if (m_lastGenerationIndex == -1) return 1;
    return currentIndex - m_lastGenerationIndex < 2 ? 0.0f : 1.0f;
}

void Location::CheckAsGenerated(int currentIndex) {
    // The reset value -1 leaves LastBoughtLocation alone, so preparing templates does not use up
    // the priority of a purchase.
    if (currentIndex != -1 && LastBoughtLocation.Get() == this) LastBoughtLocation = nullptr;
    m_lastGenerationIndex = currentIndex;
}

void Location::PrepareTemplates() {
    CheckAsGenerated(-1);
    for (auto& section : m_sections)
        if (section) section->PrepareTemplates();
}

void Location::Init() {
    m_currentSection = 0;
    m_curGeneratedClip = nullptr;
}

Section* Location::GenerateNextSection() {
    if (m_currentSection >= m_totalSections) return nullptr;
    LevelGenerator* generator = LevelGenerator::Current();
    int sectionIndex = generator ? generator->CurrentSectionIndex : -1;
    Section* templ = IChanceGeneratedExt::GetByChance(m_sections, sectionIndex, 1);
    if (!templ) return nullptr;
    SceneObject* object = SceneObject::Instantiate(templ->Owner(), &Owner());
    LevelGenExts::SetInTag(*object, Owner(), nullptr);
    auto* section = object->GetComponent<Section>();
    int k = m_currentSection;
    int s = m_columnEverySection;
    // With a spacing of 10, sections 0 and 10 get columns. The test for 0 comes first because k %
    // 0 is undefined.
    section->Init(this, s != 0 && k % s == 0, k == 0, s == 0, generator ? generator->CurrentColumnSectionIndex : -1,
                  generator ? generator->CurrentLocationIndex : -1);
    // Advanced once a section exists, so a failed pick uses up none of the total.
    ++m_currentSection;
    return section;
}

AnimationChance* Location::GenerateGateAnimation(Gate& gate) {
    // An empty result is not kept: the next gate asks again.
    if (!m_curGeneratedClip) m_curGeneratedClip = gate.GenerateGateAnimation();
    return m_curGeneratedClip;
}

}  // namespace Level
