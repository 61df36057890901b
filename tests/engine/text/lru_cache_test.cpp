/*
 * Checks which entries the cache drops when it is full and when its capacity shrinks, with find
 * and put both counting as use.
 */
#include "engine/text/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedFirst) {
    engine::LruCache<std::string, int> cache(2);
    cache.put("a", 1);
    cache.put("b", 2);
    ASSERT_NE(cache.find("a"), nullptr);  // "b" is now the oldest
    cache.put("c", 3);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);

    cache.put("a", 10);  // replacing refreshes too
    cache.put("d", 4);
    EXPECT_EQ(cache.find("c"), nullptr);
    EXPECT_EQ(*cache.find("a"), 10);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(LruCacheTest, CapacityChangesTakeEffectAtOnce) {
    engine::LruCache<int, int> cache(3);
    for (int i = 0; i < 3; ++i) cache.put(i, i);
    cache.setCapacity(1);
    EXPECT_EQ(cache.size(), 1u);
    // Shrinking keeps the newest entry, here key 2, and drops 0 and 1.
    EXPECT_NE(cache.find(2), nullptr);
    // With no capacity, put stores nothing instead of keeping one entry.
    cache.setCapacity(0);
    cache.put(7, 7);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.find(7), nullptr);
}

}  // namespace
