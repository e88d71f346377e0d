#pragma once
// A world's stretch of track: section templates, a section count and a column spacing; unlockable and buyable.

#include "core/chance/IChanceGenerated.h"
#include "engine/scene/Component.h"
#include "level/gates/GateConfigs.h"
#include "progression/links/LevelContent.h"
#include "progression/records/Stats.h"

#include <vector>

namespace Level {

class Gate;
class Section;

/// A location instance yields its sections one by one; a template carries the pick bookkeeping.
class Location : public Component, public ILocation, public IChanceGenerated {
public:
    static void Describe(Type<Location>& type);

    /// The next section cloned under the location, or none once the location is exhausted.
    Section* GenerateNextSection();
    /// The entry clip shared by all gates of this location instance.
    AnimationChance* GenerateGateAnimation(Gate& gate);
    void ResetCurrentLocationAnimation() { m_curGeneratedClip = nullptr; }
    void Init();
    void DeInit() {}

    // Unlockable and buyable content.
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override;
    bool IsOpenedByOther() const override { return true; }
    const Stats& StatsForOpen() const override { return m_statsForOpen; }
    bool IsFreeForOpen() const override;
    int Cost() const override { return m_plasticCost; }
    void PrepareTemplates() override;

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override;

    bool IsStartLocation() const { return m_columnEverySection == 0; }
    int ColumnEverySection() const { return m_columnEverySection; }
    int TotalSections() const { return m_totalSections; }
    int CurrentSection() const { return m_currentSection; }
    /// The section templates it draws from.
    const std::vector<Ref<Section>>& Sections() const { return m_sections; }

private:
    std::vector<Ref<Section>> m_sections;
    int m_totalSections = 20;
    int m_columnEverySection = 10;
    Stats m_statsForOpen;
    int m_plasticCost = 0;
    int m_currentSection = 0;
    AnimationChance* m_curGeneratedClip = nullptr;
    int m_number = 0;
    int m_lastGenerationIndex = -1;
};

}  // namespace Level
