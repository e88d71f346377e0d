#pragma once
// A checked reference to an object through one of its interfaces: content of other subsystems (locations, colour
// schemes, boosters, gate configurations) is held by what the progression needs of it, not by its class.

#include "engine/scene/FieldTraits.h"
#include "engine/scene/Ref.h"

#include <string>

/// Reads as empty once the object behind the interface is destroyed; authored as a path, like Ref.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* target) { Set(target); }

    /// The target, or none when it is unset, destroyed or not an Object.
    I* Get() const { return m_object ? m_target : nullptr; }
    Object* GetObject() const { return m_object.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const {
        I* target = Get();
        if (!target) ::detail::ThrowDeadReference(typeid(I).name());
        return target;
    }
    void Set(I* target) {
        m_object = dynamic_cast<Object*>(target);
        m_target = m_object ? target : nullptr;
    }
    bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }
    bool operator==(const I* other) const { return Get() == other; }

private:
    Ref<Object> m_object;
    I* m_target = nullptr;
};

template <typename I>
struct FieldTraits<InterfaceRef<I>> {
    static void Read(InterfaceRef<I>& v, const Data& d, ReadContext& ctx) {
        v = nullptr;
        if (d.IsNull() || (d.IsScalar() && d.AsString().empty())) return;
        InterfaceRef<I>* slot = &v;
        ctx.Reference(d, [slot](Object* candidate) {
            I* typed = dynamic_cast<I*>(candidate);
            if (!typed) return false;
            slot->Set(typed);
            return true;
        });
    }
    static Data Write(const InterfaceRef<I>& v, WriteContext& ctx) {
        return v ? Data::String(ctx.PathOf(v.GetObject())) : Data::Null();
    }
    static void Copy(InterfaceRef<I>& dst, const InterfaceRef<I>& src, CopyContext& ctx) {
        Object* target = src.GetObject();
        dst.Set(target ? dynamic_cast<I*>(ctx.Remap(target)) : nullptr);
    }
    static const ChannelInfo& Channels() { return ::detail::kNoChannels; }
    static float Get(const InterfaceRef<I>&, int) { return 0; }
    static void Set(InterfaceRef<I>&, int, float) {}
};
