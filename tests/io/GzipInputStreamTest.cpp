#include "GzipWriter.h"
#include "StreamReading.h"

#include "io/ByteArrayInputStream.h"
#include "io/GzipInputStream.h"
#include "io/IOException.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace onymix::gui;
using onymix::test::gzip;
using onymix::test::GzipHeader;

namespace {

std::vector<std::uint8_t> sample() {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 50000; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7 % 251));
    return bytes;
}

std::vector<std::uint8_t> inflateAll(const std::vector<std::uint8_t>& compressed, std::size_t blockSize) {
    GzipInputStream in(std::make_unique<ByteArrayInputStream>(compressed));
    return onymix::test::readAll(in, blockSize);
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// What a reader gets from a stream that fails: the bytes delivered before the failure.
std::vector<std::uint8_t> readUntilFailure(InputStream& in, std::size_t blockSize) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> block(blockSize);
    try {
        for (std::ptrdiff_t n; (n = in.read(block)) >= 0;)
            out.insert(out.end(), block.begin(), block.begin() + n);
    } catch (const IOException&) {
        // Failed once, it keeps failing rather than posing as a clean end.
        EXPECT_THROW(in.read(block), IOException);
        return out;
    }
    ADD_FAILURE() << "the stream ended without failing";
    return out;
}

} // namespace

TEST(GzipInputStream, DecompressesWhateverTheReadSizes) {
    const auto plain = sample();
    const auto compressed = gzip(plain);
    for (std::size_t blockSize : {0U, 1U, 7U, 65536U})
        EXPECT_EQ(inflateAll(compressed, blockSize), plain) << "block size " << blockSize;
    EXPECT_TRUE(inflateAll(gzip({}), 16).empty());
}

TEST(GzipInputStream, SkipsOptionalHeaderFields) {
    auto compressed = gzip({'h', 'i'});
    // Set FEXTRA, FNAME and FCOMMENT and insert the fields after the fixed ten bytes.
    compressed[3] = 0x04 | 0x08 | 0x10;
    const std::vector<std::uint8_t> fields{3, 0, 'x', 'y', 'z', 'n', 0, 'c', 'c', 0};
    compressed.insert(compressed.begin() + 10, fields.begin(), fields.end());
    EXPECT_EQ(inflateAll(compressed, 4), (std::vector<std::uint8_t>{'h', 'i'}));
}

TEST(GzipInputStream, DamagedInputIsAnError) {
    const auto good = gzip(sample());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases{
        {"empty", {}},
        {"not gzip", {'p', 'l', 'a', 'i', 'n', ' ', 't', 'e', 'x', 't', '.', '.'}},
        {"cut in the header", {good.begin(), good.begin() + 5}},
        {"cut in the data", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"cut in the trailer", {good.begin(), good.end() - 3}},
    };
    auto badCrc = good;
    badCrc[badCrc.size() - 6] ^= 1;
    cases.push_back({"checksum mismatch", badCrc});
    auto badLength = good;
    badLength[badLength.size() - 1] ^= 1;
    cases.push_back({"length mismatch", badLength});
    auto badData = good;
    for (std::size_t i = 10; i < 40; ++i)
        badData[i] = 0xFF;
    cases.push_back({"damaged data", badData});

    for (const Case& c : cases)
        EXPECT_THROW(inflateAll(c.bytes, 512), IOException) << c.what;
}

