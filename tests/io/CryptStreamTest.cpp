#include "GzipWriter.h"
#include "StreamReading.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/CryptStream.h"
#include "io/FileInputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

using namespace onymix::gui;
using onymix::test::readFile;
using onymix::test::scramble;
using onymix::test::writeFile;

namespace {

std::vector<std::uint8_t> sample(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0x5A});
    return bytes;
}

std::vector<std::uint8_t> descramble(std::unique_ptr<InputStream> source, std::size_t blockSize) {
    CryptStream in(std::move(source));
    return onymix::test::readAll(in, blockSize);
}

} // namespace

namespace onymix::gui {

/// Moves a stream's position on without delivering gigabytes.
class CryptStreamTestAccess {
public:
    static void setPosition(CryptStream& stream, std::uint64_t position) { stream.idx = position; }
};

} // namespace onymix::gui

TEST(CryptStream, KeyRepeatsEveryElevenBytes) {
    const auto key = scramble(std::vector<std::uint8_t>(40, 0));
    for (std::size_t k = 11; k < key.size(); ++k)
        EXPECT_EQ(key[k], key[k % 11]) << "offset " << k;
    // The middle key bytes keep only two bits, moved to the top.
    for (std::size_t k = 3; k <= 7; ++k)
        EXPECT_EQ(key[k] & 0x3F, 0) << "key byte " << k;
}

TEST(CryptStream, EveryReadFormGivesTheSameBytes) {
    const auto plain = sample(100);
    const auto scrambled = scramble(plain);
    ASSERT_NE(scrambled, plain);
    for (std::size_t blockSize : {0U, 1U, 7U, 100U, 4096U}) {
        EXPECT_EQ(descramble(std::make_unique<ByteArrayInputStream>(scrambled), blockSize), plain)
            << "block size " << blockSize;
        EXPECT_EQ(descramble(std::make_unique<onymix::test::ChunkedReads>(scrambled, 3), blockSize), plain)
            << "short reads, block size " << blockSize;
    }
}

TEST(CryptStream, MixedReadsContinueTheKeyWhereTheLastReadStopped) {
    const auto plain = sample(30);
    CryptStream in(std::make_unique<onymix::test::ChunkedReads>(scramble(plain), 3));
    std::array<std::uint8_t, 10> block{};
    EXPECT_EQ(in.read(std::span(block).first(0)), 0);
    EXPECT_EQ(in.read(), plain[0]);
    EXPECT_EQ(in.read(block), 3);
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + 3, plain.begin() + 1));
    EXPECT_EQ(in.read(), plain[4]);
}

TEST(CryptStream, CopyTwiceGivesTheInputBack) {
    for (std::size_t size : {0U, 5U, 11U, 20000U}) {
        const auto plain = sample(size);
        EXPECT_EQ(scramble(scramble(plain)), plain) << "size " << size;
    }
}

TEST(CryptStream, ToolScramblesTheDictionarySourceBothWays) {
    const auto plain = sample(50);
    writeFile("zi.db.gz", plain);
    EXPECT_EQ(CryptStream::main(0, nullptr), 0);
    EXPECT_EQ(readFile("h.db3"), scramble(plain));

    std::filesystem::rename("h.db3", "zi.db.gz");
    EXPECT_EQ(CryptStream::main(0, nullptr), 0);
    EXPECT_EQ(readFile("h.db3"), plain);
}

TEST(CryptStream, ToolWithoutSourceLeavesTheDictionaryAlone) {
    writeFile("h.db3", {1, 2, 3});
    testing::internal::CaptureStderr();
    EXPECT_EQ(CryptStream::main(0, nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zi.db.gz"), std::string::npos);
    EXPECT_EQ(readFile("h.db3"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(CryptStream, PositionsBeyondThirtyTwoBitsKeepTheKeyCycle) {
    const auto key = scramble(std::vector<std::uint8_t>(11, 0));
    for (std::uint64_t start :
         {std::uint64_t{INT32_MAX} - 2, std::uint64_t{UINT32_MAX} - 2, std::uint64_t{1} << 40}) {
        CryptStream in(std::make_unique<ByteArrayInputStream>(std::vector<std::uint8_t>(8, 0)));
        CryptStreamTestAccess::setPosition(in, start);
        for (std::uint64_t k = start; k < start + 4; ++k)
            EXPECT_EQ(in.read(), key[k % 11]) << "offset " << k;
        std::array<std::uint8_t, 4> block{};
        ASSERT_EQ(in.read(block), 4);
        for (std::uint64_t i = 0; i < block.size(); ++i)
            EXPECT_EQ(block[i], key[(start + 4 + i) % 11]) << "offset " << start + 4 + i;
    }
}
