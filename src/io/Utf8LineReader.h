#pragma once

#include "io/InputStream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace onymix::detail {

/// Reads UTF-8 text from a stream line by line. A line ends at a line feed, a carriage return, or a
/// carriage return followed by a line feed; the terminator is not part of the line, and a last line
/// without one still counts. Malformed UTF-8 becomes U+FFFD. Errors of the stream below pass through.
class Utf8LineReader {
public:
    /// The stream stays the caller's.
    explicit Utf8LineReader(gui::InputStream& in);

    /// The next line, or none at the end of the data.
    std::optional<std::u16string> readLine();

private:
    /// The next byte, or -1 at the end of the data.
    int nextByte();

    gui::InputStream& m_in;
    std::array<std::uint8_t, 8192> m_buffer{};
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
    bool m_skipLineFeed = false;
};

} // namespace onymix::detail
