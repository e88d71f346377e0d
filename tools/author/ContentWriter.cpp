/*
 * Turns live objects into data trees and data trees into YAML text. WriteTemplate goes down a
 * scene object and its children, WriteAsset takes a single asset, and both let the registered type
 * write its fields through a context that turns object references into paths. EmitYaml lays a tree
 * out as text: Emit writes indented blocks, and values that Simple accepts go on one line through
 * Flow. The content check compares this text before and after a validation hook, so a hook's
 * change is noticed only when it alters the text.
 */
#include "author/ContentWriter.h"

#include "engine/assets/Resources.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// Tells whether a text can stand without quotes. Empty text is refused first, which also keeps the
// front() and back() calls below valid.
bool Plain(const std::string& text) {
    if (text.empty()) return false;
    static const std::string kSpecial = ":#{}[],&*!|>'\"%@`";
    if (std::isspace(static_cast<unsigned char>(text.front())) || std::isspace(static_cast<unsigned char>(text.back())))
        return false;
    // These two count only in front: "a-b" stays plain, "-a" gets quotes.
    if (text.front() == '-' || text.front() == '?') return false;
    for (char c : text)
        if (kSpecial.find(c) != std::string::npos || c == '\n') return false;
    // Texts that would read back as something else keep their quotes.
    for (const char* word : {"true", "false", "null", "~", "yes", "no", "on", "off"})
        if (text == word) return false;
    // strtod stops at the first character it can't use. For "12" that is the terminator, so the
    // text would read back as a number and gets quotes; for "12px" it is the p, so the text stays
    // plain.
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return *end != '\0';
}

std::string Scalar(const Data& data) {
    switch (data.kind()) {
        case Data::Kind::Null:
            return "null";
        case Data::Kind::Bool:
        case Data::Kind::Int:
            return data.AsString();
        case Data::Kind::Float: {
            double value = *data.AsFloat();
            // YAML spells these with a leading dot; only NaN differs from itself.
            if (!std::isfinite(value)) return value != value ? ".nan" : value > 0 ? ".inf" : "-.inf";
            // Fields of float type come back in their own shortest form: 0.37, not 0.3700000047683716.
            auto single = static_cast<float>(value);
            // A double such as 0.1 changes when narrowed, fails this comparison and is written at
            // double precision.
            if (static_cast<double>(single) == value) return fmt::format("{}", single);
            return fmt::format("{}", value);
        }
        case Data::Kind::String: {
            const std::string text = data.AsString();
            if (Plain(text)) return text;
            std::string out = "\"";
            for (char c : text) {
                if (c == '"' || c == '\\') out += '\\';
                // A raw line break would split the value over two lines, so it becomes a backslash
                // and an n.
                if (c == '\n') {
                    out += "\\n";
                    continue;
                }
                out += c;
            }
            return out + "\"";
        }
        // Lists and maps have no scalar form; Flow and Emit branch on them before they get here.
        default:
            return {};
    }
}

// Decides between one line and a block: lists of up to eight items and maps of up to four members
// fit on a line, provided they hold nothing nested. A position of three numbers becomes [1, 2, 3];
// a list of nine becomes a block.
bool Simple(const Data& data) {
    if (data.IsList()) {
        if (data.Items().size() > 8) return false;
        for (const Data& item : data.Items())
            if (!item.IsScalar() && !item.IsNull()) return false;
        return true;
    }
    if (data.IsMap()) {
        if (data.Members().size() > 4) return false;
        for (const auto& [key, value] : data.Members())
            if (!value.IsScalar() && !value.IsNull()) return false;
        return true;
    }
    return true;
}

std::string Flow(const Data& data) {
    if (data.IsList()) {
        std::string out = "[";
        for (size_t i = 0; i < data.Items().size(); ++i) out += (i ? ", " : "") + Flow(data.Items()[i]);
        return out + "]";
    }
    if (data.IsMap()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : data.Members()) {
            out += (first ? "" : ", ") + key + ": " + Flow(value);
            first = false;
        }
        return out + "}";
    }
    return Scalar(data);
}

// Declared ahead because Emit and EmitValueAfterKey call each other.
void Emit(const Data& data, int indent, std::string& out);

void EmitValueAfterKey(const Data& value, int indent, std::string& out) {
    if (Simple(value) || (value.IsList() && value.Items().empty()) || (value.IsMap() && value.Members().empty())) {
        out += " " + Flow(value) + "\n";
        return;
    }
    out += "\n";
    Emit(value, indent + 2, out);
}

