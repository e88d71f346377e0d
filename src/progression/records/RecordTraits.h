#pragma once
// Field shapes of the saved record and the balance tables beyond the engine's own: lists whose entries keep their
// address while the list grows, records shared by reference, and authored tables that remember where they were
// written so that a refusal can name the file and line.

#include "engine/scene/FieldTraits.h"
#include "engine/scene/Type.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

/// An authored list that remembers the file and line it was read from ("" when made in code).
template <typename T>
class Table : public std::vector<T> {
public:
    using std::vector<T>::vector;
    std::string m_where;
};

template <typename T>
struct FieldTraits<Table<T>> {
    static void Read(Table<T>& v, const Data& d, ReadContext& ctx) {
        FieldTraits<std::vector<T>>::Read(v, d, ctx);
        v.m_where = d.Where();
    }
    static Data Write(const Table<T>& v, WriteContext& ctx) { return FieldTraits<std::vector<T>>::Write(v, ctx); }
    static void Copy(Table<T>& dst, const Table<T>& src, CopyContext& ctx) {
        FieldTraits<std::vector<T>>::Copy(dst, src, ctx);
        dst.m_where = src.m_where;
    }
    static const ChannelInfo& Channels() { return ::detail::kNoChannels; }
    static float Get(const Table<T>&, int) { return 0; }
    static void Set(Table<T>&, int, float) {}
};

/// A list whose entries never move: others hold them (a task's saved results, a mode's statistics) while it grows.
template <typename T>
struct FieldTraits<std::deque<T>> {
    static void Read(std::deque<T>& v, const Data& d, ReadContext& ctx) {
        v.clear();
        if (d.IsNull()) return;
        if (!d.IsList()) ctx.Fail(d, "expected a list");
        v.resize(d.Items().size());
        for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::Read(v[i], d.Items()[i], ctx);
    }
    static Data Write(const std::deque<T>& v, WriteContext& ctx) {
        Data out = Data::List();
        for (const T& item : v) out.Push(FieldTraits<T>::Write(item, ctx));
        return out;
    }
    static void Copy(std::deque<T>& dst, const std::deque<T>& src, CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(dst[i], src[i], ctx);
    }
    static const ChannelInfo& Channels() { return ::detail::kNoChannels; }
    static float Get(const std::deque<T>&, int) { return 0; }
    static void Set(std::deque<T>&, int, float) {}
};

/// A described record held by reference, so that several holders share it. Reading fills a record of the holder's
/// own (a shared one is not changed behind the others' backs); copying makes a new record.
template <typename T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& v, const Data& d, ReadContext& ctx) {
        if (d.IsNull()) return;
        v = v ? std::make_shared<T>(*v) : std::make_shared<T>();
        FieldTraits<T>::Read(*v, d, ctx);
    }
    static Data Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        return v ? FieldTraits<T>::Write(*v, ctx) : FieldTraits<T>::Write(T{}, ctx);
    }
    static void Copy(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, CopyContext& ctx) {
        if (!src) {
            dst = nullptr;
            return;
        }
        dst = std::make_shared<T>();
        FieldTraits<T>::Copy(*dst, *src, ctx);
    }
    static const ChannelInfo& Channels() { return ::detail::kNoChannels; }
    static float Get(const std::shared_ptr<T>&, int) { return 0; }
    static void Set(std::shared_ptr<T>&, int, float) {}
};
