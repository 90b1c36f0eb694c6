#include "io/DataOutputStream.h"

#include "io/IOException.h"

#include <array>
#include <vector>

namespace onymix::gui {

DataOutputStream::DataOutputStream(OutputStream& out) : m_out(out) {}

void DataOutputStream::write(int value) {
    m_out.write(value);
}

void DataOutputStream::write(std::span<const std::uint8_t> bytes) {
    m_out.write(bytes);
}

void DataOutputStream::flush() {
    m_out.flush();
}

void DataOutputStream::close() {
    m_out.close();
}

void DataOutputStream::writeByte(int value) {
    m_out.write(value);
}

void DataOutputStream::writeBoolean(bool value) {
    m_out.write(value ? 1 : 0);
}

void DataOutputStream::writeChar(char16_t value) {
    const std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(value >> 8),
                                        static_cast<std::uint8_t>(value)};
    m_out.write(b);
}

void DataOutputStream::writeInt(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    const std::array<std::uint8_t, 4> b{static_cast<std::uint8_t>(v >> 24),
                                        static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                                        static_cast<std::uint8_t>(v)};
    m_out.write(b);
}

void DataOutputStream::writeUTF(std::u16string_view text) {
    // Modified UTF-8: U+0000 takes two bytes, so that the encoding never holds a zero byte.
    std::vector<std::uint8_t> bytes{0, 0};
    for (const char16_t c : text) {
        if (c >= 0x01 && c <= 0x7F) {
            bytes.push_back(static_cast<std::uint8_t>(c));
        } else if (c <= 0x7FF) {
            bytes.push_back(static_cast<std::uint8_t>(0xC0 | c >> 6));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<std::uint8_t>(0xE0 | c >> 12));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    const std::size_t length = bytes.size() - 2;
    if (length > 0xFFFF)
        throw UTFDataFormatException("encoded string too long: " + std::to_string(length) + " bytes");
    bytes[0] = static_cast<std::uint8_t>(length >> 8);
    bytes[1] = static_cast<std::uint8_t>(length);
    m_out.write(bytes);
}

} // namespace onymix::gui
