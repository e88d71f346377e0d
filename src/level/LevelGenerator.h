#pragma once
// The endless track: lays sections ahead of the figure from a row of locations and retires them behind it.

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "level/interactives/ChromactiesGenerator.h"
#include "level/interactives/InteractiveGenerator.h"
#include "progression/links/LevelContent.h"

#include <deque>
#include <vector>

class AfterChangeFormOnOpenFormEvent;
class Collider;
class WorldData;

namespace Level {

class Gate;
class Location;
class Section;
struct LevelPools;

/// The run's track generator, driven by the player's create and destroy detectors.
class LevelGenerator : public Component, public LevelGeneratorLink {
public:
    static void Describe(Type<LevelGenerator>& type);
    ~LevelGenerator() override;

    /// The generator of the current run, or none.
    static LevelGenerator* Current() { return s_current; }

    void Init();
    /// Authoring: the validation of its interactive generator.
    void OnValidate() { m_interactiveGenerator.OnValidate(); }
    /// Places one more section; false when none could be drawn (no location left to draw from).
    bool GenerateNextSection();
    /// Lays sections until `section` knows the column section after it; false when the track can grow no further
    /// first.
    bool GenerateUntilSuccessorOf(const Section& section);
    void InitStartGame() {}
    void DeInit();
    void RegisterGate(Gate& gate);
    void ResetCurrentLocationAnimation();
    void UpdateOpenedLocations(Location& location);
    void UpdateOpenedColor(Interactives::IChromaticity& chromaticity) override;

    LevelPools& Pools() const;
    Interactives::InteractiveGenerator& InteractiveGenerator() { return m_interactiveGenerator; }
    Interactives::ChromactiesGenerator& ChromactiesGenerator() { return m_chromactiesGenerator; }
    /// Applies a start colour scheme drawn uniformly from the available ones.
    void GenerateStartChromocity() { m_interactiveGenerator.GenerateStartChromocity(); }

    void OnUpdate() override;

    Event<Location*> EventLocationGenerated;
    Event<Section*> EventSectionGenerated;
    int CurrentSectionIndex = -1;
    int CurrentColumnSectionIndex = -1;
    int CurrentLocationIndex = -1;
    Ref<Section> LastGeneratedSection;

    const std::vector<Ref<Section>>& ActiveSections() const { return m_activeSections; }
    const std::vector<Ref<Gate>>& ActiveGates() const { return m_activeGates; }
    Location* CurrentLocation() const { return m_currentLocation.Get(); }
    float TotalTeleportCorrection() const { return m_totalTeleportCorrection; }

    // The detectors' exits and the teleport; public so that the player's own detectors can be wired in by hand.
    void OnTriggerExitCreate(Collider& other);
    void OnTriggerExitDestroy(Collider& other);
    void OnNeedTeleport(float delta);

    // The world switch of the single-figure mode.
    void OnAfterChangeFormOnOpenForm(const AfterChangeFormOnOpenFormEvent& message);
    void SwitchSingleLocation(WorldData* prevWorld, WorldData* newWorld, Gate* gate);
    /// The switch's clean-up behind the figure: retires the sections and the interactives lying on the track at or
    /// behind `minX`, then counts a booster as out only if one still is (ahead, picked up or held).
    void RetireBehind(float minX);

private:
    Routine SwitchLocation(WorldData* newWorld, Ref<Gate> gate);
    /// Lays the new world's track in place of the old one and moves the two pending gates onto it, in one frame.
    void SwapToWorld(const WorldData& newWorld, Gate& gate);
    void SubscribeBus(bool subscribe);
    void GenerateStartModules();
    void SetCurrentLocation(Location* location);
    Location* GetNextLocation();
    void DestroySection(Section& section);
    /// Frees the oldest retired sections beyond the few kept, once no active gate stands on them; the idle pooled
    /// objects still hanging under one move under the generator first.
    void FreeRetiredSections();
    void DestroyGate(Gate& gate);
    void SubscribeDetectors(bool subscribe);

    Interactives::InteractiveGenerator m_interactiveGenerator;
    Interactives::ChromactiesGenerator m_chromactiesGenerator;
    float m_startPosX = -3;
    float m_endPosXonStart = 30;
    float m_currentPosX = 0;
    Ref<Location> m_currentLocation;
    Ref<SceneObject> m_lastGeneratedSceneObject;
    std::vector<Location*> m_openedLocations;
    std::vector<Ref<SceneObject>> m_activeSectionObjs;
    std::vector<Ref<Section>> m_activeSections;
    std::vector<Ref<Gate>> m_activeGates;
    std::vector<Ref<Gate>> m_gatesForDestroy;
    std::deque<Ref<SceneObject>> m_retiredSections;  // oldest first
    float m_totalTeleportCorrection = 0;
    bool m_detectorsSubscribed = false;
    bool m_busSubscribed = false;
    /// Fog-in and fog-out progress over seconds, and the seconds the scene stays hidden between them.
    Curve m_fadeInFogCurve{{0, 0, 0, 0}, {2, 1, 0, 0}};
    float m_waitAfterFadeInFogCurve = 0.5f;
    Curve m_fadeOutFogCurve{{0, 1, 0, 0}, {2, 0, 0, 0}};

    static inline LevelGenerator* s_current = nullptr;
};

}  // namespace Level
