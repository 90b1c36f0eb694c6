#include "io/Utf8.h"

#include <gtest/gtest.h>

using onymix::detail::fromUtf8;
using onymix::detail::toUtf8;

TEST(Utf8, EncodesAndDecodesEveryLength) {
    const std::u16string text = u"a\u00e9\u6c34\U00020000";
    const std::string bytes = "a\xC3\xA9\xE6\xB0\xB4\xF0\xA0\x80\x80";
    EXPECT_EQ(toUtf8(text), bytes);
    EXPECT_EQ(fromUtf8(bytes), text);
}

TEST(Utf8, LoneSurrogatesEncodeAsQuestionMarks) {
    const std::u16string text{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(toUtf8(text), "a?b?");
}

TEST(Utf8, MalformedInputDecodesToReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"\x80x", u"\uFFFDx"},         {"\xE6\xB0", u"\uFFFD"}, // cut at the end
        {"\xE6\xB0x", u"\uFFFDx"},                              // cut before a plain byte
        {"\xC0\x80", u"\uFFFD\uFFFD"},                          // overlong NUL
        {"\xED\xA0\x80", u"\uFFFD"},                            // encoded surrogate
        {"\xF5\x80", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromUtf8(c.bytes), c.text);
}
