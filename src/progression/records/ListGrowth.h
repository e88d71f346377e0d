#pragma once
// The rule by which the saved record's indexed lists grow when they are read: reading entry i appends default
// entries until the list is i + 1 long. A list never shrinks.

#include <cstddef>

namespace ProfileLists {

/// Pads `list` with `defaultValue` up to `index` and returns that entry. The index must not be negative.
template <typename List, typename V>
decltype(auto) CheckIfExists(List& list, int index, const V& defaultValue) {
    while (list.size() <= static_cast<size_t>(index)) list.push_back(defaultValue);
    return list[static_cast<size_t>(index)];
}

/// Pads `list` with `creator(i)`, i being the index each new entry takes, and returns the entry at `index`.
template <typename List, typename Creator>
decltype(auto) CheckIfExistsFunc(List& list, int index, Creator&& creator) {
    while (list.size() <= static_cast<size_t>(index)) list.push_back(creator(static_cast<int>(list.size())));
    return list[static_cast<size_t>(index)];
}

}  // namespace ProfileLists
