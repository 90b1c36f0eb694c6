#include "BitSetSupport.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/IOException.h"
#include "model/SavedResultFile.h"

#include <gtest/gtest.h>

using onymix::detail::bits;
using onymix::detail::BitSet;
using onymix::detail::SavedResultFile;
using onymix::gui::ByteArrayInputStream;
using onymix::gui::ByteArrayOutputStream;
using onymix::gui::IOException;

namespace {

std::vector<std::uint8_t> bytesOf(const SavedResultFile& file) {
    ByteArrayOutputStream out;
    file.write(out);
    return out.takeBytes();
}

SavedResultFile readBytes(std::vector<std::uint8_t> bytes) {
    ByteArrayInputStream in(std::move(bytes));
    return SavedResultFile::read(in);
}

} // namespace

TEST(SavedResultFile, ReadsBackWhatItWrote) {
    const std::pair<BitSet, BitSet> states[] = {
        {bits(0, {}), bits(10, {2, 7})},           {bits(1, {0}), bits(10, {})},
        {bits(8, {0, 7}), bits(10, {0, 4, 5, 9})}, {bits(9, {8}), bits(10, {3})},
        {bits(70, {1, 63, 64, 69}), bits(3, {1})},
    };
    for (const auto& [selection, elements] : states) {
        SCOPED_TRACE(selection.size());
        const SavedResultFile read = readBytes(bytesOf(SavedResultFile(selection, elements)));
        EXPECT_EQ(read.selection(), selection);
        EXPECT_EQ(read.selectionWuxing(), elements);
    }
}

TEST(SavedResultFile, EveryCutOfAFileIsRefused) {
    const auto whole = bytesOf(SavedResultFile(bits(20, {3, 19}), bits(10, {2, 7})));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(readBytes({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)}),
                     IOException);
    }
}

TEST(SavedResultFile, ForeignHeadersAndCountsAreRefused) {
    const auto whole = bytesOf(SavedResultFile(bits(20, {3}), bits(10, {2})));
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"another tag", 0, 'X'},
        {"another format version", 7, 2},
        {"a negative selection count", 8, 0x80},
        {"a selection count beyond the data", 9, 0x7F},
        {"a negative element count", 15, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = whole;
        bytes[c.offset] = c.value;
        EXPECT_THROW(readBytes(bytes), IOException);
    }
}
