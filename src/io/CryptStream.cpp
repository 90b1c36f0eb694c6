#include "io/CryptStream.h"

#include "io/ErrorReport.h"
#include "io/FileInputStream.h"
#include "io/FileOutputStream.h"

#include <array>
#include <iostream>

namespace onymix::gui {

namespace {

using Key = std::array<std::uint8_t, 11>;

/// The base bytes of the key. They belong with the data files: every ".db3" file in data/ is
/// scrambled with the key built from them, and files scrambled with another key cannot be read.
constexpr Key baseBytes{0x4C, 0x61, 0x6E, 0x76, 0x65, 0x6D, 0x6F, 0x2E, 0xD9, 0x3A, 0xB7};

Key buildKey() {
    Key pattern = baseBytes;
    // Swap nibbles crosswise between the first three and the last three bytes.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t j = 10 - i;
        const std::uint8_t x = pattern[i];
        const std::uint8_t y = pattern[j];
        pattern[i] = static_cast<std::uint8_t>((y & 0x0F) << 4 | x >> 4);
        pattern[j] = static_cast<std::uint8_t>((x & 0x0F) << 4 | y >> 4);
    }
    // Of the middle bytes only bits 3 and 2 survive, moved up to bits 7 and 6.
    for (std::size_t i = 3; i <= 7; ++i)
        pattern[i] = static_cast<std::uint8_t>((pattern[i] & 0xFC) << 4);
    return pattern;
}

const Key& key() {
    static const Key pattern = buildKey();
    return pattern;
}

} // namespace

CryptStream::CryptStream(std::unique_ptr<InputStream> in) : m_in(std::move(in)) {
    key();
}

int CryptStream::read() {
    const int c = m_in->read();
    if (c < 0)
        return -1;
    return (c ^ key()[idx++ % 11]) & 0xFF;
}

std::ptrdiff_t CryptStream::read(std::span<std::uint8_t> buffer) {
    const std::ptrdiff_t n = m_in->read(buffer);
    for (std::ptrdiff_t i = 0; i < n; ++i)
        buffer[static_cast<std::size_t>(i)] ^= key()[idx++ % 11];
    return n;
}

void CryptStream::close() {
    m_in->close();
}

void CryptStream::cryptOutputStream(InputStream& in, OutputStream& out) {
    std::array<std::uint8_t, 8192> buffer{};
    std::size_t k = 0;
    for (std::ptrdiff_t n; (n = in.read(buffer)) >= 0;) {
        const auto block = std::span(buffer).first(static_cast<std::size_t>(n));
        for (std::uint8_t& byte : block)
            byte ^= key()[k++ % 11];
        out.write(block);
    }
    in.close();
    out.close();
}

int CryptStream::main(int, char**) {
    try {
        FileInputStream in("zi.db.gz");
        FileOutputStream out("h.db3");
        cryptOutputStream(in, out);
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
    return 0;
}

} // namespace onymix::gui
