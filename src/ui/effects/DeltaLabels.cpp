#include "ui/effects/DeltaLabels.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

std::string Plus(float value) {
    return "+" + NumberFormat::Fixed(value, 0);
}

}  // namespace

void DeltaScore::MultiplierColor::Describe(::Type<MultiplierColor>& type) {
    type.Field("m_multiplier", &MultiplierColor::m_multiplier).Field("m_color", &MultiplierColor::m_color);
}

void DeltaScore::Describe(::Type<DeltaScore>& type) {
    type.Base<Component>()
        .Field("m_summScore", &DeltaScore::m_summScore)
        .Field("m_score", &DeltaScore::m_score)
        .Field("m_multiplier", &DeltaScore::m_multiplier)
        .Field("m_gateScore", &DeltaScore::m_gateScore)
        .Field("m_useGateScore", &DeltaScore::m_useGateScore)
        .Field("m_colors", &DeltaScore::m_colors);
}

void DeltaScore::SetScore(float score, int multiplier, float gateScores, float totalScore) {
    if (m_summScore) m_summScore->text = Plus(totalScore);
    if (m_score) m_score->text = Plus(score);
    if (multiplier > 1 && m_multiplier) {
        m_multiplier->text = "X" + std::to_string(multiplier);
        for (const MultiplierColor& entry : m_colors)
            if (entry.m_multiplier == multiplier) m_multiplier->color = entry.m_color;
    }
    if (m_gateScore) {
        m_gateScore->Owner().SetActive(gateScores > 0 && m_useGateScore);
        m_gateScore->text = Plus(gateScores);
    }
}

void DeltaPlastic::Describe(::Type<DeltaPlastic>& type) {
    type.Base<Component>().Field("m_delta", &DeltaPlastic::m_delta);
}

void DeltaPlastic::SetDelta(float delta, std::function<void()> onDisable) {
    if (m_delta) m_delta->text = Plus(delta);
    m_onDisableCallback = std::move(onDisable);
}

void DeltaPlastic::OnDisable() {
    // Heard once: the disable that sends the point back to its pool. A pooled point is disabled again when it is
    // moved across a scene change or destroyed at the end, after the display that gave the callback has gone.
    if (auto callback = std::exchange(m_onDisableCallback, nullptr)) callback();
}

void DeltaPlastic::OnDestroy() {
    m_onDisableCallback = nullptr;
}
