/*
 * Turns a file's data into live objects in two phases. Building walks the tree: Build creates an
 * object or copies its template, then Apply sets its keys, components and children, recursing for
 * each child. References met on the way are queued with the object they start from, because their
 * targets may not be built yet. ResolveNext and Finish then work through that queue. Content
 * problems go through Note into one list, which Finish throws as a single error; until Finish
 * hands the roots over, the reader owns them and its destructor destroys them.
 */
#include "engine/assets/ObjectReader.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::string_view, 10> kObjectKeys = {"name",     "tag",   "layer", "active",     "position",
                                                          "rotation", "scale", "from",  "components", "children"};
// Read as described fields of SceneObject, in this order whatever the order in the file.
constexpr std::array<std::string_view, 4> kTransformKeys = {"position", "rotation", "scale", "active"};

// Accepts the object itself, so that the resource search returns the root and does not go on to
// its components.
bool IsTemplateRoot(Object* object) {
    return dynamic_cast<SceneObject*>(object) != nullptr;
}

bool IsRelative(std::string_view path) {
    return path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
}

/// "Beacon" is the first component of that type, "Beacon#2" the second. Zero when the suffix is not a count.
std::pair<std::string, int> SplitComponentKey(const std::string& key) {
    size_t hash = key.find('#');
    if (hash == std::string::npos) return {key, 1};
    int ordinal = 0;
    const char* begin = key.data() + hash + 1;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(begin, end, ordinal);
    // Trailing characters count as failure too: "Beacon#2x", "Beacon#" and "Beacon#0" all give 0,
    // which ReadComponents reports.
    if (ec != std::errc() || ptr != end || ordinal < 1) ordinal = 0;
    return {key.substr(0, hash), ordinal};
}

/// The components of exactly this type on the object, in order.
std::vector<Component*> ComponentsOfType(const SceneObject& object, const TypeInfo& type) {
    std::vector<Component*> found;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        // Types are compared by identity, so a component of a derived type does not count towards
        // "Type#2"; nor does one that is no longer alive.
        if (component->Alive() && component->DescribedType() == &type) found.push_back(component);
    }
    return found;
}

/// "Beacon/Lamp [Test.Lamp]", for messages.
std::string Describe(const SceneObject& object) {
    std::vector<std::string> types;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const TypeInfo* type = object.ComponentAt(i)->DescribedType();
        types.push_back(type ? type->name : "?");
    }
    return types.empty() ? object.Path() : fmt::format("{} [{}]", object.Path(), fmt::join(types, ", "));
}

}  // namespace

ObjectReader::ObjectReader(Layout layout) : m_layout(layout) {}

ObjectReader::~ObjectReader() {
    // Does nothing after a successful Finish, which has emptied the list of roots.
    DestroyRoots();
}

SceneObject* ObjectReader::BuildRoot(const Data& object, const std::string& defaultName) {
    SceneObject* root = Build(object, nullptr, defaultName);
    // Kept from here on so that "/" paths can find it and a failure can destroy it. A null root
    // has already been noted, so Finish will throw.
    if (root) m_roots.emplace_back(root);
    return root;
}

void ObjectReader::ReadFields(Object& object, const TypeInfo& type, const Data& fields) {
    if (!fields.IsMap()) {
        Note(fields, fmt::format("expected the fields of {} as a map", type.name));
        return;
    }
    // Without an anchor, a relative path such as "./Lamp" is reported by Locate instead of being
    // resolved.
    m_anchor = nullptr;
    for (const auto& [name, value] : fields.Members()) ReadField(object, type, name, value);
}

bool ObjectReader::ResolveNext() {
    if (m_resolved < m_pending.size()) {
        // A copy: resolving loads other files, which may in turn ask this reader for more references.
        Pending reference = m_pending[m_resolved++];
        Resolve(reference);
    }
    // False comes with the last reference, not one call later: with three pending, the calls
    // return true, true, false.
    return m_resolved < m_pending.size();
}

