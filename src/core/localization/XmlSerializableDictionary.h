#pragma once
// The key-to-text dictionary of the language files and the identifier maps, with its XML document form:
//
//     <Dictionary>
//         <Item Play="Play" />
//         <Section name="Menus"> <Item Menu.Title="Tumblegate" /> </Section>
//     </Dictionary>
//
// Each entry is the first attribute of an element: its name is the key, its value the text. Section elements only
// group entries. Reading stops at the first node inside the root that has no attribute (a comment, text, an element
// without attributes, the root's end tag).

#include "engine/system/Xml.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core::Utils {

/// String keys to string texts, enumerated in insertion order.
class XmlSerializableDictionary {
public:
    static constexpr const char* SectionName = "Section";
    static constexpr const char* RootName = "Dictionary";
    static constexpr const char* ItemName = "Item";

    using Entry = std::pair<std::string, std::string>;

    /// Reads a dictionary document. A root without content leaves the dictionary as it is; otherwise it holds the
    /// document's entries. Throws Xml::XmlError for a text that is not well-formed, another root or a key met
    /// twice, and then keeps what it held.
    void ReadXml(std::string_view text);
    /// The document form: an empty Item element per entry, in order.
    std::string WriteXml() const;
    /// The element of one entry; throws Xml::XmlError when the key is missing.
    Xml::Element WriteItem(const std::string& key) const;

    /// Adds an entry; false, leaving the text as it was, when the key is there already.
    bool Add(std::string key, std::string text);
    /// The text of the key, or none.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear();
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

}  // namespace Core::Utils
