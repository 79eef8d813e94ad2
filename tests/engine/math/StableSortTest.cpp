#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/StableSort.h"

namespace {

using Item = std::pair<int, int>;  // key, and the place it started from

bool ByKey(const Item& a, const Item& b) { return a.first < b.first; }

TEST(StableSort, OrdersAsTheStandardStableSortDoesForEveryLength) {
    std::vector<Item> scratch;
    for (int length = 0; length <= 40; ++length) {
        std::vector<Item> items;
        // Few keys, so that many are equal and their order shows.
        for (int i = 0; i < length; ++i) items.emplace_back((i * 7 + 3) % 5, i);
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), ByKey);
        engine::StableSort(items, scratch, ByKey);
        EXPECT_EQ(items, expected) << length << " items";
    }
}

}  // namespace
