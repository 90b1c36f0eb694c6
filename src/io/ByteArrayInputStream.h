#pragma once

#include "io/InputStream.h"

#include <vector>

namespace onymix::gui {

/// Reads the bytes of an in-memory buffer that it owns.
class ByteArrayInputStream : public InputStream {
public:
    explicit ByteArrayInputStream(std::vector<std::uint8_t> bytes);

    int read() override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    using InputStream::read;

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

} // namespace onymix::gui
