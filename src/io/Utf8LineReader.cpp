#include "io/Utf8LineReader.h"

#include "io/Utf8.h"

namespace onymix::detail {

Utf8LineReader::Utf8LineReader(gui::InputStream& in) : m_in(in) {}

int Utf8LineReader::nextByte() {
    if (m_position == m_filled) {
        const std::ptrdiff_t count = m_in.read(m_buffer);
        if (count <= 0)
            return -1;
        m_position = 0;
        m_filled = static_cast<std::size_t>(count);
    }
    return m_buffer[m_position++];
}

std::optional<std::u16string> Utf8LineReader::readLine() {
    // Line feed and carriage return never occur inside a UTF-8 sequence, so the bytes can be cut
    // into lines before they are decoded.
    std::string bytes;
    int c = nextByte();
    if (m_skipLineFeed && c == '\n')
        c = nextByte();
    m_skipLineFeed = false;
    if (c < 0)
        return std::nullopt;
    while (c >= 0 && c != '\n' && c != '\r') {
        bytes.push_back(static_cast<char>(c));
        c = nextByte();
    }
    m_skipLineFeed = c == '\r';
    return fromUtf8(bytes);
}

} // namespace onymix::detail
