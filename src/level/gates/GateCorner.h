#pragma once
// One piece of a gate's frame; copies are pooled under their template.

#include "core/chance/IChanceGenerated.h"
#include "engine/scene/Component.h"

#include <vector>

class Collider;

namespace Level {

class Gate;

/// A corner piece placed into one slot of a gate; its template keeps the start-corner bookkeeping.
class GateCorner : public Component, public IChanceGenerated {
public:
    static void Describe(Type<GateCorner>& type);

    /// An inactive copy of `templ` that knows its template.
    static GateCorner* Instantiate(GateCorner& templ);

    /// The colliders of the piece object itself (not of its children), fetched once.
    const std::vector<Collider*>& Colliders();
    /// Authoring: rounds the sizes and centres of the piece's boxes.
    void RoundColliders();

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }
    void SetLastGenerationIndex(int index) { m_lastGenerationIndex = index; }

    Gate* MyGate() const { return m_myGate.Get(); }
    void SetMyGate(Gate* gate);
    GateCorner* Template() const { return m_template.Get(); }
    int MinSegmentsForGenerate() const { return m_minSegmentsForGenerate; }
    void SetMinSegmentsForGenerate(int count) { m_minSegmentsForGenerate = count; }

private:
    Ref<Gate> m_myGate;
    Ref<GateCorner> m_template;
    int m_lastGenerationIndex = -1;
    std::vector<Collider*> m_colliders;
    bool m_collidersFetched = false;
    int m_minSegmentsForGenerate = -1;
};

}  // namespace Level
