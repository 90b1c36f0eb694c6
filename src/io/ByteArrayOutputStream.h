#pragma once

#include "io/OutputStream.h"

#include <vector>

namespace onymix::gui {

/// Collects the written bytes in memory.
class ByteArrayOutputStream : public OutputStream {
public:
    void write(int value) override;
    void write(std::span<const std::uint8_t> bytes) override;
    using OutputStream::write;

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::vector<std::uint8_t> takeBytes() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace onymix::gui
