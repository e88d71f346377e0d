/*
 * Converts between Data trees and JSON text by way of the library's ordered JSON type, which keeps
 * members in the order they were added. Format goes through ToJson and Parse through FromJson,
 * both recursing once per nesting level. The two are not exact mirrors: null members are written
 * but dropped on reading, and non-finite numbers are written as null.
 */
#include "engine/system/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

using Ordered = nlohmann::ordered_json;

namespace {

Ordered ToJson(const Data& data) {
    switch (data.kind()) {
        case Data::Kind::Null:
            return nullptr;
        case Data::Kind::Bool:
            return *data.AsBool();
        case Data::Kind::Int:
            return *data.AsInt();
        case Data::Kind::Float: {
            double value = *data.AsFloat();
            if (!std::isfinite(value)) return nullptr;  // JSON has no such number
            // The shortest decimal of a float is also what the double nearest to it prints as. Kept only when it
            // reads back (through that double) as the very same float.
            if (data.IsSingleFloat()) {
                // For 0.1f the double is 0.10000000149011612, but the float prints as "0.1". That
                // reads back as the same float, so the file gets 0.1.
                double shortest = std::strtod(fmt::format("{}", static_cast<float>(value)).c_str(), nullptr);
                if (static_cast<float>(shortest) == static_cast<float>(value)) value = shortest;
            }
            return value;
        }
        case Data::Kind::String:
            return data.AsString();
        case Data::Kind::List: {
            // Made an array explicitly: a default value would be null, and an empty list would be
            // written as null instead of []. The map below does the same for {}.
            Ordered list = Ordered::array();
            for (const Data& item : data.Items()) list.push_back(ToJson(item));
            return list;
        }
        case Data::Kind::Map: {
            Ordered map = Ordered::object();
            for (const auto& [key, value] : data.Members()) map[key] = ToJson(value);
            return map;
        }
    }
    return nullptr;
}

Data FromJson(const Ordered& json) {
    switch (json.type()) {
        case Ordered::value_t::boolean:
            return Data::Bool(json.get<bool>());
        case Ordered::value_t::number_integer:
            return Data::Int(json.get<int64_t>());
        // The parser gives this type to whole numbers without a minus sign, so 5 arrives here and
        // -5 in the case above. Values up to 9223372036854775807 stay exact; larger ones become a
        // Float and may lose their last digits.
        case Ordered::value_t::number_unsigned: {
            auto value = json.get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return Data::Int(static_cast<int64_t>(value));
            return Data::Float(static_cast<double>(value));
        }
        case Ordered::value_t::number_float:
            return Data::Float(json.get<double>());
        case Ordered::value_t::string:
            return Data::String(json.get<std::string>());
        case Ordered::value_t::array: {
            Data list = Data::List();
            for (const Ordered& item : json) list.Push(FromJson(item));
            return list;
        }
        case Ordered::value_t::object: {
            Data map = Data::Map();
            // A null member is treated as absent, so Read leaves that field as it was. Nulls
            // inside arrays are kept, because dropping one would shift the items after it.
            for (const auto& [key, value] : json.items())
                if (!value.is_null()) map.Members().emplace_back(key, FromJson(value));
            return map;
        }
        default:
            return Data::Null();
    }
}

}  // namespace

namespace Json {

Data Parse(std::string_view text) {
    try {
        return FromJson(Ordered::parse(text.begin(), text.end()));
    } catch (const Ordered::exception& e) {
        // Turns the library's exception into JsonError, so callers need not know which parser is
        // used.
        throw JsonError(e.what());
    }
}

std::string Format(const Data& data, int indent) {
    // An indent of -1 puts everything on one line. Non-ASCII text is written as it is, and invalid
    // UTF-8 is replaced by U+FFFD where the default handler would throw.
    return ToJson(data).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

}  // namespace Json
