/*
 * Looks up described types and moves their data, and turns parsed data into plain values for the
 * field code. A process-wide registry maps full names, short names and C++ types to the same
 * TypeInfo pointers. Reading is driven by the members present in the data, while writing and
 * copying walk the type's field list; all three hand the actual work to each field's access
 * object. Bad input goes through ReadContext::Fail, which throws an AssetError, so the readers go
 * on without checking again. The shared readers and writers in detail fix the accepted shapes,
 * such as the order of a quaternion's numbers.
 */
#include "engine/scene/Type.h"

#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <unordered_map>

namespace {

struct Registry {
    std::map<std::string, TypeInfo*, std::less<>> byName;
    // A multimap, because two full names may end in the same last component.
    std::multimap<std::string, TypeInfo*, std::less<>> byShortName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
    // Built on the first call, so types can register during static initialisation whatever the
    // order of the source files.
    static Registry registry;
    return registry;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    // Later entries are the derived type's own: a field of the same name hides the base's (a debug menu's own
    // m_enabled is not the component's enabled flag).
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == field) return &*it;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    // Later entries are the derived type's own: they win over a base method of the same name.
    for (auto it = methods.rbegin(); it != methods.rend(); ++it)
        if (it->name == method) return &*it;
    return nullptr;
}

// A type counts as deriving from itself. Descriptions are compared by address, so both sides must
// use the same TypeInfo for a type.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Fields are set in the order of the data, not of declaration. A failure throws midway, and the
// members already read stay applied to the object.
void TypeInfo::Read(void* object, const Data& data, ReadContext& ctx) const {
    for (const auto& [key, value] : data.Members()) {
        const FieldInfo* field = FindField(key);
        if (!field) {
            if (ctx.SkipsUnknownFields()) continue;
            ctx.Fail(value, fmt::format("{} has no field '{}'", name, key));
        }
        field->access->Read(object, value, ctx);
    }
}

void TypeInfo::Write(const void* object, Data& out, WriteContext& ctx) const {
    for (const FieldInfo& field : fields) {
        if (field.transient) continue;
        field.access->Write(object, out[field.name], ctx);
    }
}

// Walks the list itself instead of looking names up, so a base field hidden by a derived one of
// the same name is copied too.
void TypeInfo::Copy(void* dst, const void* src, CopyContext& ctx) const {
    for (const FieldInfo& field : fields)
        if (!field.transient) field.access->Copy(dst, src, ctx);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    auto [lo, hi] = r.byShortName.equal_range(name);
    // Accepts a short name only when exactly one type has it: with "A.Item" and "B.Item"
    // registered, "Item" finds nothing and the full name is needed.
    if (lo != hi && std::next(lo) == hi) return lo->second;
    return nullptr;
}

// Matches the exact C++ type; an unregistered derived type does not fall back to its base.
const TypeInfo* TypeRegistry::FindByRuntimeType(const std::type_info& type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : TheRegistry().byName) all.push_back(info);
    return all;
}

// Keeps the pointer, not a copy, so the TypeInfo must outlive its use here, and both names must be
// set before the call. For a repeated full name the first entry stays.
void TypeRegistry::Add(TypeInfo* info, const std::type_info& type) {
    Registry& r = TheRegistry();
    if (r.byName.count(info->name)) return;  // registering twice is harmless
    r.byName.emplace(info->name, info);
    r.byShortName.emplace(info->shortName, info);
    r.byType.emplace(std::type_index(type), info);
}

// ---- contexts

void ReadContext::Reference(const Data& path, std::function<bool(Object*)>) {
    // The default for contexts that cannot resolve references: it fails at the path and never
    // calls the callback.
    Fail(path, "references cannot be read here");
}

void ReadContext::Fail(const Data& at, const std::string& message) const {
    throw AssetError(at, message);
}

std::string WriteContext::PathOf(const Object* target) {
    return target ? target->Name() : std::string();
}

