#pragma once

#include "io/InputStream.h"

#include <array>
#include <memory>
#include <zlib.h>

namespace onymix::gui {

/// Decompresses one gzip member from the stream below. The header is read byte by byte at the first
/// read, the compressed data in blocks; a missing or wrong header, damaged data and a trailer whose
/// checksum or length does not match throw IOException, data that end early EOFException.
class GzipInputStream : public InputStream {
public:
    explicit GzipInputStream(std::unique_ptr<InputStream> in);
    ~GzipInputStream() override;

    int read() override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    using InputStream::read;
    /// Closes the wrapped stream.
    void close() override;

private:
    enum class State { Header, Body, Done };

    void readHeader();
    void readTrailer();
    std::uint8_t nextByte();
    void fillInput();

    std::unique_ptr<InputStream> m_in;
    z_stream m_zstream{};
    std::array<std::uint8_t, 4096> m_input{};
    State m_state = State::Header;
    uLong m_crc = 0;
    uLong m_length = 0;
};

} // namespace onymix::gui
