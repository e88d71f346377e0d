/*
 * Builds tagged values and converts them on demand. Each factory sets the kind and the one slot
 * that goes with it, and the scalar readings switch on that kind, so text is parsed when a reader
 * asks for a number or a flag. A reading that does not fit gives an empty optional instead of
 * throwing, which leaves the error message to the caller. Maps are searched in insertion order,
 * and the recorded file and line become the prefix of an AssetError.
 */
#include "engine/assets/Data.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

Data Data::Bool(bool value) {
    Data d;
    d.m_kind = Kind::Bool;
    d.m_bool = value;
    return d;
}

Data Data::Int(int64_t value) {
    Data d;
    d.m_kind = Kind::Int;
    d.m_int = value;
    return d;
}

Data Data::Float(double value) {
    Data d;
    d.m_kind = Kind::Float;
    d.m_float = value;
    return d;
}

Data Data::SingleFloat(float value) {
    // Stored widened to double; the flag makes AsString narrow it again before printing.
    Data d = Float(value);
    d.m_single = true;
    return d;
}

Data Data::String(std::string value) {
    Data d;
    d.m_kind = Kind::String;
    d.m_text = std::move(value);
    return d;
}

Data Data::List() {
    Data d;
    d.m_kind = Kind::List;
    return d;
}

Data Data::Map() {
    Data d;
    d.m_kind = Kind::Map;
    return d;
}

std::optional<bool> Data::AsBool() const {
    switch (m_kind) {
        case Kind::Bool:
            return m_bool;
        case Kind::Int:
            return m_int != 0;
        case Kind::String:
            if (m_text == "true" || m_text == "True" || m_text == "yes" || m_text == "on" || m_text == "1") return true;
            if (m_text == "false" || m_text == "False" || m_text == "no" || m_text == "off" || m_text == "0")
                return false;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> Data::AsInt() const {
    switch (m_kind) {
        case Kind::Int:
            return m_int;
        case Kind::Bool:
            return m_bool ? 1 : 0;
        case Kind::Float:
            // Only whole values convert: 2.0 gives 2, while 2.5 truncates to 2, differs and gives
            // nothing.
            if (m_float == static_cast<double>(static_cast<int64_t>(m_float))) return static_cast<int64_t>(m_float);
            return std::nullopt;
        case Kind::String: {
            int64_t value = 0;
            const char* begin = m_text.data();
            const char* end = begin + m_text.size();
            // from_chars takes a minus sign but no plus, so "+5" is parsed from the 5.
            if (begin != end && *begin == '+') ++begin;
            auto [ptr, ec] = std::from_chars(begin, end, value);
            // The whole text must be used up: "12" gives 12, "12px" stops early and gives nothing.
            if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
            return value;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> Data::AsFloat() const {
    switch (m_kind) {
        case Kind::Float:
            return m_float;
        case Kind::Int:
            return static_cast<double>(m_int);
        case Kind::String: {
            if (m_text.empty()) return std::nullopt;
            char* end = nullptr;
            double value = std::strtod(m_text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "1.5m" is refused here.
            if (end != m_text.c_str() + m_text.size()) return std::nullopt;
            return value;
        }
        default:
            return std::nullopt;
    }
}

std::string Data::AsString() const {
    switch (m_kind) {
        case Kind::String:
            return m_text;
        case Kind::Bool:
            return m_bool ? "true" : "false";
        case Kind::Int:
            return std::to_string(m_int);
        case Kind::Float:
            // 0.1f widened to double would print as 0.10000000149011612; narrowed first, it prints
            // as 0.1.
            return m_single ? fmt::format("{}", static_cast<float>(m_float)) : fmt::format("{}", m_float);
        default:
            return {};
    }
}

const Data* Data::Find(std::string_view key) const {
    for (auto& [name, value] : m_map)
        if (name == key) return &value;
    return nullptr;
}

Data* Data::Find(std::string_view key) {
    for (auto& [name, value] : m_map)
        if (name == key) return &value;
    return nullptr;
}

Data& Data::operator[](std::string_view key) {
    // A null value becomes a map on first use, so nested keys can be written directly. Adding a
    // further key may move the members, so do not hold the returned reference across another
    // insertion.
    if (m_kind == Kind::Null) m_kind = Kind::Map;
    if (Data* found = Find(key)) return *found;
    m_map.emplace_back(std::string(key), Data());
    return m_map.back().second;
}

std::string Data::Where() const {
    if (!file) return {};
    return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

AssetError::AssetError(const Data& at, const std::string& message)
    : std::runtime_error(at.Where().empty() ? message : at.Where() + ": " + message) {}