std::vector<SceneObject*> ObjectReader::Finish() {
    // Resolving may load other files; each of those has its own reader.
    std::vector<Pending> pending = std::move(m_pending);
    m_pending.clear();
    // Starts after those ResolveNext has already handled, so no reference is assigned twice.
    const size_t first = std::exchange(m_resolved, 0);
    for (size_t i = first; i < pending.size(); ++i) Resolve(pending[i]);
    if (!m_problems.empty()) {
        DestroyRoots();
        // Reference problems are noted after all building problems, so sorting by line restores
        // the file's order; the stable sort keeps problems of one line in the order they were
        // found.
        std::stable_sort(m_problems.begin(), m_problems.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string all;
        for (const auto& [line, text] : m_problems) all += (all.empty() ? "" : "\n") + text;
        m_problems.clear();
        throw AssetError(all);
    }
    std::vector<SceneObject*> roots;
    for (auto& root : m_roots)
        if (root) roots.push_back(root.Get());
    // Clearing the list passes ownership to the caller; otherwise the destructor would destroy the
    // returned roots.
    m_roots.clear();
    return roots;
}

void ObjectReader::Reference(const Data& path, std::function<bool(Object*)> assign) {
    // The anchor is captured now because m_anchor changes with each object read, while the path is
    // resolved much later.
    m_pending.push_back({path, Ref<SceneObject>(m_anchor), std::move(assign)});
}

void ObjectReader::Resolve(Pending& reference) {
    std::string path = reference.path.AsString();
    if (!IsRelative(path) && !path.starts_with("/")) {
        // The assign callback doubles as the search filter: it is offered each candidate and
        // returns true once it has taken one, so a successful load has also set the field. The
        // load is quiet because the notes below explain a miss with its file and line.
        if (Resources::LoadObject(path, reference.assign, "asset", true)) return;
        if (Resources::Exists(path))
            Note(reference.path, fmt::format("nothing at '{}' fits this field (a wrong type or method)", path));
        else if (path.find('/') == std::string::npos)
            Note(reference.path, fmt::format("no resource '{}' (a child is written ./{})", path, path));
        else
            Note(reference.path, fmt::format("no resource '{}'", path));
        return;
    }
    std::string why;
    SceneObject* target = Locate(path, reference.anchor.Get(), why);
    if (!target) {
        Note(reference.path, why);
        return;
    }
    // Offers the object before its components, and stops at the first one taken, so a field that
    // accepts several keeps the earliest.
    bool taken = reference.assign(target);
    for (size_t i = 0; !taken && i < target->ComponentCount(); ++i)
        if (target->ComponentAt(i)->Alive()) taken = reference.assign(target->ComponentAt(i));
    if (!taken)
        Note(reference.path, fmt::format("'{}' is {}: nothing there fits this field (a wrong type or method)", path,
                                         Describe(*target)));
}

SceneObject* ObjectReader::Build(const Data& data, SceneObject* parent, const std::string& defaultName) {
    if (!data.IsMap()) {
        Note(data, "expected an object: a map of name, components, children and the like");
        return nullptr;
    }
    const Data* nameData = data.Find("name");
    // A root falls back on the default name even when it starts from a template, while a child
    // without a name keeps the name of its copy.
    std::string name = nameData ? nameData->AsString() : defaultName;
    SceneObject* object = nullptr;
    if (const Data* from = data.Find("from")) {
        object = CopyTemplate(*from, parent);
        if (object && !name.empty()) object->SetName(name);
    }
    // Also reached when the template could not be copied: a plain object stands in, so the rest of
    // the entry is still read and its problems are reported in the same run.
    if (!object) {
        if (name.empty()) {
            Note(data, "an object needs a name (or a template to start from)");
            name = "Object";
        }
        object = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name, World::Get().TemplateScene());
    }
    Apply(*object, data);
    return object;
}

