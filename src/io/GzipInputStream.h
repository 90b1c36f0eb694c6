#pragma once

#include "io/InputStream.h"

#include <array>
#include <exception>
#include <memory>
#include <zlib.h>

namespace onymix::gui {

/// Decompresses the gzip members of the stream below, one after the other, as one stream of data.
/// Each header is read byte by byte, the compressed data in blocks. A missing or wrong header, damaged
/// data and a trailer whose checksum or length does not match throw IOException, data that end early
/// EOFException. A trailer is checked at the read after the one that delivered its member's last
/// bytes, so a bad trailer loses no data. After a failure every read fails the same way.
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
    enum class State { Header, Body, Trailer, Done };

    std::ptrdiff_t readMembers(std::span<std::uint8_t> buffer);
    /// Decompresses into buffer; returns 0 only when the member ends without another byte.
    std::size_t inflateInto(std::span<std::uint8_t> buffer);
    void readHeader();
    void readTrailer();
    /// Prepares the next member when more data follow; false at the end of the data.
    bool startNextMember();
    std::uint8_t nextByte();
    /// Refills the input buffer from the stream below; false at the end of the data.
    bool fillInput();

    std::unique_ptr<InputStream> m_in;
    z_stream m_zstream{};
    std::array<std::uint8_t, 4096> m_input{};
    State m_state = State::Header;
    std::exception_ptr m_failure;
    uLong m_crc = 0;
    uLong m_length = 0;
};

} // namespace onymix::gui
