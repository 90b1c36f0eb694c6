#pragma once

#include <cstdint>
#include <span>

namespace onymix::gui {

/// A sink of bytes; every failure throws IOException.
class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream() = default;

    /// Writes the low eight bits of value.
    virtual void write(int value) = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual void flush() {}
    virtual void close() {}
};

} // namespace onymix::gui
