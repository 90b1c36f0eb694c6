#include "GzipWriter.h"
#include "StreamReading.h"

#include "io/ByteArrayInputStream.h"
#include "io/GzipInputStream.h"
#include "io/IOException.h"

#include <gtest/gtest.h>

using namespace onymix::gui;
using onymix::test::gzip;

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
