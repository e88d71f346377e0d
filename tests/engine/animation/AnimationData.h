#pragma once
// Short builders for the clip and controller records the animation tests load.

#include "engine/assets/Data.h"

#include <initializer_list>
#include <utility>

namespace AnimationData {

inline Data Text(const char* text) {
    return Data::String(text);
}
inline Data Number(double value) {
    return Data::Float(value);
}
inline Data List(std::initializer_list<Data> items) {
    Data list = Data::List();
    for (const Data& item : items) list.Push(item);
    return list;
}
inline Data Map(std::initializer_list<std::pair<const char*, Data>> members) {
    Data map = Data::Map();
    for (const auto& [key, value] : members) map[key] = value;
    return map;
}

}  // namespace AnimationData
