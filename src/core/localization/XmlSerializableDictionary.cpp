/*
 * Keeps entries in a vector for their order and a map from key to position for look-up, and
 * converts them to and from XML. Add and Clear change both containers together, since each stored
 * position must point at its entry.
 */
#include "core/localization/XmlSerializableDictionary.h"

namespace Core::Utils {

void XmlSerializableDictionary::ReadXml(std::string_view text) {
    Xml::Document document = Xml::Read(text);
    const Xml::Node& root = document.root;
    if (root.name != RootName) throw Xml::XmlError("the root element is <" + root.name + ">, not <" + RootName + ">");
    for (const Xml::Attribute& attribute : root.attributes)
        if (attribute.name == "xmlns")
            throw Xml::XmlError(std::string("the root <") + RootName + "> must not be in a namespace");
    if (root.empty) return;

    // Filled separately, so that a duplicate key found halfway leaves the current entries
    // untouched.
    XmlSerializableDictionary read;
    for (const Xml::Node& node : document.nodes) {
        bool isTag = node.kind == Xml::Node::Kind::StartTag || node.kind == Xml::Node::Kind::EndTag;
        // Both tags of a section are skipped before the attribute test; otherwise its end tag,
        // having no attributes, would stop the reading.
        if (isTag && node.name == SectionName) continue;
        if (node.attributes.empty()) break;
        const Xml::Attribute& first = node.attributes.front();
        if (!read.Add(first.name, first.value)) throw Xml::XmlError("the key '" + first.name + "' is there twice");
    }
    *this = std::move(read);
}

std::string XmlSerializableDictionary::WriteXml() const {
    Xml::Element root{RootName, {}, {}};
    // Sections are not stored, so a document read with them is written back flat.
    for (const Entry& entry : m_entries) root.children.push_back(WriteItem(entry.first));
    return Xml::Write(root);
}

Xml::Element XmlSerializableDictionary::WriteItem(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) throw Xml::XmlError("no entry '" + key + "' to write");
    return Xml::Element{ItemName, {{key, *text}}, {}};
}

bool XmlSerializableDictionary::Add(std::string key, std::string text) {
    if (m_index.count(key)) return false;
    // The size before the append is the new entry's position: with two entries present, the third
    // gets 2. The key is copied here because the next line moves it.
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(text));
    return true;
}

const std::string* XmlSerializableDictionary::Find(std::string_view key) const {
    auto it = m_index.find(std::string(key));
    // The pointer leads into the vector, so adding, clearing or reading again may invalidate it.
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

void XmlSerializableDictionary::Clear() {
    m_entries.clear();
    m_index.clear();
}

}  // namespace Core::Utils
