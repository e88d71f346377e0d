/*
 * Gives each type of field one static interface for reading, writing, copying and animating it,
 * chosen at compile time. Plain values take assignment and empty channels from a shared base and
 * replace what differs, while containers hand each element to its own traits, so nesting works to
 * any depth. References are the part that needs care: reading only registers a callback with the
 * context, which fills the field later, so the field must stay at its address until then. Copying
 * passes references through the copy context so that they can be redirected. Types with no traits
 * of their own must have a static Describe.
 */
#pragma once
// How each C++ type of field is read from data, written back, copied with references remapped, and animated.

#include "engine/assets/Data.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class TypeInfo;
template <typename T>
class Type;
template <typename T>
TypeInfo& TypeOf();

/// What a loader supplies while reading: references are resolved once the whole tree exists.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Resolves `path` later. `assign` is offered the object the path names, then each of its components, and
    /// returns true when it takes one; none taken is an error at `path`.
    virtual void Reference(const Data& path, std::function<bool(Object*)> assign);
    /// True when members that name no field are passed over (saved records read by newer or older code).
    virtual bool SkipsUnknownFields() const { return false; }
    // Never returns, and the readers below depend on that: they go straight on to use the data
    // after a failed check.
    [[noreturn]] void Fail(const Data& at, const std::string& message) const;
};

/// What a copy supplies: objects inside the copied tree map to their copies; all others stay.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    // By default a reference keeps its target; a context that duplicates a tree overrides this.
    virtual Object* Remap(Object* original) { return original; }
};

/// What a writer supplies: how a referenced object is named in data.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual std::string PathOf(const Object* target);
};

/// Float channels of an animatable field ("x", "y", "z" of a vector); none for other types.
struct ChannelInfo {
    int count = 0;
    const char* const* names = nullptr;
    int Find(std::string_view name) const;
};

// The kinds run in the same order as the alternatives of CallArg, from None beside monostate to
// Object beside the object pointer.
enum class ArgKind { None, Bool, Int, Float, String, Object };
using CallArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

/// Names of an enumeration's values, for reading names from data. Filled by RegisterEnum.
template <typename E>
struct EnumNames {
    // Each enumeration has one table for the whole program. It is empty until RegisterEnum has
    // run, so registration must come before any data naming its values is read.
    static inline std::vector<std::pair<std::string, int64_t>> values;
};

template <typename E>
void RegisterEnum(std::initializer_list<std::pair<const char*, E>> values) {
    // Clearing first means a second registration replaces the names rather than doubling them.
    EnumNames<E>::values.clear();
    for (auto& [name, value] : values) EnumNames<E>::values.emplace_back(name, static_cast<int64_t>(value));
}

namespace detail {
int64_t ReadInt(const Data& data, ReadContext& ctx);
double ReadFloat(const Data& data, ReadContext& ctx);
bool ReadBool(const Data& data, ReadContext& ctx);
std::string ReadString(const Data& data, ReadContext& ctx);
int64_t ReadEnum(const Data& data, ReadContext& ctx, const std::vector<std::pair<std::string, int64_t>>& names);
// `out` must have room for `count` floats in a row; the callers below pass the address of a
// value's first member.
void ReadFloats(const Data& data, ReadContext& ctx, float* out, int count, const char* what);
Color ReadColor(const Data& data, ReadContext& ctx);
Quat ReadRotation(const Data& data, ReadContext& ctx);
Curve ReadCurve(const Data& data, ReadContext& ctx);
Data WriteFloats(const float* values, int count);
Data WriteCurve(const Curve& curve);
// The channel descriptions have external linkage and a fixed address, which lets VectorTraits take
// one as a template argument.
extern const ChannelInfo kNoChannels;
extern const ChannelInfo kOneChannel;
extern const ChannelInfo kVec2Channels;
extern const ChannelInfo kVec3Channels;
extern const ChannelInfo kVec4Channels;
extern const ChannelInfo kColorChannels;
}  // namespace detail

// Only checks that the call would compile; Describe is not run here.
template <typename T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

/// The primary traits serve described records (nested structs with a static Describe).
template <typename T, typename Enable = void>
struct FieldTraits {
    // Depends on T, so it fires only when a type without traits is really used, and names the
    // cause in place of a long template error.
    static_assert(Described<T>, "no field traits for this type: give it a static Describe or FieldTraits");
    static void Read(T& value, const Data& data, ReadContext& ctx);
    static Data Write(const T& value, WriteContext& ctx);
    static void Copy(T& dst, const T& src, CopyContext& ctx);
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const T&, int) { return 0; }
    static void Set(T&, int, float) {}
};

/// Shared shape of the plain value types: copy is assignment.
template <typename T>
struct ValueTraits {
    // Nothing here is virtual. A specialisation replaces a member by declaring the same name,
    // which hides this one when called through the derived traits. Assignment is right only for
    // types that hold no references, since the context is ignored.
    static void Copy(T& dst, const T& src, CopyContext&) { dst = src; }
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const T&, int) { return 0; }
    static void Set(T&, int, float) {}
};

