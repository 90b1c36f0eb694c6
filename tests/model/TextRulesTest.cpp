#include "model/TextRules.h"
#include "io/Utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace onymix::detail;

TEST(TextRules, TrimRemovesBlanksAndControlCharactersOnly) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u" \t\x01 ab c\r\n ", u"ab c"},
        {u"\u3000甲\u3000", u"\u3000甲\u3000"},
        {u"\u00A0x", u"\u00A0x"},
        {u"  ", u""},
        {u"", u""},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(trim(text), trimmed) << toUtf8(text);
}

TEST(TextRules, SplitKeepsLeadingAndInnerEmptyPiecesAndDropsTrailingOnes) {
    using Pieces = std::vector<std::u16string_view>;
    const std::tuple<std::u16string, std::u16string, Pieces> cases[] = {
        {u"a)b)c", u")", {u"a", u"b", u"c"}},
        {u")a))b))", u")", {u"", u"a", u"", u"b"}},
        {u")))", u")", {}},
        {u"", u")", {u""}},
        {u"abc", u")", {u"abc"}},
        {u"丁、卜、", u"、", {u"丁", u"卜"}},
        {u"5__1", u"_", {u"5", u"", u"1"}},
    };
    for (const auto& [text, separator, pieces] : cases)
        EXPECT_EQ(split(text, separator), pieces) << toUtf8(text);
}

TEST(TextRules, ReplaceAllGoesLeftToRightWithoutOverlaps) {
    const std::tuple<std::u16string, std::u16string> cases[] = {
        {u"<p>/bazi/</p>", u"<p>八字可用水</p>"},
        {u"/bazi//bazi/x/bazi/", u"八字可用水八字可用水x八字可用水"},
        {u"/bazi/bazi/", u"八字可用水bazi/"},
        {u"no marker", u"no marker"},
        {u"", u""},
    };
    for (const auto& [text, replaced] : cases)
        EXPECT_EQ(replaceAll(text, u"/bazi/", u"八字可用水"), replaced) << toUtf8(text);
}

TEST(TextRules, DecimalIntegersHaveAnOptionalMinusAndDigitsOnly) {
    const std::pair<std::u16string, std::int32_t> numbers[] = {
        {u"0", 0},
        {u"17", 17},
        {u"-5", -5},
        {u"007", 7},
        {u"2147483647", 2147483647},
        {u"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(parseDecimalInt(text), value) << toUtf8(text);

    for (const std::u16string text :
         {u"", u"-", u"+5", u" 5", u"5 ", u"5a", u"１", u"2147483648", u"-2147483649"})
        EXPECT_THROW(parseDecimalInt(text), std::invalid_argument) << toUtf8(text);
}
