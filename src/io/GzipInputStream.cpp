#include "io/GzipInputStream.h"

#include "io/IOException.h"

#include <new>

namespace onymix::gui {

namespace {

constexpr int flagHeaderCrc = 0x02;
constexpr int flagExtra = 0x04;
constexpr int flagName = 0x08;
constexpr int flagComment = 0x10;

} // namespace

GzipInputStream::GzipInputStream(std::unique_ptr<InputStream> in) : m_in(std::move(in)) {
    // Raw deflate: the gzip framing is read here, so that its failures can be told apart.
    if (inflateInit2(&m_zstream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    m_crc = crc32(0, nullptr, 0);
}

GzipInputStream::~GzipInputStream() {
    inflateEnd(&m_zstream);
}

void GzipInputStream::close() {
    m_in->close();
}

int GzipInputStream::read() {
    std::uint8_t byte = 0;
    return read(std::span(&byte, 1)) < 0 ? -1 : byte;
}

std::ptrdiff_t GzipInputStream::read(std::span<std::uint8_t> buffer) {
    if (buffer.empty())
        return 0;
    if (m_failure)
        std::rethrow_exception(m_failure);
    try {
        return readMembers(buffer);
    } catch (...) {
        // The position in the data is lost; going on would read garbage as if it were a header.
        m_failure = std::current_exception();
        throw;
    }
}

std::ptrdiff_t GzipInputStream::readMembers(std::span<std::uint8_t> buffer) {
    for (;;) {
        switch (m_state) {
        case State::Header:
            readHeader();
            m_state = State::Body;
            break;
        case State::Body:
            if (const std::size_t produced = inflateInto(buffer); produced > 0)
                return static_cast<std::ptrdiff_t>(produced);
            break;
        case State::Trailer:
            readTrailer();
            m_state = startNextMember() ? State::Header : State::Done;
            break;
        case State::Done:
            return -1;
        }
    }
}

std::size_t GzipInputStream::inflateInto(std::span<std::uint8_t> buffer) {
    m_zstream.next_out = buffer.data();
    m_zstream.avail_out = static_cast<uInt>(std::min<std::size_t>(buffer.size(), 1U << 30));
    const uInt wanted = m_zstream.avail_out;
    for (;;) {
        // zlib may hold decoded bytes beyond the input it has used up (a match still being copied),
        // so it is asked before more input is: only an inflate that gives nothing needs more.
        const int status = inflate(&m_zstream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            m_state = State::Trailer;
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR)
            throw IOException(std::string("damaged gzip data: ") +
                              (m_zstream.msg ? m_zstream.msg : "unknown"));
        if (m_zstream.avail_out < wanted)
            break;
        if (m_zstream.avail_in == 0 && !fillInput())
            throw EOFException("unexpected end of gzip data");
    }
    const uInt produced = wanted - m_zstream.avail_out;
    m_crc = crc32(m_crc, buffer.data(), produced);
    m_length += produced;
    return produced;
}

bool GzipInputStream::fillInput() {
    const std::ptrdiff_t n = m_in->read(m_input);
    if (n < 0)
        return false;
    m_zstream.next_in = m_input.data();
    m_zstream.avail_in = static_cast<uInt>(n);
    return true;
}

std::uint8_t GzipInputStream::nextByte() {
    // The bytes after the compressed data may already sit in the input buffer.
    if (m_zstream.avail_in > 0) {
        --m_zstream.avail_in;
        return *m_zstream.next_in++;
    }
    const int c = m_in->read();
    if (c < 0)
        throw EOFException("unexpected end of gzip data");
    return static_cast<std::uint8_t>(c);
}

void GzipInputStream::readHeader() {
    uLong crc = crc32(0, nullptr, 0);
    auto headerByte = [this, &crc] {
        const std::uint8_t byte = nextByte();
        crc = crc32(crc, &byte, 1);
        return byte;
    };
    if (headerByte() != 0x1F || headerByte() != 0x8B)
        throw IOException("not in gzip format");
    if (headerByte() != Z_DEFLATED)
        throw IOException("unsupported gzip compression method");
    const int flags = headerByte();
    for (int i = 0; i < 6; ++i) // modification time, extra flags, operating system
        headerByte();
    if (flags & flagExtra) {
        const int low = headerByte();
        const int high = headerByte();
        for (int i = 0; i < (low | high << 8); ++i)
            headerByte();
    }
    for (const int flag : {flagName, flagComment}) {
        if (flags & flag) {
            while (headerByte() != 0) {
            }
        }
    }
    if (flags & flagHeaderCrc) {
        // The low 16 bits of the CRC-32 of every header byte before it.
        const int low = nextByte();
        const int high = nextByte();
        if (static_cast<uLong>(low | high << 8) != (crc & 0xFFFFU))
            throw IOException("corrupt gzip header");
    }
}

void GzipInputStream::readTrailer() {
    auto littleEndian32 = [this] {
        uLong value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= uLong{nextByte()} << shift;
        return value;
    };
    const uLong crc = littleEndian32();
    const uLong length = littleEndian32();
    if (crc != m_crc || length != (m_length & 0xFFFFFFFFUL))
        throw IOException("corrupt gzip trailer");
}

bool GzipInputStream::startNextMember() {
    if (m_zstream.avail_in == 0 && !fillInput())
        return false;
    // Another member follows, as in what `cat a.gz b.gz` makes: its data continue the stream.
    inflateReset(&m_zstream);
    m_crc = crc32(0, nullptr, 0);
    m_length = 0;
    return true;
}

} // namespace onymix::gui
