// The insertion-ordered map of the game's progress: order, replacement, removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ordered_map.h"

namespace tilvora {
namespace {

// Collects the keys in iteration order, which the tests compare with the order of insertion.
// Setting an existing key keeps its place, while removing and setting it again moves it to the
// end.
std::vector<std::string> Keys(const OrderedMap<int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, KeepsInsertionOrderAndReplacesInPlace) {
    OrderedMap<int> map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("c", 3);
    map.Set("a", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*map.Find("a"), 4);
    EXPECT_EQ(map.Find("d"), nullptr);
}

TEST(OrderedMapTest, ARemovalKeepsTheOthersFindable) {
    OrderedMap<int> map;
    for (int i = 0; i < 6; ++i) map.Set("k" + std::to_string(i), i);
    EXPECT_TRUE(map.Remove("k2"));
    EXPECT_FALSE(map.Remove("k2"));
    map.Set("k2", 20);  // appended at the end now
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"k0", "k1", "k3", "k4", "k5", "k2"}));
    // Removing k2 moves the later entries up, k3 from place 3 to 2, so a look-up that still used
    // the old positions would return a neighbour's value.
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(*map.Find("k" + std::to_string(i)), i);
    EXPECT_EQ(*map.Find("k2"), 20);
    map.Clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.Contains("k0"));
}

}  // namespace
}  // namespace tilvora
