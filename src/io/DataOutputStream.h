#pragma once

#include "io/OutputStream.h"

#include <cstdint>
#include <string_view>

namespace onymix::gui {

/// Writes big-endian typed values in the encoding DataInputStream reads.
class DataOutputStream : public OutputStream {
public:
    /// The wrapped stream stays the caller's.
    explicit DataOutputStream(OutputStream& out);

    void write(int value) override;
    void write(std::span<const std::uint8_t> bytes) override;
    using OutputStream::write;
    void flush() override;
    void close() override;

    void writeByte(int value);
    void writeBoolean(bool value);
    void writeChar(char16_t value);
    void writeInt(std::int32_t value);
    /// Throws UTFDataFormatException when the encoding exceeds 65535 bytes; nothing is written then.
    void writeUTF(std::u16string_view text);

private:
    OutputStream& m_out;
};

} // namespace onymix::gui