template <>
struct FieldTraits<bool> : ValueTraits<bool> {
    static void Read(bool& v, const Data& d, ReadContext& ctx) { v = detail::ReadBool(d, ctx); }
    static Data Write(bool v, WriteContext&) { return Data::Bool(v); }
    static const ChannelInfo& Channels() { return detail::kOneChannel; }
    static float Get(bool v, int) { return v ? 1.0f : 0.0f; }
    // Animated values pass through fractions, so the flag turns on above one half: 0.5 is still
    // false and 0.51 is true.
    static void Set(bool& v, int, float value) { v = value > 0.5f; }
};

// Bool counts as integral in C++ and is left to its own specialisation above.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueTraits<T> {
    static void Read(T& v, const Data& d, ReadContext& ctx) { v = static_cast<T>(detail::ReadInt(d, ctx)); }
    static Data Write(T v, WriteContext&) { return Data::Int(static_cast<int64_t>(v)); }
    static const ChannelInfo& Channels() { return detail::kOneChannel; }
    static float Get(T v, int) { return static_cast<float>(v); }
    // Rounds to the nearest whole number, halves away from zero: 2.6 becomes 3 and -2.5 becomes
    // -3. A bare cast would cut 2.6 down to 2.
    static void Set(T& v, int, float value) { v = static_cast<T>(std::lround(value)); }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : ValueTraits<T> {
    static void Read(T& v, const Data& d, ReadContext& ctx) { v = static_cast<T>(detail::ReadFloat(d, ctx)); }
    static Data Write(T v, WriteContext&) {
        // Single floats have their own factory because widening changes how they read: 0.1f as a
        // double is about 0.10000000149, not 0.1.
        if constexpr (std::is_same_v<T, float>)
            return Data::SingleFloat(v);
        else
            return Data::Float(static_cast<double>(v));
    }
    static const ChannelInfo& Channels() { return detail::kOneChannel; }
    static float Get(T v, int) { return static_cast<float>(v); }
    static void Set(T& v, int, float value) { v = static_cast<T>(value); }
};

// Enumerations keep the empty channels of the base, so they offer nothing to animate.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : ValueTraits<T> {
    static void Read(T& v, const Data& d, ReadContext& ctx) {
        v = static_cast<T>(detail::ReadEnum(d, ctx, EnumNames<T>::values));
    }
    // Writes the number even when the field was read from a name. Renumbering an enumeration
    // therefore changes the meaning of data already written.
    static Data Write(T v, WriteContext&) { return Data::Int(static_cast<int64_t>(v)); }
};

template <>
struct FieldTraits<std::string> : ValueTraits<std::string> {
    static void Read(std::string& v, const Data& d, ReadContext& ctx) { v = detail::ReadString(d, ctx); }
    static Data Write(const std::string& v, WriteContext&) { return Data::String(v); }
};

// V must hold its N floats next to each other, since reading and writing go through the address of
// the first. Get and Set do not check the channel, which must lie from 0 to N - 1.
template <typename V, int N, const ChannelInfo& C>
struct VectorTraits : ValueTraits<V> {
    static void Read(V& v, const Data& d, ReadContext& ctx) { detail::ReadFloats(d, ctx, &v[0], N, "vector"); }
    static Data Write(const V& v, WriteContext&) { return detail::WriteFloats(&v[0], N); }
    static const ChannelInfo& Channels() { return C; }
    static float Get(const V& v, int channel) { return v[channel]; }
    static void Set(V& v, int channel, float value) { v[channel] = value; }
};
template <>
struct FieldTraits<Vec2> : VectorTraits<Vec2, 2, detail::kVec2Channels> {};
template <>
struct FieldTraits<Vec3> : VectorTraits<Vec3, 3, detail::kVec3Channels> {};
template <>
struct FieldTraits<Vec4> : VectorTraits<Vec4, 4, detail::kVec4Channels> {};

template <>
struct FieldTraits<Quat> : ValueTraits<Quat> {
    static void Read(Quat& v, const Data& d, ReadContext& ctx) { v = detail::ReadRotation(d, ctx); }
    static Data Write(const Quat& v, WriteContext&) {
        // Fixes the written order as x, y, z, w whatever the order of the members. No channels are
        // offered, so the four parts cannot be animated one by one, which would not keep a unit
        // rotation.
        float xyzw[4] = {v.x, v.y, v.z, v.w};
        return detail::WriteFloats(xyzw, 4);
    }
};

template <>
struct FieldTraits<Color> : ValueTraits<Color> {
    static void Read(Color& v, const Data& d, ReadContext& ctx) { v = detail::ReadColor(d, ctx); }
    static Data Write(const Color& v, WriteContext&) { return detail::WriteFloats(&v.r, 4); }
    static const ChannelInfo& Channels() { return detail::kColorChannels; }
    // Steps from r through the members after it, so the colour's four floats must stay adjacent
    // and in channel order: channel 2 is the third float.
    static float Get(const Color& v, int channel) { return (&v.r)[channel]; }
    static void Set(Color& v, int channel, float value) { (&v.r)[channel] = value; }
};

