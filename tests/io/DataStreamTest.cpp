#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/DataInputStream.h"
#include "io/DataOutputStream.h"
#include "io/IOException.h"

#include <gtest/gtest.h>

#include <climits>

using namespace onymix::gui;

namespace {

std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

} // namespace

TEST(DataStream, TypedValuesAreBigEndianAndRoundTrip) {
    ByteArrayOutputStream buffer;
    DataOutputStream out(buffer);
    out.writeInt(-2);
    out.writeInt(INT32_MAX);
    out.writeChar(u'王');
    out.writeBoolean(true);
    out.writeBoolean(false);
    EXPECT_EQ(buffer.bytes(), bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 0x7F, 0xFF, 0xFF, 0xFF, 0x73, 0x8B, 1, 0}));

    ByteArrayInputStream bytes(buffer.bytes());
    DataInputStream in(bytes);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.readInt(), INT32_MAX);
    EXPECT_EQ(in.readChar(), u'王');
    EXPECT_TRUE(in.readBoolean());
    EXPECT_FALSE(in.readBoolean());
    EXPECT_EQ(in.read(), -1);
}

TEST(DataStream, AnyNonZeroByteReadsAsTrue) {
    ByteArrayInputStream bytes(bytesOf({7}));
    EXPECT_TRUE(DataInputStream(bytes).readBoolean());
}

TEST(DataStream, StringsUseModifiedUtf8) {
    struct Case {
        std::u16string text;
        std::vector<std::uint8_t> encoding;
    };
    const Case cases[] = {
        {u"", bytesOf({0, 0})},
        {u"A", bytesOf({0, 1, 'A'})},
        {std::u16string(1, u'\0'), bytesOf({0, 2, 0xC0, 0x80})},
        {u"é", bytesOf({0, 2, 0xC3, 0xA9})},
        {u"水", bytesOf({0, 3, 0xE6, 0xB0, 0xB4})},
        // A supplementary character is two surrogates of three bytes each.
        {u"\U00020000", bytesOf({0, 6, 0xED, 0xA1, 0x80, 0xED, 0xB0, 0x80})},
    };
    for (const Case& c : cases) {
        ByteArrayOutputStream buffer;
        DataOutputStream(buffer).writeUTF(c.text);
        EXPECT_EQ(buffer.bytes(), c.encoding);
        ByteArrayInputStream bytes(c.encoding);
        EXPECT_EQ(DataInputStream(bytes).readUTF(), c.text);
    }
}

TEST(DataStream, MalformedStringsAreFormatErrors) {
    const std::vector<std::uint8_t> cases[] = {
        bytesOf({0, 1, 0x80}),             // continuation byte first
        bytesOf({0, 1, 0xF0}),             // four-byte lead
        bytesOf({0, 2, 0xE6, 0xB0}),       // three-byte character cut by the count
        bytesOf({0, 2, 0xC3, 0x41}),       // second byte no continuation
        bytesOf({0, 3, 0xE6, 0x41, 0xB4}), // second byte of three no continuation
    };
    for (const auto& encoding : cases) {
        ByteArrayInputStream bytes(encoding);
        DataInputStream in(bytes);
        EXPECT_THROW(in.readUTF(), UTFDataFormatException);
    }
}

TEST(DataStream, RunningOutOfDataIsAnEndOfFileError) {
    ByteArrayInputStream shortInt(bytesOf({1, 2, 3}));
    EXPECT_THROW(DataInputStream(shortInt).readInt(), EOFException);
    ByteArrayInputStream shortChar(bytesOf({1}));
    EXPECT_THROW(DataInputStream(shortChar).readChar(), EOFException);
    ByteArrayInputStream empty({});
    EXPECT_THROW(DataInputStream(empty).readBoolean(), EOFException);
    ByteArrayInputStream cutString(bytesOf({0xFF, 0xFF, 'a', 'b'}));
    EXPECT_THROW(DataInputStream(cutString).readUTF(), EOFException);
}

TEST(DataStream, TooLongStringIsRefusedBeforeAnythingIsWritten) {
    ByteArrayOutputStream buffer;
    EXPECT_THROW(DataOutputStream(buffer).writeUTF(std::u16string(21846, u'水')), UTFDataFormatException);
    EXPECT_TRUE(buffer.bytes().empty());
    DataOutputStream(buffer).writeUTF(std::u16string(21845, u'水'));
    EXPECT_EQ(buffer.bytes().size(), 2U + 65535U);
}

TEST(ByteArrayInputStream, BlockReadsReturnWhatIsLeftThenEnd) {
    ByteArrayInputStream in(bytesOf({1, 2, 3, 4, 5}));
    std::array<std::uint8_t, 3> block{};
    EXPECT_EQ(in.read(block), 3);
    EXPECT_EQ(in.read(std::span<std::uint8_t>()), 0);
    EXPECT_EQ(in.read(block), 2);
    EXPECT_EQ(block[0], 4);
    EXPECT_EQ(in.read(block), -1);
    EXPECT_EQ(in.read(), -1);
}