SceneObject* ObjectReader::CopyTemplate(const Data& from, SceneObject* parent) {
    std::string path = from.AsString();
    // This is the cached template that other users of the path share, so it is copied below and
    // never edited.
    auto* base = dynamic_cast<SceneObject*>(Resources::LoadObject(path, &IsTemplateRoot, "template", true));
    if (!base) {
        Note(from, fmt::format("no template '{}'", path));
        return nullptr;
    }
    try {
        if (parent) return SceneObject::Instantiate(*base, parent);
        // A root copy is made switched off in the active scene, then moved where no hook runs.
        SceneObject* copy = SceneObject::InstantiateInactive(*base);
        copy->MoveToScene(World::Get().TemplateScene());
        // Comes after the move: switching the copy on while it was still in the active scene could
        // run its hooks.
        copy->SetActive(base->ActiveSelf());
        return copy;
    } catch (const std::exception& e) {
        // A failed copy becomes one more note, and Build carries on with a plain object.
        Note(from, e.what());
        return nullptr;
    }
}

// Serves new objects, template copies and matched children alike: a key that is absent leaves the
// current value alone, which is how an entry overrides only what it names.
void ObjectReader::Apply(SceneObject& object, const Data& data) {
    for (const auto& [key, value] : data.Members())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            Note(value, fmt::format("an object has no key '{}' (it has name, tag, layer, active, position, rotation, "
                                    "scale, from, components and children)",
                                    key));
    if (const Data* tag = data.Find("tag")) {
        if (tag->IsScalar())
            object.SetTag(tag->AsString());
        else
            Note(*tag, "a tag is a text");
    }
    if (const Data* layer = data.Find("layer")) {
        // Text "3" gives 3; "3.5" or "ui" gives nothing and is noted.
        if (auto value = layer->AsInt())
            object.SetLayer(static_cast<int>(*value));
        else
            Note(*layer, fmt::format("a layer is a whole number, not '{}'", layer->AsString()));
    }
    const TypeInfo& objectType = TypeOf<SceneObject>();
    for (std::string_view key : kTransformKeys)
        if (const Data* value = data.Find(key)) ReadField(object, objectType, std::string(key), *value);
    if (const Data* components = data.Find("components")) ReadComponents(object, *components);
    if (const Data* children = data.Find("children")) ReadChildren(object, *children);
}

