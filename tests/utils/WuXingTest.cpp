#include "utils/WuXing.h"

#include <gtest/gtest.h>

#include <stdexcept>

using onymix::utils::WuXing;

TEST(WuXing, OrdinalsNamesAndHanziFollowTheFixedOrder) {
    const auto all = WuXing::values();
    ASSERT_EQ(all.size(), 5U);
    const char16_t* hanzi[] = {u"金", u"木", u"水", u"火", u"土"};
    const char* names[] = {"Gold", "Wood", "Water", "Fire", "Earth"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(all[static_cast<std::size_t>(i)].ordinal(), i);
        EXPECT_EQ(all[static_cast<std::size_t>(i)].name(), names[i]);
        EXPECT_EQ(WuXing::toHanzi(all[static_cast<std::size_t>(i)]), hanzi[i]);
        EXPECT_EQ(WuXing::fromHanzi(hanzi[i]), all[static_cast<std::size_t>(i)]);
        EXPECT_EQ(WuXing::valueOf(i), all[static_cast<std::size_t>(i)]);
        EXPECT_EQ(WuXing::valueOf(names[i]), all[static_cast<std::size_t>(i)]);
    }
}

TEST(WuXing, FromHanziAcceptsOnlyAWholeElementText) {
    for (const char16_t* text : {u"金木", u"", u"Gold", u"八字喜金", u"金。"})
        EXPECT_EQ(WuXing::fromHanzi(text), std::nullopt) << "length " << std::u16string(text).size();
    EXPECT_EQ(WuXing::fromHanzi(std::nullopt), std::nullopt);
}

TEST(WuXing, NoneAndOutOfRangeValues) {
    EXPECT_EQ(WuXing::toHanzi(std::nullopt), u"");
    EXPECT_EQ(WuXing::valueOf(5), std::nullopt);
    EXPECT_EQ(WuXing::valueOf(-1), std::nullopt);
    EXPECT_THROW(WuXing::valueOf("gold"), std::invalid_argument);
}

TEST(WuXing, ValuesReturnsAnIndependentArrayEachTime) {
    auto first = WuXing::values();
    first[0] = WuXing::Earth;
    EXPECT_EQ(WuXing::values()[0], WuXing::Gold);
}
