#pragma once
// The labels on the heads-up display's flying points: the gains of a gate pass and a plastic pick-up.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

class Text;

/// The label component of score and bonus points: "+" totals, the gate's share and the "X" multiplier.
class DeltaScore : public Component {
public:
    /// The colour of the multiplier text for one multiplier.
    struct MultiplierColor {
        static void Describe(::Type<MultiplierColor>& type);
        int32_t m_multiplier = 1;
        Color m_color{1, 0, 0, 1};
    };

    static void Describe(::Type<DeltaScore>& type);

    /// A multiplier of 1 or less leaves the multiplier label as it is.
    void SetScore(float score, int multiplier, float gateScores, float totalScore);

private:
    Ref<Text> m_summScore;
    Ref<Text> m_score;
    Ref<Text> m_multiplier;
    Ref<Text> m_gateScore;
    bool m_useGateScore = true;
    std::vector<MultiplierColor> m_colors;
};

/// The label component of plastic points. Its callback is heard when the component is next disabled, which is
/// when the point goes back to its pool, and then dropped, so that it never outlives the display that gave it.
class DeltaPlastic : public Component {
public:
    static void Describe(::Type<DeltaPlastic>& type);

    void SetDelta(float delta, std::function<void()> onDisable);

    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Text> m_delta;
    std::function<void()> m_onDisableCallback;
};
