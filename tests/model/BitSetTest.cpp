#include "model/BitSet.h"

#include <gtest/gtest.h>

using onymix::detail::BitSet;

TEST(BitSet, SetClearCountAndScanAcrossWordBoundaries) {
    BitSet bits(130);
    EXPECT_EQ(bits.cardinality(), 0U);
    EXPECT_EQ(bits.nextSetBit(0), BitSet::npos);
    for (std::size_t i : {0U, 63U, 64U, 129U})
        bits.set(i);
    EXPECT_EQ(bits.cardinality(), 4U);
    EXPECT_EQ(bits.nextSetBit(1), 63U);
    EXPECT_EQ(bits.nextSetBit(65), 129U);
    EXPECT_EQ(bits.nextSetBit(130), BitSet::npos);
    bits.clear(63);
    EXPECT_FALSE(bits.get(63));
    EXPECT_EQ(bits.nextSetBit(1), 64U);
}

TEST(BitSet, CopiesAreIndependent) {
    BitSet original(10);
    original.set(3);
    BitSet copy = original;
    copy.set(4);
    EXPECT_FALSE(original.get(4));
    EXPECT_NE(original, copy);
    copy.clear(4);
    EXPECT_EQ(original, copy);
}

TEST(BitSet, IndexOutsideTheSetThrows) {
    BitSet bits(3);
    EXPECT_THROW(bits.set(3), std::out_of_range);
    EXPECT_THROW((void)bits.get(64), std::out_of_range);
}
