#pragma once
// Two random list utilities.

#include "engine/math/Random.h"

#include <functional>
#include <iterator>
#include <numeric>
#include <vector>

namespace ListExtensions {

/// Draws an integer in [min, max); none means the engine's random source.
using IntDraw = std::function<int(int, int)>;

namespace detail {
inline int Draw(const IntDraw& draw, int min, int max) {
    return draw ? draw(min, max) : ::Random::Range(min, max);
}
}  // namespace detail

/// The element at a uniform random position, or none for an empty list.
template <typename List>
auto Random(List& list, const IntDraw& draw = {}) -> decltype(&*std::begin(list)) {
    auto count = static_cast<int>(std::size(list));
    if (count == 0) return nullptr;
    return &std::begin(list)[detail::Draw(draw, 0, count)];
}

/// Tries the positions of the list in random order, each once, and returns the first whose item passes `test`;
/// -1 when none does.
template <typename List, typename Pred>
int FindRandomItemIndex(const List& list, Pred test, const IntDraw& draw = {}) {
    std::vector<int> left(std::size(list));
    std::iota(left.begin(), left.end(), 0);
    while (!left.empty()) {
        int slot = detail::Draw(draw, 0, static_cast<int>(left.size()));
        int index = left[slot];
        if (test(std::begin(list)[index])) return index;
        left[slot] = left.back();
        left.pop_back();
    }
    return -1;
}

}  // namespace ListExtensions