int ChannelInfo::Find(std::string_view name) const {
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

// ---- readers shared by the traits

namespace detail {

namespace {
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
const char* const kValue[] = {""};
}  // namespace

const ChannelInfo kNoChannels{0, nullptr};
const ChannelInfo kOneChannel{1, kValue};
const ChannelInfo kVec2Channels{2, kXyzw};
const ChannelInfo kVec3Channels{3, kXyzw};
const ChannelInfo kVec4Channels{4, kXyzw};
const ChannelInfo kColorChannels{4, kRgba};

// The dereference after the check relies on Fail throwing; the same holds for the two readers
// below.
int64_t ReadInt(const Data& data, ReadContext& ctx) {
    auto value = data.AsInt();
    if (!value) ctx.Fail(data, fmt::format("expected a whole number, found '{}'", data.AsString()));
    return *value;
}

double ReadFloat(const Data& data, ReadContext& ctx) {
    auto value = data.AsFloat();
    if (!value) ctx.Fail(data, fmt::format("expected a number, found '{}'", data.AsString()));
    return *value;
}

bool ReadBool(const Data& data, ReadContext& ctx) {
    auto value = data.AsBool();
    if (!value) ctx.Fail(data, fmt::format("expected true or false, found '{}'", data.AsString()));
    return *value;
}

std::string ReadString(const Data& data, ReadContext& ctx) {
    if (data.IsNull()) return {};
    if (!data.IsScalar()) ctx.Fail(data, "expected a text");
    return data.AsString();
}

// Tries a list, then a number, then a name. With A = 1 and C = 4, the list [A, C] gives 1 | 4 = 5,
// and an empty list gives 0. A number is taken as it is, without a check that some name has that
// value.
int64_t ReadEnum(const Data& data, ReadContext& ctx, const std::vector<std::pair<std::string, int64_t>>& names) {
    if (data.IsList()) {  // a list of flag names is their union
        int64_t bits = 0;
        for (const Data& item : data.Items()) bits |= ReadEnum(item, ctx, names);
        return bits;
    }
    if (auto number = data.AsInt()) return *number;
    std::string text = data.AsString();
    for (auto& [name, value] : names)
        if (name == text) return value;
    ctx.Fail(data, fmt::format("'{}' is not a value of this enumeration", text));
}

void ReadFloats(const Data& data, ReadContext& ctx, float* out, int count, const char* what) {
    // The count must match exactly; neither missing nor extra numbers are tolerated.
    if (!data.IsList() || static_cast<int>(data.Items().size()) != count)
        ctx.Fail(data, fmt::format("expected a {} of {} numbers", what, count));
    for (int i = 0; i < count; ++i) out[i] = static_cast<float>(ReadFloat(data.Items()[i], ctx));
}

Color ReadColor(const Data& data, ReadContext& ctx) {
    if (data.IsScalar()) {
        std::string text = data.AsString();
        if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9))
            return Color::FromHex(text.c_str());
        ctx.Fail(data, fmt::format("expected a colour as #RRGGBB, #RRGGBBAA or a list, found '{}'", text));
    }
    if (!data.IsList() || (data.Items().size() != 3 && data.Items().size() != 4))
        ctx.Fail(data, "expected a colour of 3 or 4 numbers");
    Color c;
    // Indexing from r relies on the four channels lying next to each other as floats. With 3
    // numbers the loop stops before alpha, which keeps the value a default Color gives it.
    float* channels = &c.r;
    for (size_t i = 0; i < data.Items().size(); ++i) channels[i] = static_cast<float>(ReadFloat(data.Items()[i], ctx));
    return c;
}

Quat ReadRotation(const Data& data, ReadContext& ctx) {
    if (data.IsList() && data.Items().size() == 3) {
        Vec3 euler;
        ReadFloats(data, ctx, &euler.x, 3, "rotation");
        return Math::Euler(euler);
    }
    if (data.IsList() && data.Items().size() == 4) {
        float q[4];
        ReadFloats(data, ctx, q, 4, "rotation");
        // Data holds x, y, z, w but the constructor takes w first: [0, 0, 0, 1] becomes Quat(1, 0,
        // 0, 0), no rotation.
        return Quat(q[3], q[0], q[1], q[2]);
    }
    ctx.Fail(data, "expected a rotation as 3 Euler angles in degrees or a quaternion x, y, z, w");
}

Curve ReadCurve(const Data& data, ReadContext& ctx) {
    // A curve is a list of keys: [time, value] (tangents that make straight segments) or [time, value, in, out].
    if (!data.IsList()) ctx.Fail(data, "expected a curve as a list of [time, value] or [time, value, in, out] keys");
    Curve curve;
    bool allLinear = true;
    for (const Data& key : data.Items()) {
        if (!key.IsList() || (key.Items().size() != 2 && key.Items().size() != 4))
            ctx.Fail(key, "a curve key is [time, value] or [time, value, in, out]");
        CurveKey k;
        k.time = static_cast<float>(ReadFloat(key.Items()[0], ctx));
        k.value = static_cast<float>(ReadFloat(key.Items()[1], ctx));
        if (key.Items().size() == 4) {
            allLinear = false;
            k.inTangent = static_cast<float>(ReadFloat(key.Items()[2], ctx));
            k.outTangent = static_cast<float>(ReadFloat(key.Items()[3], ctx));
        }
        // Equal times pass, so two keys can form a step; only going back in time is an error.
        if (!curve.m_keys.empty() && k.time < curve.m_keys.back().time)
            ctx.Fail(key, "curve keys must be in time order");
        curve.m_keys.push_back(k);
    }
    // Slopes are worked out only when no key brought its own tangents, so given ones are never
    // overwritten.
    if (allLinear) {
        auto& keys = curve.m_keys;
        // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping round the
        // unsigned size.
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            float dt = keys[i + 1].time - keys[i].time;
            // Keys [0, 0], [2, 1], [3, 4] give slopes 0.5 and 3, so the middle key enters at 0.5
            // and leaves at 3. Keys at the same time get 0 instead of a division by zero.
            float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
            keys[i].outTangent = slope;
            keys[i + 1].inTangent = slope;
        }
    }
    return curve;
}

Data WriteFloats(const float* values, int count) {
    Data out = Data::List();
    for (int i = 0; i < count; ++i) out.Push(Data::SingleFloat(values[i]));
    return out;
}

// Writes four numbers for each key, even for straight segments, so reading the result back takes
// the stored tangents instead of working them out again.
Data WriteCurve(const Curve& curve) {
    Data out = Data::List();
    for (const CurveKey& k : curve.m_keys) {
        float values[4] = {k.time, k.value, k.inTangent, k.outTangent};
        out.Push(WriteFloats(values, 4));
    }
    return out;
}

}  // namespace detail
