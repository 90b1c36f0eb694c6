#include "io/DataInputStream.h"

#include "io/IOException.h"

#include <array>
#include <vector>

namespace onymix::gui {

DataInputStream::DataInputStream(InputStream& in) : m_in(in) {}

int DataInputStream::read() {
    return m_in.read();
}

std::ptrdiff_t DataInputStream::read(std::span<std::uint8_t> buffer) {
    return m_in.read(buffer);
}

void DataInputStream::close() {
    m_in.close();
}

void DataInputStream::readFully(std::span<std::uint8_t> buffer) {
    while (!buffer.empty()) {
        const std::ptrdiff_t count = m_in.read(buffer);
        if (count < 0)
            throw EOFException("unexpected end of data");
        buffer = buffer.subspan(static_cast<std::size_t>(count));
    }
}

std::uint8_t DataInputStream::readUnsignedByte() {
    const int c = m_in.read();
    if (c < 0)
        throw EOFException("unexpected end of data");
    return static_cast<std::uint8_t>(c);
}

std::int8_t DataInputStream::readByte() {
    return static_cast<std::int8_t>(readUnsignedByte());
}

bool DataInputStream::readBoolean() {
    return readUnsignedByte() != 0;
}

std::uint16_t DataInputStream::readUnsignedShort() {
    std::array<std::uint8_t, 2> b{};
    readFully(b);
    return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

char16_t DataInputStream::readChar() {
    return static_cast<char16_t>(readUnsignedShort());
}

std::int32_t DataInputStream::readInt() {
    std::array<std::uint8_t, 4> b{};
    readFully(b);
    return bigEndianInt(b.data());
}

std::int32_t DataInputStream::bigEndianInt(const std::uint8_t* bytes) {
    return static_cast<std::int32_t>(std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                     std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]});
}

std::u16string DataInputStream::readUTF() {
    // The count is at most 65535, so the buffer is bounded whatever the file says.
    std::vector<std::uint8_t> bytes(readUnsignedShort());
    readFully(bytes);

    std::u16string text;
    text.reserve(bytes.size());
    auto continuation = [&](std::size_t at) {
        if (at >= bytes.size())
            throw UTFDataFormatException("malformed input: partial character at end");
        if ((bytes[at] & 0xC0) != 0x80)
            throw UTFDataFormatException("malformed input around byte " + std::to_string(at));
        return static_cast<char16_t>(bytes[at] & 0x3F);
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            text.push_back(lead);
            i += 1;
        } else if ((lead & 0xE0) == 0xC0) {
            text.push_back(static_cast<char16_t>((lead & 0x1F) << 6 | continuation(i + 1)));
            i += 2;
        } else if ((lead & 0xF0) == 0xE0) {
            text.push_back(
                static_cast<char16_t>((lead & 0x0F) << 12 | continuation(i + 1) << 6 | continuation(i + 2)));
            i += 3;
        } else {
            throw UTFDataFormatException("malformed input around byte " + std::to_string(i));
        }
    }
    return text;
}

} // namespace onymix::gui