void ObjectReader::ReadComponents(SceneObject& object, const Data& components) {
    // A bare "components:" key reads as null and means none, not an error.
    if (components.IsNull()) return;
    if (!components.IsMap()) {
        Note(components, "components: expected a map of component type names to their fields");
        return;
    }
    for (const auto& [key, fields] : components.Members()) {
        auto [typeName, ordinal] = SplitComponentKey(key);
        if (ordinal == 0) {
            Note(fields, fmt::format("'{}': a second component of a type is written Type#2", key));
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // A registered type without a create function is not a component, and the message tells
        // that from an unknown name.
        if (!type || !type->create) {
            Note(fields, type ? fmt::format("{} is not a component type", typeName)
                              : fmt::format("unknown component type '{}'", typeName));
            continue;
        }
        // Looked up again for each key, since an earlier key may have added one. With one Beacon
        // from the template, "Beacon" edits it, "Beacon#2" is 1 + 1 and adds another, and
        // "Beacon#3" straight after the first would leave a gap and is noted.
        std::vector<Component*> existing = ComponentsOfType(object, *type);
        Component* component = nullptr;
        if (static_cast<size_t>(ordinal) <= existing.size())
            component = existing[ordinal - 1];
        else if (static_cast<size_t>(ordinal) == existing.size() + 1)
            component = object.AddComponent(type->create());
        else {
            Note(fields,
                 fmt::format("'{}' comes after {} other {} components on one object", key, ordinal - 1, typeName));
            continue;
        }
        // "Beacon:" with nothing after it is enough to add the component with its default values.
        if (fields.IsNull()) continue;
        if (!fields.IsMap()) {
            Note(fields, fmt::format("expected the fields of {} as a map", typeName));
            continue;
        }
        // References queued while these fields are read start from this object; it is reset
        // afterwards so that later reads do not inherit it.
        m_anchor = &object;
        for (const auto& [name, value] : fields.Members()) ReadField(*component, *type, name, value);
        m_anchor = nullptr;
    }
}

void ObjectReader::ReadChildren(SceneObject& object, const Data& children) {
    if (children.IsNull()) return;
    if (!children.IsList()) {
        Note(children, "children: expected a list of objects");
        return;
    }
    // Entries are matched with the children the object had before this list (those of its template), each once.
    std::vector<Ref<SceneObject>> inherited;
    for (size_t i = 0; i < object.ChildCount(); ++i) inherited.emplace_back(object.Child(i));
    for (const Data& child : children.Items()) {
        const Data* nameData = child.IsMap() ? child.Find("name") : nullptr;
        SceneObject* match = nullptr;
        if (nameData) {
            std::string name = nameData->AsString();
            for (Ref<SceneObject>& candidate : inherited) {
                if (candidate && candidate->Name() == name) {
                    match = candidate.Get();
                    // Used up, so two entries named Lamp match two inherited Lamps in turn, and a
                    // third adds a new one.
                    candidate = nullptr;
                    break;
                }
            }
        }
        if (match && !child.Find("from")) {
            Apply(*match, child);
            continue;
        }
        // A matched child that names a template of its own is replaced, in its place among its siblings.
        int index = match ? match->SiblingIndex() : -1;
        if (match) SceneObject::DestroyNow(match);
        SceneObject* built = Build(child, &object, {});
        if (built && index >= 0) built->SetSiblingIndex(index);
    }
}

void ObjectReader::ReadField(Object& object, const TypeInfo& type, const std::string& name, const Data& value) {
    const FieldInfo* field = type.FindField(name);
    if (!field) {
        Note(value, fmt::format("{} has no field '{}'", type.name, name));
        return;
    }
    try {
        // The accessor works on the described class, so the object pointer is converted first. An
        // AssetError is noted and the next field is still read; other exceptions pass through.
        field->access->Read(type.fromObject(&object), value, *this);
    } catch (const AssetError& e) {
        Note(value, e);
    }
}

SceneObject* ObjectReader::Locate(const std::string& path, SceneObject* anchor, std::string& why) const {
    if (IsRelative(path)) {
        // Also null when the object that held the field has been destroyed since the reference was
        // queued.
        if (!anchor) {
            why = fmt::format("'{}' is a path from an object, and there is none here", path);
            return nullptr;
        }
        SceneObject* found = anchor->Find(path);
        if (!found) why = fmt::format("no object at '{}' from {}", path, anchor->Path());
        return found;
    }
    std::string_view rest = std::string_view(path).substr(1);
    SceneObject* start = nullptr;
    if (m_layout == Layout::Template) {
        start = m_roots.empty() ? nullptr : m_roots.front().Get();
    } else {
        // For "/Root/A/B" the root name is "Root" and "/A/B" is left to find below it; "/Root"
        // alone leaves an empty path. If two roots share a name, the first in the file is used.
        std::string_view rootName = rest.substr(0, rest.find('/'));
        rest = rest.substr(rootName.size());
        for (const auto& root : m_roots)
            if (root && root->Name() == rootName) {
                start = root.Get();
                break;
            }
    }
    SceneObject* found = start ? start->Find(rest) : nullptr;
    if (!found) why = fmt::format("no object at '{}' in this file", path);
    return found;
}

void ObjectReader::Note(const Data& at, const std::string& message) {
    // Puts the position of the value in front of the message; the overload below keeps the text an
    // error already has and uses the value only for its line.
    Note(at, AssetError(at, message));
}

void ObjectReader::Note(const Data& near, const AssetError& error) {
    m_problems.emplace_back(near.line, error.what());
}

void ObjectReader::DestroyRoots() {
    // Without a world there is nothing left to destroy the objects in, so the references are just
    // dropped.
    if (World::Exists())
        for (auto& root : m_roots)
            if (root) SceneObject::DestroyNow(root.Get());
    m_roots.clear();
}
