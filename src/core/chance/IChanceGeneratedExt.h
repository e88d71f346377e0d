#pragma once
// The weighted-chance picker: every procedural choice takes one item of a list with it. An item's chance is scaled
// by how long ago it was last picked: never picked counts double, picked within the last few steps is left out.

#include "core/chance/IChanceGenerated.h"
#include "engine/math/Random.h"
#include "engine/scene/Ref.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace IChanceGeneratedExt {

/// A chance at least this large takes the item at once.
constexpr float kTakeAtOnce = std::numeric_limits<float>::max();

/// The weights of the pick under way; cleared at the start of every pick and reused, so a pick allocates nothing
/// once it has grown. This makes the picker non-reentrant: no item's GetChance or CheckAsGenerated may pick.
inline std::vector<float> s_currentChances;

/// The multiplier of an item's chance: 2 when never picked; 0 when picked fewer than `minSegmentsForGenerate` steps
/// ago; otherwise (minLastIndex + generationIndex - last), divided by generationIndex when that is 1 or more.
float GetChacneMultiplier(const IChanceGenerated& item, int minLastIndex, int generationIndex,
                          int minSegmentsForGenerate);

/// The position that a draw `r` in [0, sum of weights] lands on: the first position with a positive weight whose
/// running sum reaches r; -1 when there is none.
int IndexAtWeight(const std::vector<float>& weights, float r);

namespace detail {

/// The item behind a list element: the list may hold pointers, checked references or the items themselves.
template <typename T>
T* ItemOf(T* element) {
    if (!element) throw std::invalid_argument("a weighted pick was given a list with an empty entry");
    return element;
}
template <typename T>
T* ItemOf(const Ref<T>& element) {
    return &*element;
}
template <std::derived_from<IChanceGenerated> T>
T* ItemOf(T& element) {
    return &element;
}

template <typename List>
using ItemPtr = decltype(ItemOf(*std::begin(std::declval<List&>())));

}  // namespace detail

/// The smallest LastGenerationIndex among the items that were picked (and pass `isAvailableForCalc`), or 0.
template <typename List, typename Pred>
int CalcMinLastIndex(List& list, Pred isAvailableForCalc) {
    bool found = false;
    int minimum = std::numeric_limits<int>::max();
    for (auto& element : list) {
        auto* item = detail::ItemOf(element);
        int last = item->LastGenerationIndex();
        if (last < 0 || !isAvailableForCalc(*item)) continue;
        minimum = std::min(minimum, last);
        found = true;
    }
    return found ? minimum : 0;
}
template <typename List>
int CalcMinLastIndex(List& list) {
    return CalcMinLastIndex(list, [](const auto&) { return true; });
}

/// Picks one item of `list` for step `generationIndex`, and records the pick in it; none for an empty list. When
/// every weight is zero or less an item at a uniform random position is returned, and that pick is not recorded.
template <typename List>
detail::ItemPtr<List> GetByChance(List& list, int generationIndex, int minSegmentsForGenerate) {
    s_currentChances.clear();
    int minLast = CalcMinLastIndex(list);
    float sum = 0;
    for (auto& element : list) {
        auto* item = detail::ItemOf(element);
        float chance = item->GetChance(generationIndex);
        if (chance >= kTakeAtOnce) {
            item->CheckAsGenerated(generationIndex);
            return item;
        }
        float weight = chance * GetChacneMultiplier(*item, minLast, generationIndex, minSegmentsForGenerate);
        s_currentChances.push_back(weight);
        sum += weight;
    }
    auto count = static_cast<int>(std::size(list));
    if (count == 0) return nullptr;
    if (sum <= 0) return detail::ItemOf(std::begin(list)[Random::Range(0, count)]);
    int index = IndexAtWeight(s_currentChances, Random::Range(0.0f, sum));
    if (index < 0) return nullptr;
    auto* picked = detail::ItemOf(std::begin(list)[index]);
    picked->CheckAsGenerated(generationIndex);
    return picked;
}

}  // namespace IChanceGeneratedExt