template <>
struct FieldTraits<Rect> : ValueTraits<Rect> {
    // Relies on the rectangle's four floats following each other from x.
    static void Read(Rect& v, const Data& d, ReadContext& ctx) { detail::ReadFloats(d, ctx, &v.x, 4, "rectangle"); }
    static Data Write(const Rect& v, WriteContext&) { return detail::WriteFloats(&v.x, 4); }
};

template <>
struct FieldTraits<Curve> : ValueTraits<Curve> {
    static void Read(Curve& v, const Data& d, ReadContext& ctx) { v = detail::ReadCurve(d, ctx); }
    static Data Write(const Curve& v, WriteContext&) { return detail::WriteCurve(v); }
};

template <typename T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& v, const Data& d, ReadContext& ctx) {
        // Cleared at once, so a null or empty entry ends as no reference, and the field holds no
        // old target while it waits to be resolved.
        v = nullptr;
        if (d.IsNull() || (d.IsScalar() && d.AsString().empty())) return;
        // The callback keeps this address and writes through it after Read has returned, so the
        // owner of the field may not move or be freed in between.
        Ref<T>* slot = &v;
        ctx.Reference(d, [slot](Object* candidate) {
            // The cast picks the match. A reference to a component type turns down the scene
            // object offered first and takes the first component of that type; a reference to
            // Object accepts the scene object itself.
            T* typed = dynamic_cast<T*>(candidate);
            if (!typed) return false;
            *slot = typed;
            return true;
        });
    }
    static Data Write(const Ref<T>& v, WriteContext& ctx) {
        return v ? Data::String(ctx.PathOf(v.Get())) : Data::Null();
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, CopyContext& ctx) {
        T* target = src.Get();
        // Remap returns a plain Object, so the type is checked again; a replacement of another
        // type leaves the reference null.
        dst = target ? dynamic_cast<T*>(ctx.Remap(target)) : nullptr;
    }
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const Ref<T>&, int) { return 0; }
    static void Set(Ref<T>&, int, float) {}
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& v, const Data& d, ReadContext& ctx) {
        // Null counts as an empty list here, while any other value that is not a list is an error.
        if (d.IsNull()) {
            v.clear();
            return;
        }
        if (!d.IsList()) ctx.Fail(d, "expected a list");
        // Resize first: references resolved later point into the elements, which must not move again.
        v.clear();
        v.resize(d.Items().size());
        for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::Read(v[i], d.Items()[i], ctx);
    }
    static Data Write(const std::vector<T>& v, WriteContext& ctx) {
        Data out = Data::List();
        for (const T& item : v) out.Push(FieldTraits<T>::Write(item, ctx));
        return out;
    }
    // Goes element by element so that references inside the elements are remapped; assigning the
    // whole vector would leave them on the original tree. `dst` and `src` must be different
    // vectors, as `dst` is emptied first.
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(dst[i], src[i], ctx);
    }
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const std::vector<T>&, int) { return 0; }
    static void Set(std::vector<T>&, int, float) {}
};

/// Bits are packed in a vector<bool>, so its items cannot be read in place.
template <>
struct FieldTraits<std::vector<bool>> : ValueTraits<std::vector<bool>> {
    static void Read(std::vector<bool>& v, const Data& d, ReadContext& ctx) {
        v.clear();
        if (d.IsNull()) return;
        if (!d.IsList()) ctx.Fail(d, "expected a list");
        // Growing one item at a time is fine here: each bool is read at once and no callback keeps
        // an address.
        for (const Data& item : d.Items()) v.push_back(detail::ReadBool(item, ctx));
    }
    static Data Write(const std::vector<bool>& v, WriteContext&) {
        Data out = Data::List();
        for (bool item : v) out.Push(Data::Bool(item));
        return out;
    }
};

template <typename T, size_t N>
struct FieldTraits<std::array<T, N>> {
    // Unlike a vector, an array does not accept null. The size is checked before the loop so that
    // no write passes the end. A shorter list leaves the tail as it was: two items read into an
    // array of four leave v[2] and v[3] unchanged.
    static void Read(std::array<T, N>& v, const Data& d, ReadContext& ctx) {
        if (!d.IsList() || d.Items().size() > N) ctx.Fail(d, "expected a list of at most " + std::to_string(N));
        for (size_t i = 0; i < d.Items().size(); ++i) FieldTraits<T>::Read(v[i], d.Items()[i], ctx);
    }
    static Data Write(const std::array<T, N>& v, WriteContext& ctx) {
        Data out = Data::List();
        // Writes all N elements, so an array read from a shorter list comes back at full length.
        for (const T& item : v) out.Push(FieldTraits<T>::Write(item, ctx));
        return out;
    }
    static void Copy(std::array<T, N>& dst, const std::array<T, N>& src, CopyContext& ctx) {
        // Each element goes through its own traits for the same reason as in a vector: nested
        // references have to be remapped.
        for (size_t i = 0; i < N; ++i) FieldTraits<T>::Copy(dst[i], src[i], ctx);
    }
    // The array itself offers no channels, even when its elements would on their own.
    static const ChannelInfo& Channels() { return detail::kNoChannels; }
    static float Get(const std::array<T, N>&, int) { return 0; }
    static void Set(std::array<T, N>&, int, float) {}
};