TEST(GzipInputStream, ReadsEveryOptionalHeaderField) {
    const std::vector<std::uint8_t> longExtra(258); // XLEN 0x0102: the low byte comes first
    const std::vector<std::uint8_t> plain{'h', 'i'};
    struct Case {
        const char* what;
        GzipHeader header;
    };
    const Case cases[] = {
        {"extra field", {.extra = {'x', 'y', 'z'}}},
        {"extra field of two length bytes", {.extra = longExtra}},
        {"name", {.name = "zi.db"}},
        {"comment", {.comment = "字典"}},
        {"header checksum", {.headerCrc = true}},
        {"all of them", {.extra = longExtra, .name = "zi.db", .comment = "字典", .headerCrc = true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inflateAll(gzip(plain, c.header), 1), plain) << c.what;
        EXPECT_EQ(inflateAll(gzip(plain, c.header), 0), plain) << c.what;
    }
}

TEST(GzipInputStream, HeaderChecksumCoversTheWholeHeader) {
    const GzipHeader header{.extra = {'x'}, .name = "n", .comment = "c", .headerCrc = true};
    const auto good = gzip({'h', 'i'}, header);
    const std::size_t checksumAt = 10 + 2 + 1 + 2 + 2;
    struct Case {
        const char* what;
        std::size_t at;
    };
    const Case cases[] = {
        {"time stamp", 4},
        {"extra field", 12},
        {"name", 13},
        {"comment", 15},
        {"checksum low byte", checksumAt},
        {"checksum high byte", checksumAt + 1},
    };
    for (const Case& c : cases) {
        auto damaged = good;
        damaged[c.at] ^= 0x01;
        GzipInputStream in(std::make_unique<ByteArrayInputStream>(damaged));
        EXPECT_TRUE(readUntilFailure(in, 16).empty()) << c.what;
    }
}

TEST(GzipInputStream, ConcatenatedMembersGiveAllTheirDataInOrder) {
    const std::vector<std::uint8_t> first{'a', 'b', 'c'};
    const auto second = sample();
    const auto all =
        concat({gzip(first), gzip({}), gzip(second, {.name = "b", .headerCrc = true}), gzip({})});
    for (std::size_t blockSize : {0U, 1U, 7U, 65536U}) {
        EXPECT_EQ(inflateAll(all, blockSize), concat({first, second})) << "block size " << blockSize;
        GzipInputStream slow(std::make_unique<onymix::test::ChunkedReads>(all, 5));
        EXPECT_EQ(onymix::test::readAll(slow, blockSize), concat({first, second}))
            << "short reads, block size " << blockSize;
    }
}

TEST(GzipInputStream, FailureAfterTheDataComesAfterTheLastBytes) {
    const auto plain = sample();
    const auto good = gzip(plain);
    auto badCrc = good;
    badCrc[badCrc.size() - 6] ^= 1;
    auto badLength = good;
    badLength[badLength.size() - 1] ^= 1;
    auto unknownMethod = gzip({'z'});
    unknownMethod[2] = 7;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"checksum mismatch", badCrc},
        {"length mismatch", badLength},
        {"trailer cut short", {good.begin(), good.end() - 3}},
        {"no trailer", {good.begin(), good.end() - 8}},
        {"bytes after the member that are not gzip", concat({good, {'j', 'u', 'n', 'k'}})},
        {"a second member cut in its header", concat({good, {0x1F, 0x8B, 8}})},
        {"a second member of an unknown method", concat({good, unknownMethod})},
    };
    for (const Case& c : cases) {
        for (std::size_t blockSize : {1U, 7U, 65536U}) {
            GzipInputStream in(std::make_unique<ByteArrayInputStream>(c.bytes));
            EXPECT_EQ(readUntilFailure(in, blockSize), plain) << c.what << ", block size " << blockSize;
        }
    }
}

TEST(GzipInputStream, CutDataGiveWhatTheyHoldWhateverTheReadSize) {
    // Long runs compress to matches whose copy may still be pending when the input runs out.
    const std::vector<std::uint8_t> runs(50000, 'a');
    for (const auto& plain : {runs, sample()}) {
        const auto compressed = gzip(plain);
        for (std::size_t cut : {compressed.size() / 3, compressed.size() / 2, compressed.size() - 9}) {
            const std::vector<std::uint8_t> bytes(compressed.begin(),
                                                  compressed.begin() + static_cast<std::ptrdiff_t>(cut));
            GzipInputStream inBlocks(std::make_unique<ByteArrayInputStream>(bytes));
            GzipInputStream byteByByte(std::make_unique<ByteArrayInputStream>(bytes));
            const auto delivered = readUntilFailure(inBlocks, 65536);
            EXPECT_FALSE(delivered.empty()) << "cut at " << cut;
            EXPECT_EQ(readUntilFailure(byteByByte, 1), delivered) << "cut at " << cut;
        }
    }
}
