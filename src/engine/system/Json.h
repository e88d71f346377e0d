#pragma once
// Saved records as JSON text: any described struct (one with a static Describe) to text and back, through Data.
// Members come in declaration order, base members first; 64-bit integers are exact; a float is written in the
// shortest form that reads back as the same float; enumerations are numbers.

#include "engine/assets/Data.h"
#include "engine/scene/Type.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// A text that is not JSON, or whose values do not fit the record.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Json {

/// JSON text to Data: whole numbers stay exact integers, null members are left out. Throws JsonError.
Data Parse(std::string_view text);
/// Data to JSON text, members in order: on one line, or indented by `indent` spaces.
std::string Format(const Data& data, int indent = -1);

namespace detail {
/// Reading saved records: members that name no field are passed over (written by another version).
class RecordReader final : public ReadContext {
public:
    bool SkipsUnknownFields() const override { return true; }
};
}  // namespace detail

template <typename T>
std::string Write(const T& record, int indent = -1) {
    WriteContext context;
    return Format(FieldTraits<T>::Write(record, context), indent);
}

/// Fills `record` from the text: absent members keep their values, unknown ones are ignored. On failure throws
/// JsonError and leaves the record as it was.
template <typename T>
void Read(T& record, std::string_view text) {
    Data data = Parse(text);
    T filled = record;
    detail::RecordReader context;
    try {
        FieldTraits<T>::Read(filled, data, context);
    } catch (const AssetError& e) {
        throw JsonError(e.what());
    }
    record = std::move(filled);
}

}  // namespace Json