void Emit(const Data& data, int indent, std::string& out) {
    std::string pad(static_cast<size_t>(indent), ' ');
    if (data.IsMap()) {
        for (const auto& [key, value] : data.Members()) {
            out += pad + key + ":";
            EmitValueAfterKey(value, indent, out);
        }
    } else if (data.IsList()) {
        for (const Data& item : data.Items()) {
            if (Simple(item)) {
                out += pad + "- " + Flow(item) + "\n";
                continue;
            }
            // A map in a list: its first member on the dash's line.
            std::string nested;
            // The item is rendered two columns deeper, then its first indent is cut off and
            // replaced by the dash and a space. At indent 2 that swaps four spaces for two spaces
            // and "- ", so the item's later lines still align with its first. Empty items count as
            // Simple, so nested has text to cut.
            Emit(item, indent + 2, nested);
            out += pad + "- " + nested.substr(static_cast<size_t>(indent) + 2);
        }
    } else {
        // Reached only when the whole tree is a single scalar, as nested ones go through Flow.
        out += pad + Scalar(data) + "\n";
    }
}

/// Paths of a template's own objects from its root; assets by their resource paths.
class TemplateContext final : public WriteContext {
public:
    explicit TemplateContext(SceneObject* root) : m_root(root) {}
    // A component is named by the path of the object that owns it. Null gives an empty text, and a
    // target outside the template gives its resource path, or its name when it has none.
    std::string PathOf(const Object* target) override {
        if (!target) return {};
        const SceneObject* object = dynamic_cast<const SceneObject*>(target);
        if (!object)
            if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->Owner();
        // The null test must come before IsChildOf, which takes the root by reference.
        if (object && m_root && (object == m_root || object->IsChildOf(*m_root))) {
            std::string path;
            // Climbs from the target and puts each name in front: a Bulb under Arm under the root
            // gives "/Arm/Bulb". The root's own name is left out, so the root itself is "/".
            for (const SceneObject* at = object; at && at != m_root; at = at->Parent()) path = "/" + at->Name() + path;
            return path.empty() ? "/" : path;
        }
        std::string resource = Resources::PathOf(object ? static_cast<const Object*>(object) : target);
        return resource.empty() ? target->Name() : resource;
    }

private:
    // Borrowed, and null when an asset is written.
    SceneObject* m_root;
};

Data Vector(const Vec3& v) {
    Data list = Data::List();
    for (int i = 0; i < 3; ++i) list.Items().push_back(Data::Float(static_cast<double>(v[i])));
    return list;
}

// Writes only what differs from the defaults, so an absent key stands for the default value. The
// same context goes down to the children, which keeps every path relative to the template's root.
Data WriteObject(SceneObject& object, TemplateContext& context) {
    Data out = Data::Map();
    out["name"] = Data::String(object.Name());
    if (object.tag() != "Untagged" && !object.tag().empty()) out["tag"] = Data::String(object.tag());
    if (object.layer() != 0) out["layer"] = Data::Int(object.layer());
    if (!object.ActiveSelf()) out["active"] = Data::Bool(false);
    if (object.LocalPosition() != Vec3(0)) out["position"] = Vector(object.LocalPosition());
    if (object.LocalEulerAngles() != Vec3(0)) out["rotation"] = Vector(object.LocalEulerAngles());
    if (object.LocalScale() != Vec3(1)) out["scale"] = Vector(object.LocalScale());
    Data components = Data::Map();
    std::map<std::string, int> seen;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(*component));
        if (!type) continue;
        // Keys in a map must differ, or a second component of a type would replace the first.
        // Three of type X become X, X#2 and X#3, in component order.
        int count = ++seen[type->name];
        std::string key = count == 1 ? type->name : type->name + "#" + std::to_string(count);
        Data fields = Data::Map();
        type->Write(type->fromObject ? type->fromObject(component) : component, fields, context);
        components[key] = fields;
    }
    if (!components.Members().empty()) out["components"] = components;
    if (object.ChildCount()) {
        Data children = Data::List();
        for (size_t i = 0; i < object.ChildCount(); ++i)
            children.Items().push_back(WriteObject(*object.Child(i), context));
        out["children"] = children;
    }
    return out;
}

}  // namespace

std::string EmitYaml(const Data& data) {
    std::string out;
    Emit(data, 0, out);
    return out;
}

Data WriteTemplate(SceneObject& root) {
    TemplateContext context(&root);
    return WriteObject(root, context);
}

// An asset of an unregistered type gives an empty map, without even the type key.
Data WriteAsset(Object& asset) {
    Data out = Data::Map();
    const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(asset));
    if (!type) return out;
    out["type"] = Data::String(type->name);
    // With no root, references are written as resource paths or names.
    TemplateContext context(nullptr);
    Data fields = Data::Map();
    type->Write(type->fromObject ? type->fromObject(&asset) : &asset, fields, context);
    for (auto& [key, value] : fields.Members()) out[key] = value;
    return out;
}
