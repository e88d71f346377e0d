#pragma once
// A last-in-first-out pool of idle objects of one kind.

#include <deque>

/// Keeps idle objects for reuse; the object returned most recently is handed out first. It only stores them:
/// making, activating and re-parenting them is the callers' work. No capacity limit and no test for an object put
/// in twice; callers put each object back once and only while it exists.
template <typename ObjType>
class Pool {
public:
    /// The first idle object, taken out; the default value (none) when the pool is empty.
    ObjType GetFromPool() {
        if (ObjectPool.empty()) return ObjType{};
        ObjType obj = std::move(ObjectPool.front());
        ObjectPool.pop_front();
        return obj;
    }
    /// Puts the object first in line.
    void PutToPool(ObjType obj) { ObjectPool.push_front(std::move(obj)); }

    /// The idle objects, the next one to hand out first.
    std::deque<ObjType> ObjectPool;
};
