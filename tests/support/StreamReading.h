#pragma once

#include "io/ByteArrayInputStream.h"
#include "io/IOException.h"
#include "io/InputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace onymix::test {

/// Hands out at most `chunk` bytes per block read, as a slow source would.
class ChunkedReads : public gui::ByteArrayInputStream {
public:
    ChunkedReads(std::vector<std::uint8_t> bytes, std::size_t chunk)
        : ByteArrayInputStream(std::move(bytes)), m_chunk(chunk) {}

    using ByteArrayInputStream::read;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override {
        return ByteArrayInputStream::read(buffer.first(std::min(buffer.size(), m_chunk)));
    }

private:
    std::size_t m_chunk;
};

/// Delivers its bytes, then fails instead of ending.
class FailingAtEnd : public gui::ByteArrayInputStream {
public:
    using ByteArrayInputStream::ByteArrayInputStream;
    using ByteArrayInputStream::read;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override {
        const std::ptrdiff_t count = ByteArrayInputStream::read(buffer);
        if (count < 0)
            throw gui::IOException("damaged data");
        return count;
    }
};

/// Reads a stream to its end byte by byte (blockSize 0) or in blocks of blockSize, and expects the end
/// to stay the end.
inline std::vector<std::uint8_t> readAll(gui::InputStream& in, std::size_t blockSize) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> block(std::max<std::size_t>(blockSize, 1));
    for (;;) {
        if (blockSize == 0) {
            const int c = in.read();
            if (c < 0)
                break;
            EXPECT_LE(c, 255);
            out.push_back(static_cast<std::uint8_t>(c));
        } else {
            const std::ptrdiff_t n = in.read(block);
            if (n < 0)
                break;
            out.insert(out.end(), block.begin(), block.begin() + n);
        }
    }
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.read(block), -1);
    return out;
}

} // namespace onymix::test
