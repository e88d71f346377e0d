#pragma once
// One last-in-first-out pool per key, each made on demand.

#include "core/pools/Pool.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

/// Keeps idle objects per key (a template, a name). Keys compare with `Equal` (by default the key type's own
/// equality: identity for object pointers). Pools are kept in the order their keys first came, so that walking them
/// is the same in every run.
template <typename ObjKey, typename ObjType, typename Hash = std::hash<ObjKey>, typename Equal = std::equal_to<ObjKey>>
class DictionaryPool {
public:
    using Entry = std::pair<ObjKey, Pool<ObjType>>;
    using Create = std::function<ObjType(const ObjKey&)>;

    explicit DictionaryPool(Hash hash = Hash(), Equal equal = Equal())
        : m_index(0, std::move(hash), std::move(equal)) {}

    /// The key's most recently pooled object, taken out; otherwise `create`'s object for the key (which is recorded
    /// nowhere until a caller puts it back), or none without `create`.
    ObjType GetFromPool(const ObjKey& key, const Create& create = {}) {
        if (auto it = m_index.find(key); it != m_index.end()) {
            ObjType obj = m_pools[it->second].second.GetFromPool();
            if (obj != ObjType{}) return obj;
        }
        return create ? create(key) : ObjType{};
    }

    /// Puts the object first in the key's pool, making the pool for a new key.
    void PutToPool(const ObjKey& key, ObjType obj) { PoolOf(key).PutToPool(std::move(obj)); }

    /// Empties every pool, object by object, handing each with its key to `take`; the pools stay, empty.
    void ClearPool(const std::function<void(const ObjKey&, ObjType)>& take) {
        for (Entry& entry : m_pools) {
            Pool<ObjType>& pool = entry.second;
            while (!pool.ObjectPool.empty()) take(entry.first, pool.GetFromPool());
        }
    }

    /// One pool per key, in the order the keys first came.
    const std::vector<Entry>& Pools() const { return m_pools; }

private:
    Pool<ObjType>& PoolOf(const ObjKey& key) {
        auto [it, added] = m_index.try_emplace(key, m_pools.size());
        if (added) m_pools.emplace_back(key, Pool<ObjType>());
        return m_pools[it->second].second;
    }

    std::unordered_map<ObjKey, size_t, Hash, Equal> m_index;
    std::vector<Entry> m_pools;
};
