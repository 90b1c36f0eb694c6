#include "io/Utf8LineReader.h"
#include "io/ByteArrayInputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"

#include "StreamReading.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace onymix::gui;
using onymix::detail::Utf8LineReader;
using onymix::test::FailingAtEnd;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::u16string> readAll(InputStream& in) {
    Utf8LineReader reader(in);
    std::vector<std::u16string> lines;
    while (auto line = reader.readLine())
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace

TEST(Utf8LineReader, LinesEndAtLineFeedCarriageReturnOrBoth) {
    using Lines = std::vector<std::u16string>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {u"a"}},
        {"a\nb", {u"a", u"b"}},
        {"a\r\nb\r\n", {u"a", u"b"}},
        {"a\rb\r", {u"a", u"b"}},
        {"a\r\rb", {u"a", u"", u"b"}},
        {"a\n\rb", {u"a", u"", u"b"}},
        {"\n", {u""}},
        {"a\n\n", {u"a", u""}},
        {"\r\n\r\n", {u"", u""}},
        {"丁(火)\r\n", {u"丁(火)"}},
    };
    for (const auto& [text, lines] : cases) {
        ByteArrayInputStream whole(bytesOf(text));
        EXPECT_EQ(readAll(whole), lines) << text;
        onymix::test::ChunkedReads split(bytesOf(text), 1);
        EXPECT_EQ(readAll(split), lines) << text << " (one byte per read)";
    }
}

TEST(Utf8LineReader, MalformedUtf8BecomesReplacementCharacters) {
    ByteArrayInputStream in(bytesOf("\xE4\xB8\nx\xFFy\n\xE4\xB8\x81"));
    EXPECT_EQ(readAll(in), (std::vector<std::u16string>{u"\uFFFD", u"x\uFFFDy", u"丁"}));
}

TEST(Utf8LineReader, FailureBelowComesAfterTheLinesReadBeforeIt) {
    FailingAtEnd in(bytesOf("a\nb"));
    Utf8LineReader reader(in);
    EXPECT_EQ(reader.readLine(), u"a");
    EXPECT_THROW(reader.readLine(), IOException);
}
