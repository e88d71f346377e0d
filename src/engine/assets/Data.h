#pragma once
// A light tree of values that authored YAML and saved JSON both become, so that described types read and write
// one format. It remembers the file and line each value came from.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Data {
public:
    enum class Kind { Null, Bool, Int, Float, String, List, Map };

    Data() = default;
    static Data Null() { return {}; }
    static Data Bool(bool value);
    static Data Int(int64_t value);
    static Data Float(double value);
    /// A number that came from a single-precision field: printed in the shortest form that reads back as it.
    static Data SingleFloat(float value);
    static Data String(std::string value);
    static Data List();
    static Data Map();

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    bool IsScalar() const { return m_kind != Kind::List && m_kind != Kind::Map && m_kind != Kind::Null; }
    bool IsSingleFloat() const { return m_kind == Kind::Float && m_single; }

    /// Scalar readings: a YAML scalar is text until a field asks for a number. Empty when it does not parse.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInt() const;
    std::optional<double> AsFloat() const;
    /// The text of a scalar (numbers printed), or empty for lists and maps.
    std::string AsString() const;

    const std::vector<Data>& Items() const { return m_list; }
    std::vector<Data>& Items() { return m_list; }
    const std::vector<std::pair<std::string, Data>>& Members() const { return m_map; }
    std::vector<std::pair<std::string, Data>>& Members() { return m_map; }
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The member of that key, added when missing (keeps insertion order).
    Data& operator[](std::string_view key);
    void Push(Data item) { m_list.push_back(std::move(item)); }

    /// Where the value was read: "file:line", or "" for values made in code.
    std::string Where() const;
    int line = 0;
    std::shared_ptr<const std::string> file;

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    bool m_single = false;
    int64_t m_int = 0;
    double m_float = 0;
    std::string m_text;
    std::vector<Data> m_list;
    std::vector<std::pair<std::string, Data>> m_map;
};

/// A content error: names the file and line it came from.
class AssetError : public std::runtime_error {
public:
    AssetError(const Data& at, const std::string& message);
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};
