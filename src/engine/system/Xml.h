#pragma once
// XML documents of one root element: read as the stream of nodes inside the root, in document order, and written
// from a tree of elements. Used by the language files and the identifier maps.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Xml {

/// A text that is not a well-formed document of one root element, or an element that cannot be written.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Attribute {
    std::string name;   // with its prefix, if any
    std::string value;  // character and entity references resolved
};

/// One node met while reading: an element's start or end tag, or a node of another kind. Blank text between
/// elements is no node.
struct Node {
    enum class Kind { StartTag, EndTag, Text, Comment, Instruction };
    Kind kind = Kind::StartTag;
    /// The element's name for tags, the target of an instruction, empty otherwise.
    std::string name;
    /// Of start tags only, in document order.
    std::vector<Attribute> attributes;
    /// A start tag of an element without content; no end tag follows it.
    bool empty = false;
};

/// A document as a streaming reader meets it.
struct Document {
    /// The root element's start tag.
    Node root;
    /// Every node inside the root in document order, descending into elements, ending with the root's end tag
    /// unless the root is empty.
    std::vector<Node> nodes;
};

/// Reads a document; throws XmlError, with the place, when it is not well-formed or has not exactly one root.
Document Read(std::string_view text);

/// An element to write: attributes and child elements, no text.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

/// The document text with an XML declaration, children indented by four spaces. Throws XmlError for a name that
/// is not an XML name.
std::string Write(const Element& root);

/// Letters, digits, '_', '-', '.' and ':', beginning with a letter, '_' or ':' (ASCII, or any non-ASCII byte).
bool IsName(std::string_view name);

}  // namespace Xml
