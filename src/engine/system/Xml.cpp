/*
 * Turns XML text into a flat list of nodes, and a tree of elements into XML text, with pugixml
 * parsing and formatting. Read parses the whole text, makes sure there is exactly one root, and
 * lets Walk flatten the tree below it. Write lets Build copy the elements into a pugixml document,
 * checking names on the way, and then saves that document to a string. Input that either direction
 * refuses is reported by throwing XmlError.
 */
#include "engine/system/Xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Xml {

namespace {

/// "line 3, column 7" of a byte offset, for error messages.
std::string Place(std::string_view text, ptrdiff_t offset) {
    size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank, as all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

Node StartTag(const pugi::xml_node& element) {
    Node node;
    node.kind = Node::Kind::StartTag;
    node.name = element.name();
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // XML forbids repeated attribute names, but pugixml accepts them, so the check is made
        // here.
        for (const Attribute& seen : node.attributes)
            if (seen.name == attribute.name())
                throw XmlError(fmt::format("the element <{}> has two attributes named '{}'", node.name, seen.name));
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Both <a/> and <a></a> are empty by this test. Walk and Read decide by the same condition
    // whether an end tag follows, so the three must stay in agreement.
    node.empty = !element.first_child();
    return node;
}

// Appends the nodes below `parent`, without the tags of `parent` itself. For <a><b/>x</a>, walking
// a gives the start tag of b, marked empty, and then a text node. The recursion goes as deep as
// the elements are nested.
void Walk(const pugi::xml_node& parent, std::vector<Node>& out) {
    for (const pugi::xml_node& child : parent.children()) {
        switch (child.type()) {
            case pugi::node_element:
                out.push_back(StartTag(child));
                Walk(child, out);
                if (child.first_child()) out.push_back({Node::Kind::EndTag, child.name(), {}, false});
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // A CDATA section is kept even when blank. The node only records that text stood
                // here; its characters are not carried over.
                if (child.type() == pugi::node_cdata || !IsBlank(child.value()))
                    out.push_back({Node::Kind::Text, {}, {}, false});
                break;
            case pugi::node_comment:
                out.push_back({Node::Kind::Comment, {}, {}, false});
                break;
            case pugi::node_pi:
                out.push_back({Node::Kind::Instruction, child.name(), {}, false});
                break;
            // The kinds left over, such as a document type, give no node.
            default:
                break;
        }
    }
}

bool IsNameStart(unsigned char c) {
    // Every byte from 0x80 up is accepted, so UTF-8 letters pass without being decoded. The
    // parameter is unsigned because a plain char may be negative for those bytes and would fail
    // the comparison.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

void Build(pugi::xml_node parent, const Element& element) {
    // Checked before the element is added, because pugixml writes names as they are: a name with a
    // space in it would come out as broken markup.
    if (!IsName(element.name)) throw XmlError(fmt::format("'{}' is not an XML element name", element.name));
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const Attribute& attribute : element.attributes) {
        if (!IsName(attribute.name)) throw XmlError(fmt::format("'{}' is not an XML attribute name", attribute.name));
        if (node.attribute(attribute.name.c_str()))
            throw XmlError(
                fmt::format("the element <{}> would have two attributes named '{}'", element.name, attribute.name));
        // The value needs no check of its own, since pugixml escapes characters such as '&' and
        // '<' when it saves.
        node.append_attribute(attribute.name.c_str()).set_value(attribute.value.c_str());
    }
    for (const Element& child : element.children) Build(node, child);
}

}  // namespace

bool IsName(std::string_view name) {
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front()))) return false;
    // The first character has passed the stricter test above, so "a-1" is a name and "-a" is not.
    return std::all_of(name.begin() + 1, name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return IsNameStart(u) || (u >= '0' && u <= '9') || u == '-' || u == '.';
    });
}

Document Read(std::string_view text) {
    pugi::xml_document document;
    // A fragment keeps text outside the root, so that it can be refused below instead of silently dropped.
    unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw XmlError(fmt::format("{} at {}", result.description(), Place(text, result.offset)));

    pugi::xml_node root;
    for (const pugi::xml_node& child : document.children()) {
        if (child.type() == pugi::node_element) {
            // A fragment may hold several elements at the top level, so the limit of one root is
            // enforced here; comments and instructions around the root are let through and not
            // reported.
            if (root) throw XmlError(fmt::format("a second root element <{}>", child.name()));
            root = child;
        } else if ((child.type() == pugi::node_pcdata && !IsBlank(child.value())) || child.type() == pugi::node_cdata) {
            throw XmlError("text outside the root element");
        }
    }
    if (!root) throw XmlError("no root element");
    Document out;
    out.root = StartTag(root);
    Walk(root, out.nodes);
    // Walk covers only what lies inside the root, so the root's own end tag is added here,
    // matching the start tag kept in `root`.
    if (!out.root.empty) out.nodes.push_back({Node::Kind::EndTag, root.name(), {}, false});
    return out;
}

std::string Write(const Element& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    Build(document.root(), root);  // the document's own node, a handle
    std::ostringstream out;
    // The flag leaves out only the declaration pugixml would add by itself; the one built above,
    // with its encoding, is still written.
    document.save(out, "    ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

}  // namespace Xml
