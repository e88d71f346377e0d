#pragma once
// Described types: each type lists its fields and bindable methods once, in a static Describe, and that one list
// serves loading, copying, animating, event lists and saved JSON.
//
//     static void Describe(Type<Beacon>& type);
//     type.Base<Component>().Field("m_blinks", &Beacon::m_blinks).Method("Flash", &Beacon::Flash);

#include "engine/assets/Data.h"
#include "engine/scene/FieldTraits.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class Component;
class TypeInfo;

/// Reads, writes and copies one field of an object, whatever its C++ type.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void Read(void* object, const Data& data, ReadContext& ctx) const = 0;
    virtual void Write(const void* object, Data& out, WriteContext& ctx) const = 0;
    virtual void Copy(void* dst, const void* src, CopyContext& ctx) const = 0;
    virtual const ChannelInfo& Channels() const = 0;
    virtual float GetChannel(const void* object, int channel) const = 0;
    virtual void SetChannel(void* object, int channel, float value) const = 0;
    /// Sets several channels at once, so that a property's setter runs once with all of them (Euler angles stay as
    /// given instead of being read back between channels).
    virtual void SetChannels(void* object, const int* channels, const float* values, int count) const {
        for (int i = 0; i < count; ++i) SetChannel(object, channels[i], values[i]);
    }
    /// For the authoring tools: the described record the field holds, by value or as the items of a list (at any
    /// depth); none for other fields. References are not records: the objects they name are checked on their own.
    virtual const TypeInfo* Record() const { return nullptr; }
};

/// What the authoring tools know of a field beyond its type; nothing at run time.
struct FieldMarkers {
    /// Shown but not edited.
    bool notEditable = false;
    /// A list whose entries can be reordered by dragging.
    bool reorderable = false;
    /// A text that holds a resource path; `assetType` names the described type it must load as (empty: any).
    bool resourcesPath = false;
    std::string assetType;
};

struct FieldInfo {
    std::string name;
    std::shared_ptr<const FieldAccess> access;
    /// Left out of saved JSON and copies (derived state that the type rebuilds itself).
    bool transient = false;
    FieldMarkers markers{};
};

/// A bound method: what event lists and animation events may call by name.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void* object, const CallArg& arg)> invoke;
    /// An operation for the authoring tools (`author run`); the running game never calls it. Methods named
    /// "Editor..." are such operations whether marked or not.
    bool authoring = false;
    /// A validation hook: `author check` runs it on every loaded object of a type that declares or inherits it.
    bool validation = false;
    /// The names of the values of an enumeration argument, for the authoring tools; none for other arguments.
    const std::vector<std::pair<std::string, int64_t>>* enumValues = nullptr;
};

/// Hands the authoring tools a described record (a plain struct inside an object) with its description.
using RecordVisitor = std::function<void(const TypeInfo& type, void* record)>;

class TypeInfo {
public:
    /// Full dotted name ("Effects.EffectManager"), or the C++ name for unregistered structs.
    std::string name;
    /// The last component of the full name.
    std::string shortName;
    /// For the authoring tools: the file, relative to the content folder, that stores the type's one asset.
    std::string filePath;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Makes a default instance of a component type; none for plain records.
    std::function<std::unique_ptr<Component>()> create;
    /// Makes a default instance of any other object type (configuration assets); none for records.
    std::function<std::unique_ptr<Object>()> createObject;
    /// True when an object is of this type or derives from it.
    std::function<bool(const Object*)> isInstance;
    /// The address of the described type inside an object of it (the object may start with another base).
    std::function<void*(Object*)> fromObject;
    /// For the authoring tools: visits the described records inside an object of this type whose operations the
    /// author may run (list entries of a table, the trackers of a saved record); none when there are none.
    std::function<void(void* object, const RecordVisitor& visit)> records;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool DerivesFrom(const TypeInfo& other) const;

    /// Applies every member of `data` that names a field; an unknown member is an error with its file and line,
    /// unless the context skips unknown fields.
    void Read(void* object, const Data& data, ReadContext& ctx) const;
    /// All fields in declaration order, base fields first.
    void Write(const void* object, Data& out, WriteContext& ctx) const;
    void Copy(void* dst, const void* src, CopyContext& ctx) const;
};

/// The builder handed to a type's Describe.
template <typename T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes the base type's fields and methods first.
    template <typename B>
    Type& Base();

    template <typename M>
    Type& Field(std::string name, M T::*member, bool transient = false);

    /// A field reached through a getter and a setter (engine state with side effects).
    template <typename V>
    Type& Property(std::string name, V (T::*get)() const, void (T::*set)(V));
    template <typename V>
    Type& Property(std::string name, const V& (T::*get)() const, void (T::*set)(const V&));
    template <typename V>
    Type& Property(std::string name, V (T::*get)() const, void (T::*set)(const V&));

    // Markers for the authoring tools, on the field described last.
    Type& NotEditable() {
        return Mark([](FieldMarkers& m) { m.notEditable = true; });
    }
    Type& Reordable() {
        return Mark([](FieldMarkers& m) { m.reorderable = true; });
    }
    Type& ResourcesPath(std::string assetType = {}) {
        return Mark([&assetType](FieldMarkers& m) {
            m.resourcesPath = true;
            m.assetType = std::move(assetType);
        });
    }
    /// Marks the type's one asset as stored in this file (singleton configuration assets).
    Type& FilePath(std::string relativePath) {
        m_info.filePath = std::move(relativePath);
        return *this;
    }

    /// Marks the method described last as an authoring operation, or as a validation hook.
    Type& Authoring() {
        if (!m_info.methods.empty()) m_info.methods.back().authoring = true;
        return *this;
    }
    Type& Validation() {
        if (!m_info.methods.empty()) m_info.methods.back().authoring = m_info.methods.back().validation = true;
        return *this;
    }

    Type& Method(std::string name, void (T::*method)());
    template <typename A>
    Type& Method(std::string name, void (T::*method)(A));

    /// For the authoring tools: `each(object, visit)` calls `visit(TypeOf<R>(), &record)` for every record inside
    /// the object whose operations `author run` may reach.
    template <typename F>
    Type& AuthoringRecords(F each) {
        m_info.records = [each](void* object, const RecordVisitor& visit) { each(*static_cast<T*>(object), visit); };
        return *this;
    }

private:
    template <typename F>
    Type& Mark(F apply) {
        if (!m_info.fields.empty()) apply(m_info.fields.back().markers);
        return *this;
    }

    TypeInfo& m_info;
};

/// Names of described component and record types, and the map from C++ type to description.
class TypeRegistry {
public:
    /// Registers T under its full dotted name and describes it.
    template <typename T>
    static const TypeInfo& Register(std::string fullName);
    /// By full name, or by short name when that is unique.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* FindByRuntimeType(const std::type_info& type);
    static std::vector<const TypeInfo*> All();

    static void Add(TypeInfo* info, const std::type_info& type);
};

/// The description of T, built from T::Describe on first use.
template <typename T>
TypeInfo& TypeOf();

#include "engine/scene/Type.inl"
