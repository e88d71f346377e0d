#pragma once
// One stretch of track of fixed width with slots for decorations.

#include "core/chance/IChanceGenerated.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <vector>

namespace Level {

class Decoration;
class Location;

/// A section laid by the level generator; every n-th section of a location carries a column and a gate.
class Section : public Component, public IChanceGenerated {
public:
    static void Describe(Type<Section>& type);

    void Init(Location* location, bool withColumns, bool isFistInLocation, bool isStartLocation,
              int currentColumnSectionIndex, int locationGenerationIndex);
    void DeInit();
    void OnNeedTeleport(float delta);
    /// Forgets the pick bookkeeping of the section template and of its decoration templates.
    void PrepareTemplates();

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }

    float Width() const { return m_width; }
    Location* GetLocation() const { return m_location.Get(); }
    const std::vector<Ref<SceneObject>>& Tags() const { return m_tags; }
    /// What ordinary slots draw from, and what every slot of a column section holds.
    const std::vector<Ref<Decoration>>& PossibleDecorations() const { return m_possibleDecorations; }
    Decoration* ColumnTemplate() const { return m_column.Get(); }
    /// The decoration in slot `index`, or none.
    Decoration* DecorationAt(size_t index) const;

    bool WithColumns = false;
    bool IsFistInLocation = false;
    bool IsStartLocation = false;
    bool IsFirstColumnInLevel = false;
    int CurrentColumnSectionIndex = -1;
    int LocationGenerationIndex = -1;
    /// For a column section: the next column section of the run, once it exists.
    Ref<Section> NextSection;
    /// Raised when this section's gate is to be shown.
    Event<> EventNeedShowToPlayer;

private:
    void OnSectionGenerated(Section* section);
    void EndNextSectionWatch();

    float m_width = 4;
    std::vector<Ref<SceneObject>> m_tags;
    std::vector<Ref<Decoration>> m_possibleDecorations;
    Ref<Decoration> m_column;
    Ref<Location> m_location;
    bool m_watchingNext = false;
    int m_lastGenerationIndex = -1;
};

}  // namespace Level
