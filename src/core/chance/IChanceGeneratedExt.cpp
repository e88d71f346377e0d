/*
 * Turns the time since an item's last pick into a weight multiplier, and maps a random draw onto a
 * weighted position.
 */
#include "core/chance/IChanceGeneratedExt.h"

#include <cstdint>

namespace IChanceGeneratedExt {

float GetChacneMultiplier(const IChanceGenerated& item, int minLastIndex, int generationIndex,
                          int minSegmentsForGenerate) {
    int last = item.LastGenerationIndex();
    if (last < 0) return 2.0f;
    // Steps are summed as 64-bit integers so that far-apart counters cannot overflow.
    if (static_cast<int64_t>(generationIndex) - last < minSegmentsForGenerate) return 0.0f;
    // With minLastIndex 2 at step 10, an item last picked at 2 gets 10/10 = 1, one picked at 6
    // gets 0.6.
    auto waited = static_cast<float>(static_cast<int64_t>(minLastIndex) + generationIndex - last);
    if (generationIndex >= 1) return waited / static_cast<float>(generationIndex);
    return waited;
}

int IndexAtWeight(const std::vector<float>& weights, float r) {
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        // Weights {0, 2, 3} with r = 0 skip position 0 and give 1.
        if (r > total || weights[i] <= 0) continue;
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace IChanceGeneratedExt
