#pragma once

#include "io/InputStream.h"

#include <cstdint>
#include <string>

namespace onymix::gui {

/// Reads big-endian typed values from the stream below: 32-bit ints, 16-bit chars, boolean bytes,
/// and strings as a 16-bit byte count followed by modified UTF-8. Running out of data throws
/// EOFException; a malformed string throws UTFDataFormatException.
class DataInputStream : public InputStream {
public:
    /// The wrapped stream stays the caller's.
    explicit DataInputStream(InputStream& in);

    int read() override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    using InputStream::read;
    void close() override;

    void readFully(std::span<std::uint8_t> buffer);
    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    bool readBoolean();
    std::uint16_t readUnsignedShort();
    char16_t readChar();
    std::int32_t readInt();
    /// The 32-bit signed integer of four big-endian bytes, as readInt() reads it.
    static std::int32_t bigEndianInt(const std::uint8_t* bytes);
    std::u16string readUTF();

private:
    InputStream& m_in;
};

} // namespace onymix::gui
