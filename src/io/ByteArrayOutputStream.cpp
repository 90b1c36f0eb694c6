#include "io/ByteArrayOutputStream.h"

namespace onymix::gui {

void ByteArrayOutputStream::write(int value) {
    m_bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteArrayOutputStream::write(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace onymix::gui
