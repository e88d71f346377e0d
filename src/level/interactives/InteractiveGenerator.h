#pragma once
// Places up to three interactives in every gap between two column sections.

#include "engine/scene/Ref.h"

#include <vector>

template <typename T>
class Type;

namespace Level {
class LevelGenerator;
class Location;
class Section;
}  // namespace Level

namespace Interactives {

class Interactive;

/// A plain part of the level generator, configured with it; listens to its location and section callbacks.
class InteractiveGenerator {
public:
    static void Describe(Type<InteractiveGenerator>& type);
    static constexpr int SegmentCount = 3;

    void Init(Level::LevelGenerator& levelGenerator);
    void DeInit();
    void DestroyInteractive(Interactive& interactive);
    void GenerateStartChromocity();
    /// Authoring: colour schemes are handed out by their own generator, never placed from this list.
    void OnValidate();
    const std::vector<Ref<Interactive>>& CreatedInteractives() const { return m_createdIntarctives; }

    int CurrentSegment = 0;
    int CurrentBoosterIndex = 0;
    bool IsBoosterGenerated = false;
    Ref<Level::Location> CurrentLocation;

private:
    void OnLocationGenerated(Level::Location* location);
    void OnSectionGenerated(Level::Section* section);
    void OnNeedTeleport(float delta);
    void CollectAvailableBoosters();
    Interactive* GetBonusForGenerate(int slot);
    bool IsAvailable(const Interactive& templ) const;

    std::vector<Ref<Interactive>> m_interactiveObjects;
    float m_chanceNotGenerate = 0.5f;
    int m_startSegmentsNotGenerate = 2;
    std::vector<float> m_generationsX;
    bool m_needGenerations = false;
    std::vector<float> m_currentChances;
    std::vector<Interactive*> m_availableBoosters;
    std::vector<Ref<Interactive>> m_createdIntarctives;
    Ref<Level::LevelGenerator> m_levelGenerator;
};

}  // namespace Interactives
