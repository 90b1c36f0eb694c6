#include "model/ChainedTable.h"
#include "model/ChainedSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using onymix::detail::ChainedSet;
using onymix::detail::ChainedTable;

namespace {

ChainedSet<char16_t> setOf(std::initializer_list<char16_t> keys) {
    ChainedSet<char16_t> set;
    for (const char16_t key : keys)
        set.add(key);
    return set;
}

std::vector<char16_t> order(const ChainedSet<char16_t>& set) {
    return {set.begin(), set.end()};
}

} // namespace

TEST(ChainedSet, IteratesBucketsFromLastToFirstAndChainsFromTheFront) {
    // U+4E01 and U+4E59 share bucket 4 of 11, U+4E5D lies in bucket 8.
    EXPECT_EQ(order(setOf({u'\u4E01', u'\u4E59', u'\u4E5D'})),
              (std::vector<char16_t>{u'\u4E5D', u'\u4E59', u'\u4E01'}));
    EXPECT_TRUE(order(ChainedSet<char16_t>()).empty());
}

TEST(ChainedSet, AddingAPresentKeyChangesNothing) {
    ChainedSet<char16_t> set = setOf({u'\u4E01', u'\u4E59'});
    EXPECT_FALSE(set.add(u'\u4E01'));
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(order(set), (std::vector<char16_t>{u'\u4E59', u'\u4E01'}));
}

TEST(ChainedSet, GrowsPastEightKeysReversingTheChainsItMoves) {
    // 0, 23 and 46 lie in buckets 0, 1 and 2 of 11 and all in bucket 0 of 23.
    ChainedSet<char16_t> set = setOf({0, 23, 46, 3, 4, 5, 6, 7});
    EXPECT_EQ(set.bucketCount(), 11U);
    EXPECT_EQ(order(set), (std::vector<char16_t>{7, 6, 5, 4, 3, 46, 23, 0}));

    set.add(8);
    EXPECT_EQ(set.bucketCount(), 23U);
    EXPECT_EQ(order(set), (std::vector<char16_t>{8, 7, 6, 5, 4, 3, 0, 23, 46}));
}

TEST(ChainedSet, GrowsAgainPastSeventeenKeys) {
    // 0, 47 and 94 share bucket 0 of 47; 1 to 15 have buckets of their own there.
    ChainedSet<char16_t> set = setOf({0, 47, 94, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    EXPECT_EQ(set.bucketCount(), 23U);
    set.add(15);
    EXPECT_EQ(set.bucketCount(), 47U);
    EXPECT_EQ(order(set),
              (std::vector<char16_t>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 47, 94}));
}

TEST(ChainedSet, RemovingAKeyLeavesTheOthersInPlace) {
    ChainedSet<char16_t> set = setOf({0, 11, 22, 5});
    EXPECT_TRUE(set.remove(11));
    EXPECT_FALSE(set.remove(11));
    EXPECT_FALSE(set.contains(11));
    EXPECT_EQ(set.size(), 3U);
    EXPECT_EQ(order(set), (std::vector<char16_t>{5, 22, 0}));
}

TEST(ChainedTable, ReplacingAValueKeepsTheKeysPlace) {
    ChainedTable<char16_t, int> table;
    EXPECT_TRUE(table.put(u'\u4E01', 1));
    EXPECT_TRUE(table.put(u'\u4E59', 2));
    EXPECT_FALSE(table.put(u'\u4E01', 3));
    ASSERT_NE(table.find(u'\u4E01'), nullptr);
    EXPECT_EQ(*table.find(u'\u4E01'), 3);
    EXPECT_EQ(table.find(u'\u4E5D'), nullptr);

    std::vector<std::pair<char16_t, int>> entries;
    for (const auto& entry : table)
        entries.emplace_back(entry.key, entry.value);
    EXPECT_EQ(entries, (std::vector<std::pair<char16_t, int>>{{u'\u4E59', 2}, {u'\u4E01', 3}}));
}
