/*
 * Tests object pools, from a single stack of objects to pools filed by key and the shared pool
 * controller. A pool gives back the object returned last; when it has none, the keyed version asks
 * an optional creator and otherwise gives none. Objects handed out are no longer tracked, so they
 * come back only if the caller puts them back.
 */
#include "core/pools/DictionaryPool.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Only the addresses matter: three distinct objects to pool, with nothing to own or free.
int a = 1, b = 2, c = 3;

TEST(PoolTest, HandsOutTheLastReturnedFirstAndNoneWhenEmpty) {
    Pool<int*> pool;
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    pool.PutToPool(&a);
    pool.PutToPool(&b);
    EXPECT_EQ(pool.GetFromPool(), &b);
    EXPECT_EQ(pool.GetFromPool(), &a);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
}

TEST(PoolTest, KeyedPoolsFallBackToTheCreatorAndNeverShare) {
    DictionaryPool<std::string, int*> pools;
    int creations = 0;
    auto create = [&](const std::string& key) {
        ++creations;
        return key == "gate" ? &c : nullptr;
    };
    EXPECT_EQ(pools.GetFromPool("gate"), nullptr);     // missing key, no creator
    EXPECT_EQ(pools.GetFromPool("gate", create), &c);  // missing key
    EXPECT_EQ(pools.GetFromPool("gate"), nullptr);     // the created object was not recorded
    pools.PutToPool("gate", &a);
    pools.PutToPool("corner", &b);
    EXPECT_EQ(pools.GetFromPool("gate", create), &a);
    EXPECT_EQ(pools.GetFromPool("gate", create), &c);  // emptied pool
    EXPECT_EQ(pools.GetFromPool("corner"), &b);
    // The creator ran for the missing key and again once the pool was emptied. The requests for &a
    // and &b were served from the pools and did not reach it.
    EXPECT_EQ(creations, 2);
}

TEST(PoolTest, ClearPoolTakesEveryObjectOutAndKeepsThePools) {
    DictionaryPool<std::string, int*> pools;
    for (int* obj : {&a, &b}) pools.PutToPool("two", obj);
    for (int* obj : {&a, &b, &c}) pools.PutToPool("three", obj);
    std::vector<std::pair<std::string, int*>> taken;
    pools.ClearPool([&](const std::string& key, int* obj) { taken.emplace_back(key, obj); });
    // Pools are visited in the order their keys were first used, "two" before "three", and each is
    // emptied from the object returned last to the first.
    EXPECT_EQ(taken, (std::vector<std::pair<std::string, int*>>{
                         {"two", &b}, {"two", &a}, {"three", &c}, {"three", &b}, {"three", &a}}));
    ASSERT_EQ(pools.Pools().size(), 2u);
    for (const auto& [key, pool] : pools.Pools()) EXPECT_TRUE(pool.ObjectPool.empty()) << key;
}

// Has to agree with NoCaseEqual: keys that compare equal must have equal hashes, so both lower the
// letters first. "Gate" and "GATE" both hash as "gate"; with a case-sensitive hash the lookup
// could miss the entry.
struct NoCaseHash {
    size_t operator()(const std::string& s) const {
        std::string lower;
        for (char ch : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return std::hash<std::string>()(lower);
    }
};
struct NoCaseEqual {
    bool operator()(const std::string& x, const std::string& y) const {
        // The sizes are compared first because this form of std::equal has no end for the second
        // string and would read past it if that were shorter. The casts are needed since
        // std::tolower is undefined for negative char values.
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
                   return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
               });
    }
};

TEST(PoolTest, KeysCompareWithTheGivenComparer) {
    DictionaryPool<std::string, int*, NoCaseHash, NoCaseEqual> pools;
    pools.PutToPool("Gate", &a);
    EXPECT_EQ(pools.GetFromPool("GATE"), &a);
}

TEST(PoolTest, ADestroyedPooledObjectCountsAsNone) {
    World world;
    SceneObject* made = SceneObject::Create("Made");
    auto& pools = PoolController::Instance().ObjectsPool;
    pools.PutToPool("Points", Ref<SceneObject>(SceneObject::Create("Idle")));
    // Destroys the object while it lies in the pool. The pool still has an entry, but its
    // reference now reads as none, so the request must go on to the creator.
    SceneObject::DestroyNow(world.FindObject("Idle"));
    Ref<SceneObject> got = pools.GetFromPool("Points", [&](const std::string&) { return Ref<SceneObject>(made); });
    EXPECT_EQ(got.Get(), made);
}

}  // namespace
