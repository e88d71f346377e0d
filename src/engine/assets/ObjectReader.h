#pragma once
// Builds scene objects from authored data: the format of templates (one root object per file) and scenes (a list
// of root objects per file).
//
//     name: Beacon                        # a template's root is named after its file unless named here
//     tag: Untagged
//     layer: 0
//     active: true
//     position: [0, 0, 0]
//     rotation: [0, 90, 0]                # Euler degrees
//     scale: [1, 1, 1]
//     from: Prefabs/Props/Post            # starts from a copy of that template; what follows overrides it
//     components:                         # registered type name: its fields; a field left out keeps its value
//       Beacon: {m_lamp: ./Lamp, m_blinks: 5, m_onDone: [./Chime.Play]}
//       Beacon#2: {m_blinks: 1}           # a second component of one type
//     children:                           # matched by name with the children of `from`; others are added
//       - {name: Lamp, from: Prefabs/Props/Lamp, position: [0, 1, 0]}
//
// References: "./A/B", "../A" and "." start at the object whose component holds the field; "/" is the file's
// root object ("/A" its child; in a scene file "/Root/A" names the root first); anything else is a resource path
// ("Prefabs/Props/Lamp", "Configs/Effects"). A reference to a component names its object: the object is offered
// first, then its components in order, and the first that fits is taken.

#include "engine/assets/Data.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

class SceneObject;
class TypeInfo;

/// Builds the objects of one file in the world's template scene, where no hook runs, and is the ReadContext
/// that resolves their references once everything is built. It notes every problem of the file, carries on, and
/// reports them all together at the end: an author sees the whole list at once.
class ObjectReader final : public ReadContext {
public:
    enum class Layout { Template, Scene };

    explicit ObjectReader(Layout layout);
    ~ObjectReader() override;
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    /// Builds one root object with its children. `defaultName` names it when the data does not; empty means
    /// that a name (or a `from`) is required.
    SceneObject* BuildRoot(const Data& object, const std::string& defaultName = {});
    /// Reads the fields of an object that is not in a tree (a configuration asset): its references are paths.
    void ReadFields(Object& object, const TypeInfo& type, const Data& fields);
    /// Resolves the next reference not yet resolved (loading the file it names, whole); false once none is left.
    /// Finish resolves the rest.
    bool ResolveNext();
    /// Resolves every reference. Throws an AssetError that lists every problem of the file, one a line, and
    /// destroys what was built; otherwise hands the roots over to the caller.
    std::vector<SceneObject*> Finish();

    void Reference(const Data& path, std::function<bool(Object*)> assign) override;

private:
    struct Pending {
        Data path;
        Ref<SceneObject> anchor;
        std::function<bool(Object*)> assign;
    };

    SceneObject* Build(const Data& object, SceneObject* parent, const std::string& defaultName);
    SceneObject* CopyTemplate(const Data& from, SceneObject* parent);
    void Apply(SceneObject& object, const Data& data);
    void ReadComponents(SceneObject& object, const Data& components);
    void ReadChildren(SceneObject& object, const Data& children);
    void ReadField(Object& object, const TypeInfo& type, const std::string& name, const Data& value);
    void Resolve(Pending& reference);
    SceneObject* Locate(const std::string& path, SceneObject* anchor, std::string& why) const;
    void Note(const Data& at, const std::string& message);
    void Note(const Data& near, const AssetError& error);
    void DestroyRoots();

    Layout m_layout;
    std::vector<Ref<SceneObject>> m_roots;
    std::vector<Pending> m_pending;
    size_t m_resolved = 0;                                // of m_pending, by ResolveNext
    std::vector<std::pair<int, std::string>> m_problems;  // by the line they are near, for the report
    SceneObject* m_anchor = nullptr;                      // the object whose component is being read
};
