#include "io/ByteArrayInputStream.h"

#include <algorithm>

namespace onymix::gui {

ByteArrayInputStream::ByteArrayInputStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

int ByteArrayInputStream::read() {
    return m_position < m_bytes.size() ? m_bytes[m_position++] : -1;
}

std::ptrdiff_t ByteArrayInputStream::read(std::span<std::uint8_t> buffer) {
    if (buffer.empty())
        return 0;
    if (m_position >= m_bytes.size())
        return -1;
    const std::size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position), count, buffer.begin());
    m_position += count;
    return static_cast<std::ptrdiff_t>(count);
}

} // namespace onymix::gui
